// The ski room as it is before anyone has played in it: the summit 0-1500 with the lift's top, the slope down to
// 3050 with the lift over it, and the flat snow at the slope's foot, 3050-6500, with the lift's station. Back to
// front; x and y in pixels from the room's bottom left. The room pans along its slope, so it reaches 280 px below its
// bottom and above its top. Its units are in templates/ski.jsonnet (21000-21499), with visitors of the whole game.
//
// Kept clear for the lanes, the rink, the snow holes and the hot spring (rooms/ski-slopes.libsonnet):
//   x 3900-6500, where the snow is flat: the ground's line stands at y -70, and things stand on it down to y -280.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('ski', [
  place('ski-sky', 0, 375),
  place('ski-slope', 0, 375),

  // Far off on the mountain, another lift.
  place('far-lift', 120, 800),

  // The chair lift, from its station at the slope's foot up to the summit, with a control box at either end.
  place('ski-lift', 3350, -62),
  place('lift-controls', 3760, -84),
  place('lift-controls', 960, 476),

  // The ski teacher by the lift, a little one waiting for a ride, and an explorer who has made it to the top.
  place('ski-teacher', 3100, -150),
  place('toddler-bunny', 3520, -210),
  place('explorer', 1290, 430),
] + (import 'ski-slopes.libsonnet'))
