// The police and fire station as it is before anyone has played in it: the police side 0-1900, the fire side
// -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in templates/room.jsonnet,
// templates/station.jsonnet (20000-20199), a few loose things of other rooms, and the salon's clothes hanger, which
// holds the prisoner's outfit.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('station', [
  place('room-sky', 0, 375),
  place('station-walls', 0, 375, on=[
    place('potted-plant', 1080, surface='police sill'),
    place('tulip', 1240, surface='police sill'),
    place('cactus', 2880, surface='fire sill'),
    place('sunflower', 3040, surface='fire sill'),
  ]),

  // On the walls.
  place('station-door', 120, 198),
  place('clock', 1620, 600),
  place('pendant-teal', 900, 598),
  place('pendant-yellow', 2550, 598),
  place('fire-alarm', 2560, 400),
  place('shelf-short', 3250, 430, on=[place(20105, -50), place(20104, 50)]),

  // Against the back wall.
  place(14021, 340, 170, on=[place(102261)]),
  place('photo-wall', 640, 170),
  place('station-bench', 1160, 170),
  place('police-desk', 1580, 166, on=[place(20107, -80), place(12118, 0), place(15126, 80)]),
  place('practice-house', 2220, 170),
  place('plant-tall', 1900, 170),

  // The front of the room.
  place('fire-hydrant', 2700, 80),
  place('manhole', 3000, 40, on=[place(20110)]),
  place('manhole-cover', 3240, 24),
  place(20102, 960, 30),
  place(20103, 3650, 40),

  // A police officer at the desk, a firefighter by the practice house, and a boy who might try on the
  // prisoner's striped outfit.
  place('police-officer', 1400, 20),
  place('firefighter', 2440, 20),
  place('boy-sleepy', 500, 24),
])
