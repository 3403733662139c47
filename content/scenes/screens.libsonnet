// What the full-screen views have in common.
local rt = import 'lib/rt.libsonnet';
local town = import 'town.libsonnet';
local ui = rt.ui;

// A picture that lets touches through.
local decor(name, picture, at, anchor='center', components=[]) =
  ui.image(name, picture, at, anchor=anchor, fields={ raycastTarget: false }, components=components);

// It covers the screen and catches every touch. Two of the clouds show only on a wide screen.
local sky = ui.panel('sky', components=[rt.component('Image', { sprite: rt.sprite('title/sky') })], children=[
  decor('sun', 'title/sun', [120, -120], 'topLeft'),
  decor('cloud', 'map/cloud-large', [95, 30], 'left'),
  decor('cloud', 'map/cloud-long', [-110, 10], 'right'),
  decor('cloud', 'map/cloud-small', [480, 190]),
  decor('cloud', 'map/cloud-long', [-770, -190]),
  decor('cloud', 'map/cloud-large', [770, -170]),
]);

local turning = rt.component('Animator', { data: { inline: 'animator', fields: {
  states: [{ name: 'turn', seconds: 9, loop: true, curves: [{ target: '', turn: [0, -360], ease: 'linear' }] }],
} } });

{
  decor:: decor,
  sky:: sky,

  // The backdrop of a wait, with room for a line or two of text below it.
  waiting:: [sky, decor('town', town.wheel + '@520', [0, 70], components=[turning])],
  // A line of text on a white band. The text's node has the key `name`.
  caption(name, at, width)::
    ui.image(name + 'Band', 'ui/label', at, [width, 56], fields={ sliced: true }, children=[ui.label(name, '', size=[width, 56], fontSize=28, key=true)]),

  // From the back to the front. A room's own panel lies behind them all.
  order:: { roomPanel: 0, leavePicture: 10, title: 20, intro: 30, roomLoading: 40 },
}
