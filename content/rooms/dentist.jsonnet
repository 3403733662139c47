// The dentist's surgery as it is before anyone has played in it: the waiting corner 0-1250, the treatment corner -3050
// and the tooth fairy's corner -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in
// templates/room.jsonnet (10000-10399), templates/dentist.jsonnet (16000-16099 and the tooth sculpture),
// templates/dentist/things.jsonnet (16100-16199), templates/dentist/snow-globe.jsonnet (16200-16299),
// templates/dentist/surgery.jsonnet (16300-16399) and templates/dentist/fairy.jsonnet (16900-16999), with books, toys
// and tools from the home, the restaurant, the shop, the salon and the garden, visitors of the whole game and a
// monster.
//
// The floor in front of the tooth fairy's door (3600-3800) and below her cloud (3150-3550) holds nothing but what
// children bring her: her gifts drop there.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('dentist', [
  place('room-sky', 0, 375),
  place('dentist-walls', 0, 375, on=[
    place('potted-plant', 420, surface='waiting sill'),
    place('cactus', 580, surface='waiting sill'),
    place('tulip', 2140, surface='treatment sill'),
    place('sunflower', 2280, surface='treatment sill'),
  ]),
  place('dentist-rug', 560, 60),
  place('fairy-rug', 3720, 60),

  // On the walls.
  place('dentist-door', 120, 198),
  place('poster-smile', 770, 420),
  place('shelf-long', 1000, 510, on=[
    place(11120, -120), place('green-book', -40), place(11110, 60), place('fish-food', 146),
  ]),
  place('clock', 1180, 640),
  place('pendant-yellow', 500, 598),
  place('poster-teeth', 1360, 440),
  place('light-box', 1900, 560),
  place('pendant-teal', 2650, 598),
  place('surgery-wall-cupboard', 2900, 500, on=[
    place('magnifying-glass', -60, surface='shelf 2'),
    place('alarm-clock', 50, surface='shelf 2'),
    place('chattering-teeth', -52, surface='shelf 1'),
    place(22114, 48, surface='shelf 1'),
  ]),
  place('fairy-cloud', 3350, 400, on=[place('tooth-fairy')]),
  place('pendant-yellow', 3640, 598),
  // Above her door, what she gives for the teeth that she takes.
  place('fairy-shelf', 3660, 420, on=[place('star', -66), place('ribbon', 0), place(14116, 66)]),
  place('fairy-picture', 3880, 560),
  place('fairy-shelf', 3880, 470, on=[place('crown', -64), place('glowing-star', 4), place('wrapped-gift', 66)]),

  // Against the back wall.
  place('plant-tall', 262, 170),
  place('dentist-sofa', 480, 170, on=[place('cushion-star', -60, surface='seat left'), place('teddy-bear', 60, surface='seat right')]),
  place('dentist-toy-box', 880, 166, on=[place(13127, -44), place(11114, 40)]),
  place('dentist-desk', 1150, 166, on=[place('fish-bowl', -70), place(13129, 22), place('snow-globe', 94)]),
  // The next patient waits here, by the treatment corner.
  place('waiting-chair', 1350, 166, on=[place('tooth-plush', 10)]),
  place('dental-chair', 1760, 160),
  place('dentist-basin', 2250, 166, on=[place(11139, -40), place('sponge', 40)]),
  place('tool-trolley', 2440, 166, on=[
    place('toothpaste', -50), place('toothbrush-pink', 0), place('toothbrush-green', 48),
  ]),
  place('tooth-sculpture', 2650, 160),
  place('surgery-cabinet', 2900, 166, on=[
    place('lotion-bottle', -56, surface='low'), place('floss', 0, surface='low'), place('soap', 56, surface='low'),
    place('gloves', -40, surface='middle'), place('hourglass-done', 44, surface='middle'),
    place('cup-blue', -54, surface='high'), place('cup-pink', 0, surface='high'), place('cup-green', 48, surface='high'),
  ]),
  place('fairy-table', 3160, 170, on=[place('salon-magic-wand', 0)]),
  place('toy-chest', 3500, 170),

  // The front of the room, from the back: what stands further up is further away.
  place('toy-car', 380, 100),
  place('tumbling-chick', 2950, 96),
  place('dentist-table', 620, 70, on=[place(13137, -30), place(11120, 40)]),
  place('waiting-chair', 740, 60, flip=true, on=[place('face-ball', -10)]),
  place('basket', 2800, 40, on=[place('red-apple', -15), place('carrot', 15)]),
  place(11116, 300, 30),
  // A shape puzzle to pass the wait, and its star piece beside it.
  place('puzzle-board', 170, 50),
  place('star-piece', 420, 8),
  // The fairy's pouf stands back by her door, clear of the corner under the drawer's button.
  place('fairy-pouf', 3850, 150, on=[place('teddy-bear', 0)]),
  place('big-toothbrush', 2640, 36),
  // For children to stand on at the basin.
  place('step-stool', 2300, 44),
  place('robot', 60, 24),
  place('wobbly-penguin', 850, 24),
  place(11112, 940, 30),
  place('abacus', 1180, 30),
  place('jack-in-the-box', 1620, 30),
  place('dentist-stool', 1960, 40, on=[place('hand-mirror', 0)]),

  // The dentist and her nurse, a little patient, a toddler who has come to see the tooth fairy, and a monster who has
  // come to have its teeth brushed.
  place('dentist', 2160, 20),
  place('nurse', 1440, 20),
  place('girl-puffs', 1060, 24),
  place('toddler-dungarees', 3080, 24),
  place('monster-gloop', 1300, 30),

  // The tooth fairy's corner: her door against the back wall, and two loose teeth that the children have brought for
  // her. She herself waits on her cloud.
  place('fairy-door', 3700, 200),
  place('loose-tooth', 3240, 40),
  place('baby-tooth', 3460, 34),
])
