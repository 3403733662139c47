// The school as it is before anyone has played in it: the blackboard's corner 0-1400, the pupils' desks -2900 and the
// music corner -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in
// templates/room.jsonnet (10000-10399) and templates/school.jsonnet (22000-22199), with books and the bookcase from
// the home, visitors of the whole game.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('school', [
  place('room-sky', 0, 375),
  place('school-walls', 0, 375, on=[
    place('potted-plant', 1820, surface='left sill'),
    place('school-pencil', 1960, surface='left sill'),
    place('cactus', 2520, surface='right sill'),
    place('tulip', 2660, surface='right sill'),
  ]),

  // On the walls.
  place('school-door', 120, 198),
  place('clock', 1250, 630),
  place('blackboard', 720, 296, on=[place('board-eraser', -200)]),
  place('pendant-teal', 2250, 598),
  place('shelf-long', 2250, 440, on=[place('school-abacus', -110), place('school-blue-book', 0), place('school-orange-book', 80)]),
  place('world-map', 3200, 470),
  place('pendant-yellow', 3700, 598),

  // Against the back wall.
  place(11017, 3840, 200, on=[
    place('school-backpack', 40, surface='top'),
    place(11120, 0, surface='shelf 2'),
    place('school-notebook', 30, surface='shelf 1'),
  ]),
  place('school-music-box', 3000, 196),
  place('music-table', 3450, 200, on=[place('school-violin', -32), place('school-drum', 40)]),
  place('plant-tall', 1650, 190),

  // The front of the room, from the back: what stands further up is further away.
  place('reading-rug', 3400, 70),
  place('teacher-desk', 1290, 120, on=[
    place('school-globe', -78),
    place(10200, 30),
    place(11110, 100),
  ]),
  place('teacher-chair', 1490, 110, flip=true),
  place('pupil-desk', 1900, 110, on=[place('school-notebook', -50), place('school-crayon', 40)]),
  place('school-chair', 1800, 40),
  place('pupil-desk', 2500, 110, on=[place('school-memo', -60), place('school-straight-ruler', 10), place('school-paintbrush', 70)]),
  place('school-chair', 2400, 40),
  place('school-guitar', 3280, 60),
  place('school-musical-keyboard', 3620, 40),
  place('school-triangular-ruler', 2150, 30),

  // The teacher at the board, and pupils at their desks and in the music corner.
  place('teacher', 1100, 30),
  place('school-girl', 2050, 24),
  place('school-boy', 2660, 22),
  place('girl-dots', 3520, 20),
])
