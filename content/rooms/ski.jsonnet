// The ski room as it is before anyone has played in it: the summit 0-1500 with the lift's top, the slope down to
// 3050 with the lift over it, and the flat snow at the slope's foot, 3050-6500, with the lift's station. Back to
// front; x and y in pixels from the room's bottom left. The room pans along its slope, so it reaches 280 px below its
// bottom and above its top. Its units are in templates/ski.jsonnet (21000-21499) and templates/ski/resort.jsonnet
// (21700-21799), with visitors of the whole game.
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

  // The summit: the cocoa hut with its bench, the hire rack and a picnic table with cocoa and buns.
  place('cocoa-hut', 250, 482, on=[
    place('hot-beverage', -116, surface='counter'),
    place('teapot', -40, surface='counter'),
    place('cookie', 40, surface='counter'),
    place('hot-beverage', 116, surface='counter'),
    place('honey-pot', -78, surface='shelf'),
    place('croissant', 0, surface='shelf'),
    place('jar', 78, surface='shelf'),
  ]),
  place('gear-rack', 650, 484, on=[
    place('ski-helmet', -78, surface='high'),
    place('ski-helmet-teal', 0, surface='high'),
    place('ski-goggles', 74, surface='high'),
    place('bobble-hat', -80, surface='middle'),
    place('gloves', 0, surface='middle'),
    place('scarf', 80, surface='middle'),
    place('hiking-boot', -80, surface='low'),
    place('womans-boot', 0, surface='low'),
    place('ice-skate', 80, surface='low'),
  ]),
  place('resort-bench', 250, 372, on=[place('backpack', -60, surface='left'), place('teddy-bear', 70, surface='right')]),
  place('wood', 70, 310),
  place('snow-picnic-table', 720, 300, on=[
    place('hot-beverage', -70, surface='top'),
    place('bread', 0, surface='top'),
    place('pretzel', 70, surface='top'),
    place('chestnut', 150, surface='right bench'),
  ]),
  place('lantern-post', 1062, 470),
  place('sleigh-bell', 1330, 320),
  place('big-snowman', 1470, 290),
  place('snowball', 430, 300),

  // Down the piste: firs, snowmen, signposts and slalom flags, snowballs, and the animals that live in the snow.
  place('signpost', 1560, 462),
  place('snowy-fir', 1700, 440),
  place('snowball', 1700, 320),
  place('little-snowman', 1970, 300),
  place('deer', 1870, 250),
  place('snowball', 2010, 290),
  place('snowball', 2040, 240),
  place('slalom-flag', 2280, 170),
  place('big-snowman', 2175, 100),
  place('snowy-fir', 2480, 92),
  place('snowball', 2495, -64),
  place('slalom-flag', 2620, 0),
  place('signpost', 2760, -40),
  place('lantern-post', 2900, -70),
  place('little-snowman', 2580, -110),
  place('deer', 2690, -150),
  place('polar-bear', 2830, -150),
  place('fox', 2985, -120),

  // At the lift's foot, what the children have left in the snow.
  place('snowball', 3190, -250),
  place('snowball', 3250, -262),
  place('little-snowman', 3330, -240),

  // The chair lift, from its station at the slope's foot up to the summit, with a control box at either end.
  place('ski-lift', 3350, -62),
  place('lift-controls', 3760, -84),
  place('lift-controls', 960, 476),

  // The ski teacher by the lift, a little one waiting for a ride, and an explorer who has made it to the top.
  place('ski-teacher', 3150, -150),
  place('toddler-bunny', 3450, -210),
  place('explorer', 1290, 430),

  // Behind the rink: a bench to watch from, a rack of skates and a fir at the room's end, behind the hot spring.
  place('resort-bench', 5480, -70, on=[place('hot-beverage', -60, surface='left'), place('scarf', 60, surface='right')]),
  place('gear-rack', 5790, -66, on=[
    place('bobble-hat', -80, surface='high'),
    place('ski-goggles', 0, surface='high'),
    place('ski-helmet-teal', 74, surface='high'),
    place('ice-skate', -80, surface='middle'),
    place('ice-skate', 0, surface='middle'),
    place('gloves', 80, surface='middle'),
    place('socks', -80, surface='low'),
    place('hiking-boot', 0, surface='low'),
    place('womans-boot', 80, surface='low'),
  ]),
  place('lantern-post', 5950, -64),
  place('snowy-fir', 6400, -66),
] + (import 'ski-slopes.libsonnet') + [
  // More of the slopes' own things, left about the piste: listed after the slopes' units, so that those stay the
  // first of their templates, the ones that a look-up by template id finds.
  place('penguin', 1000, 300),
  place('skis', 1170, 300),
  place('penguin', 1790, 370),
  place('penguin', 1640, 350),
  place('sled', 2300, 24),
  place('snow-tube', 2440, -10),
  place('little-snowman', 3940, -240),
  place('snowball', 4030, -262),
  place('ski-stand', 3720, -196, on=[
    place('skis', -76, surface='rail'),
    place('snowboard', 76, surface='rail'),
    place('sled', -76, surface='ledge'),
    place('snow-tube', 80, surface='ledge'),
  ]),
])
