// The theatre as it is before anyone has played in it: the foyer with its snack bar and its seats 0-900, the stage
// 900-2300 with the front row and the piano before it, the clowns' corner with their light desk and the band
// 2300-3200, and the dressing room 3200-4000. Back to front; x and y in pixels from the room's bottom left. Its units
// are in templates/room.jsonnet (10000-10399), templates/theatre.jsonnet (19000-19299 and the clowns' podiums),
// templates/theatre/sets.jsonnet (the set pieces) and the other files of templates/theatre (19500-19799), with
// visitors of the whole game.
//
// Kept clear: the stage's boards (y 336, x 1000-2200) behind its front, where the sets are built, and the stage's
// front above y 200, where its set signs sit.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('theatre', [
  place('room-sky', 0, 375),
  place('theatre-walls', 0, 375),

  // On the walls.
  place('show-poster', 3070, 440),
  place('pendant-teal', 2700, 598),
  place('stage-lights', 1600, 690),

  // The snack bar: treats on its shelves and its counter, and the popcorn machine at the counter's end.
  place('snack-shelf', 214, 350, on=[
    place('theatre-cup-with-straw', 0, surface='low'),
    place('theatre-beverage-box', 70, surface='low'),
    place('theatre-pretzel', 140, surface='low'),
    place('theatre-candy', -162, surface='high'),
    place('theatre-lollipop', -98, surface='high'),
    place('theatre-chocolate-bar', -34, surface='high'),
    place('theatre-cupcake', 30, surface='high'),
    place('theatre-custard', 96, surface='high'),
    place('theatre-cookie', 160, surface='high'),
  ]),
  place('snack-counter', 214, 120, on=[
    place('popcorn-machine', -120),
    place('theatre-popcorn', -10),
    place('theatre-popcorn', 50),
    place('theatre-ice-cream', 110),
    place('theatre-bell', 170),
  ]),

  // The foyer's seats, with what the audience brought.
  place('audience-seats', 625, 150, on=[
    place('theatre-tickets', surface='seat 1'),
    place('queen', surface='seat 2'),
    place('theatre-balloon', surface='seat 3'),
  ]),
  place('snack-table', 820, 16, on=[
    place('theatre-doughnut', -50),
    place('theatre-shaved-ice', 40),
  ]),

  // The stage, with a clown and the clowns' trunk on its boards, and the magician's hat and wand.
  place('theatre', 1600, 180, on=[
    place('clown-podiums', 420, surface='boards'),
    place('theatre-clapper-board', -560, surface='boards'),
    place('theatre-wand', -495, surface='boards'),
    place('theatre-top-hat', -425, surface='boards'),
    place('theatre-ballet-shoes', -330, surface='boards'),
    place('clown', -200, surface='boards'),
    place('ballet-dancer', 100, surface='boards'),
  ]),

  // The front row and the piano in the pit between its seats.
  place('audience-seats', 1250, 16, on=[
    place('theatre-popcorn', surface='seat 1'),
    place('theatre-tulip', surface='seat 2'),
    place('theatre-teddy-bear', surface='seat 3'),
  ]),
  place('theatre-piano', 1600, 10),
  place('audience-seats', 1950, 16, on=[
    place('theatre-rose', surface='seat 1'),
    place('theatre-soft-ice-cream', surface='seat 2'),
    place('theatre-ticket', surface='seat 3'),
  ]),

  // The clowns' corner, and the band's bench with the instruments.
  place('clock', 2365, 400),
  place('star-sign', 2850, 420),
  place('clown-bar', 2560, 150),
  place('band-bench', 2990, 110, on=[
    place('theatre-trumpet', -140),
    place('theatre-saxophone', -70),
    place('theatre-violin', 0),
    place('theatre-accordion', 75),
    place('theatre-banjo', 145),
  ]),
  // Before them on the floor, where the corner keeps its things: the clowns' toy box by the stage, the singer's
  // microphone stand and the music stand before the desk (low enough to leave its arrow clear), and the band's riser
  // with the drums.
  place('clown-toy-box', 2270, 8, on=[
    place('theatre-balloon', -102),
    place('theatre-party-popper', -34),
    place('theatre-confetti-ball', 34),
    place('theatre-yo-yo', 102),
  ]),
  place('mic-stand', 2470, 10, on=[place('theatre-microphone')]),
  place('music-stand', 2665, 10, on=[place('theatre-musical-score')]),
  place('band-riser', 2965, 6, on=[
    place('theatre-long-drum', -130),
    place('theatre-drum', -40),
    place('theatre-flute', 55),
    place('theatre-maracas', 135),
  ]),

  // The dressing room: hats over the costume rail, the chest of props before it, the tall mirror, and the dressing
  // table with its stool.
  place('hat-shelf', 3430, 520, on=[
    place('hat-tophat', -165),
    place('hat-wizard', -10),
    place('hat-crown', 150),
  ]),
  place('costume-rail', 3360, 150, on=[
    place('magician-clothes', -112, surface='rail'),
    place('princess-clothes', -37, surface='rail'),
    place('pirate-clothes', 37, surface='rail'),
    place('clown-clothes', 112, surface='rail'),
  ]),
  place('stand-mirror', 3610, 150),
  place('dressing-table', 3830, 150, on=[
    place('theatre-lipstick', -108),
    place('glasses-stars', -30),
    place('theatre-performing-arts', 45),
    place('theatre-ribbon', 108),
  ]),
  place('prop-chest', 3330, 10, on=[
    place('mask-lion', -32),
    place('theatre-folding-hand-fan', 84),
  ]),
  place('mask-stand', 3600, 14, on=[place('mask-bunny')]),
  place('dressing-stool', 3830, 30, on=[place('princess')]),  // She gets ready at the table.

  // The players and the audience.
  place('king', 140, 14),
  place('superhero', 430, 14),
  place('pirate', 285, 12),
  place('theatre-bouquet', 985, 20),  // Thrown to the players, at the stage's foot.
])
