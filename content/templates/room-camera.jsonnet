// The camera of every room. It stands still in front of the room, which slides under it as the player pans.
local rt = import 'lib/rt.libsonnet';

[
  rt.unit(0, 'room-camera', [
    // Behind the walls, seen only where a room would end.
    rt.component('Camera', { orthographicSize: 3.75, background: rt.color.sky }),
    rt.component('CameraComponent'),
  ]),
]
