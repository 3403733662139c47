// The built-in resource "KV": what the game needs without waiting for a bundle.
local rt = import 'lib/rt.libsonnet';
local screens = import 'screens.libsonnet';

[
  // The server is asked only when networking is on; `--server URL` names another.
  rt.kv('GlobalProto', rt.text(std.manifestJsonMinified({ AssetBundleServerUrl: 'http://127.0.0.1:8080/', Address: '' }))),

  rt.kv('UILoading', rt.ui.canvas(
    'UILoading',
    screens.waiting + [screens.caption('textProgress', [0, -250], 180)],
    { sortingOrder: screens.order.roomLoading },
    [rt.component('LoadingComponent', { textProgress: '#@textProgress' })],
  )),

  // The map's camera looks down on the top of the wheel, whose hub is the world's origin.
  rt.kv('MainCamera', rt.node('MainCamera', [
    rt.component('Camera', { orthographicSize: 3.75, background: rt.color.sky }),
    rt.component('MainCameraComponent'),
  ], at=[0, 2300, -500])),
]
