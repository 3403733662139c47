// The dentist's surgery as it is before anyone has played in it: the waiting corner 0-1250, the treatment corner -3050
// and the tooth fairy's corner -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in
// templates/room.jsonnet (10000-10399), templates/dentist.jsonnet (16000-16099 and the tooth sculpture),
// templates/dentist/things.jsonnet (16100-16199), with books and toys from the home and the shop, visitors of the
// whole game and a monster.
//
// Kept clear for what comes later:
//   the tooth fairy's door   3600-3800 against the back wall (its middle at x 3700, standing on the floor's back
//                            edge at y 200), with the floor in front of it free
//   the tooth fairy          above the cloud at x 3350 (its surface, 'cloud', is 84 px above the cloud's foot), and
//                            the floor in front of it, 3150-3550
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

  // On the walls.
  place('dentist-door', 120, 198),
  place('poster-smile', 770, 420),
  place('shelf-long', 1000, 430, on=[place(11120, -120), place('green-book', -40), place(11110, 60)]),
  place('clock', 1180, 600),
  place('pendant-yellow', 500, 598),
  place('poster-teeth', 1360, 440),
  place('pendant-teal', 2650, 598),
  place('poster-smile', 2890, 420),
  place('fairy-cloud', 3350, 400, on=[place('tooth-fairy')]),

  // Against the back wall.
  place('dentist-sofa', 480, 170, on=[place('cushion-star', -60, surface='seat left'), place('teddy-bear', 60, surface='seat right')]),
  place('dentist-toy-box', 880, 166, on=[place(13127, -44), place(11114, 40)]),
  place('dentist-desk', 1150, 166, on=[place('abacus', -70), place(13129, 40)]),
  place('dental-chair', 1760, 160),
  place('dentist-basin', 2250, 166, on=[place(11139, -40), place('sponge', 40)]),
  place('tooth-sculpture', 2650, 160),
  place('plant-tall', 2990, 170),

  // The front of the room, from the back: what stands further up is further away.
  place('dentist-rug', 560, 60),
  place('dentist-table', 620, 70, on=[place(13137, -30), place(11120, 40)]),
  place(11116, 300, 30),
  // A shape puzzle to pass the wait, and its star piece beside it.
  place('puzzle-board', 170, 50),
  place('star-piece', 420, 8),
  place('fairy-pouf', 3910, 56, on=[place('teddy-bear', 0)]),
  place('big-toothbrush', 2640, 36),

  // The dentist, a little patient and a monster who has come to have its teeth brushed.
  place('dentist', 2160, 20),
  place('girl-puffs', 1060, 24),
  place('monster-gloop', 1300, 30),

  // The tooth fairy's corner: her door against the back wall, and two loose teeth that the children have brought for
  // her. She herself waits on her cloud.
  place('fairy-door', 3700, 200),
  place('loose-tooth', 3240, 40),
  place('baby-tooth', 3460, 34),
])
