// The theatre as it is before anyone has played in it: the foyer with its seats 0-900, the stage 900-2300, and the
// clowns' corner with their light desk 2300-3200. Back to front; x and y in pixels from the room's bottom left. Its
// units are in templates/room.jsonnet (10000-10399), templates/theatre.jsonnet (19000-19299 and the clowns'
// podiums) and templates/theatre/sets.jsonnet (the set pieces), with visitors of the whole game.
//
// Kept clear: the stage's boards (y 336, x 1000-2200) behind its front, where the sets are built.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('theatre', [
  place('room-sky', 0, 375),
  place('theatre-walls', 0, 375),

  // On the walls.
  place('show-poster', 780, 430),
  place('pendant-yellow', 480, 598),
  place('pendant-teal', 2700, 598),
  place('stage-lights', 1600, 690),

  // The foyer's seats, with what the audience brought, and the king waiting for his part.
  place('audience-seats', 250, 150, on=[place('theatre-tickets', surface='seat 1')]),
  place('audience-seats', 640, 150, on=[place('theatre-balloon', surface='seat 3')]),

  // The stage, with a clown and the clowns' trunk on its boards.
  place('theatre', 1600, 180, on=[
    place('clown-podiums', 420, surface='boards'),
    place('theatre-top-hat', -430, surface='boards'),
    place('clown', -200, surface='boards'),
  ]),

  // The clowns' corner.
  place('clown-bar', 2560, 150),
  place('theatre-drum', 2840, 60),
  place('theatre-wand', 2380, 40),
  place('ballet-dancer', 2960, 24),
  place('king', 140, 14),
  place('queen', 560, 16),
])
