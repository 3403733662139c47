// The school as it is before anyone has played in it: the cloakroom by the door 0-600, the blackboard's corner
// -1450, the pupils' desks -2850, the music corner -3100 and the reading corner with the class hamster -4000.
// Back to front; x and y in pixels from the room's bottom left. Its units are in templates/room.jsonnet
// (10000-10399), templates/school.jsonnet (22000-22199) and templates/school/classroom.jsonnet (22200-22399), with
// books, toys and the bookcase from the home, the shop's maracas and trumpet, the restaurant's lunch box, and visitors of the whole game.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('school', [
  place('room-sky', 0, 375),
  place('school-walls', 0, 375, on=[
    place('potted-plant', 1800, surface='left sill'),
    place('school-pencil', 1900, surface='left sill'),
    place('school-seedling', 2010, surface='left sill'),
    place('cactus', 2500, surface='right sill'),
    place('tulip', 2610, surface='right sill'),
    place('sunflower', 2720, surface='right sill'),
  ]),

  // Rugs and mats lie under whatever comes down on them, so they come before everything on the floor.
  place('reading-rug', 3620, 70),

  // On the walls.
  place('bunting', 360, 700),
  place('school-door', 90, 198),
  place('coat-hooks', 340, 480, on=[
    place('school-backpack', -135, surface='hung'),
    place('school-backpack-blue', -45, surface='hung'),
    place('school-backpack-green', 135, surface='hung'),
  ]),
  place('clock', 1262, 630),
  place('blackboard', 870, 296, on=[place('board-eraser', -200), place('school-straight-ruler', 60)]),
  place('counting-poster', 1420, 410),
  place('pendant-teal', 2250, 598),
  place('shelf-long', 2250, 440, on=[
    place('school-abacus', -110),
    place('school-blue-book', 0),
    place('school-orange-book', 80),
    place('school-ledger', 146),
  ]),
  place('world-map', 3200, 610),
  place('art-wall', 3560, 392),
  place('pendant-yellow', 3700, 598),

  // Against the back wall.
  place('cubbies', 340, 196, on=[
    place('school-bento-box', -112, surface='top'),
    place(10205, -40, surface='top'),
    place('school-sandwich', 32, surface='top'),
    place('school-tear-off-calendar', 110, surface='top'),
    place('school-closed-book', -112, surface='shelf'),
    place('school-green-book', -40, surface='shelf'),
    place('school-spiral-notepad', 36, surface='shelf'),
    place('school-bookmark-tabs', 110, surface='shelf'),
  ]),
  // The tall plant stands in a gap of its own between the pairs of desks, below the shelf.
  place('plant-tall', 2255, 196, scale=0.9),
  place('school-music-box', 2980, 196),
  place('school-toy-shelf', 3220, 196, on=[
    place(10211, -74, surface='top'),
    place('school-t-rex', 16, surface='top'),
    place('robot', 92, surface='top'),
    place('game-die', -72, surface='shelf 2'),
    place('nesting-dolls', 0, surface='shelf 2'),
    place('puzzle-piece', 72, surface='shelf 2'),
    place('tumbling-chick', -72, surface='shelf 1'),
    place('school-yo-yo', 0, surface='shelf 1'),
    place('school-softball', 72, surface='shelf 1'),
  ]),
  place('reading-bench', 3560, 196, on=[
    place('girl-bob', -75, surface='seat left'),  // She reads in the corner.
    place('cushion-star', 90, surface='seat right'),
  ]),
  place(11017, 3860, 200, on=[
    place('school-sports-medal', 60, surface='top'),
    place('sauropod', -50, surface='top'),
    place('school-green-book', 30, surface='shelf 3'),
    place(11120, -20, surface='shelf 2'),
    place('school-notebook', 30, surface='shelf 1'),
  ]),

  // The front of the room, from the back: what stands further up is further away.
  place('teacher-desk', 1340, 120, on=[
    place('school-globe', -78),
    place('school-hand-bell', 30),
    place(10200, 94),
  ]),
  place('teacher-chair', 1545, 110, flip=true),
  place('pupil-desk', 1760, 110, on=[place('school-notebook', -62), place('school-crayon', 0), place('school-green-apple', 64)]),
  place('pupil-desk', 2010, 110, on=[place('school-memo', -62), place('lunchbox', 46)]),
  place('pupil-desk', 2500, 110, on=[place('school-clipboard', -62), place('school-pen', 0), place('school-tangerine', 64)]),
  place('pupil-desk', 2750, 110, on=[place('school-spiral-notepad', -62), place('school-paintbrush', 0), place('school-pear', 64)]),
  place('school-chair', 1670, 40),
  place('school-chair', 1920, 40),
  place('school-chair', 2410, 40),
  place('school-chair', 2660, 40),
  // The music corner: the bench before the music box with the violin, the trumpet and the guitar, and the little
  // table before the toy shelf with what is short enough to leave its bottom shelf clear.
  place('music-bench', 2955, 20, on=[place('school-violin', -100), place('trumpet', -10), place('school-guitar', 94)]),
  place('music-table', 3160, 50, on=[place('maracas', -36), place('school-drum', 38)]),
  place('pupil-desk', 700, 60, on=[place('blank-page', -62), place('artist-palette', 0), place('school-triangular-ruler', 64)]),
  place('school-chair', 840, 20, flip=true),
  place('hamster-house', 3840, 56, on=[place('class-hamster', 0)]),

  // Loose on the floor.
  place(11030, 130, 40, on=[place('school-softball', -44), place('rocket', 40)]),
  place('school-backpack-purple', 300, 30),
  place('soccer-ball', 2160, 24),
  place('school-musical-keyboard', 3445, 30),
  place('cushion-pink', 3545, 40),
  place('cushion-yellow', 3740, 36),
  place(11110, 3630, 30),
  place('wobbly-penguin', 1400, 24),

  // The teacher at the board, pupils by their desks, and more in the cloakroom and the music corner; one more reads
  // on the bench, above.
  place('teacher', 1080, 30),
  place('scout', 500, 24),
  place('school-girl', 1850, 24),
  place('school-boy', 2490, 22),
  place('boy-messy', 3325, 22),
])
