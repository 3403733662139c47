// The station's furniture beyond the drill and the photo wall: the radio desk and the town's map on the police
// side, a filing cabinet and the first-aid cabinet, and on the fire side the pole, the hose reel, the lockers, the
// boot bench, the canteen's counter, table and chairs, the toys' mat and their chest. Ids 20500-20549.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local node = rt.node, picture = rt.picture;
local art(name) = 'station/' + name;

// Shelves, tops and counters hold things, not people or pets.
local things = { deTypes: [rt.kind.character, rt.kind.pet] };
local top(name, left, right, height) = rt.surface(name, left, right, height, things);

local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
local sitOn = rt.cases([rt.case(373)]);
local soundOnce(sound) = rt.cases([rt.case(107, sound='station/' + sound)]);

// The three doors swing open on their left hinges; a tap shuts them all over what is inside, and the next opens
// them again. They stand open at the start, so that the helmets and boots show.
local lockerDoors = [-112, -36, 40];
local doorState(scale) = { ['door ' + i]: { scale: [[scale, 1]] } for i in [0, 1, 2] };
local doorSwing(from, to) = { ['door ' + i]: { scale: [[from, 1], [to, 1]] } for i in [0, 1, 2] };
// Its top holds nothing, since shut doors hide every surface that the lockers have.
local lockers = rt.furniture(20500, art('lockers'), [
  top('shelf 2', -110, 110, 226),
  top('shelf 1', -110, 110, 126),
  top('bottom', -110, 110, 26),
], name='station-lockers', touch=[-122, 0, 122, 336], components=[
  // Each swing of the doors ends in the click of their latches.
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('station/locker-latch'), touchType: 'Up' }),
],
front=node('doors', [rt.animator([
  rt.state('open', 0, doorState(-0.18)),
  rt.state('1', 0.35, doorSwing(-0.18, 1)),
  rt.state('0', 0.35, doorSwing(1, -0.18)),
])], [
  picture('door ' + i, art('locker-door'), at=[lockerDoors[i], 22], scale=[-0.18, 1])
  for i in [0, 1, 2]
])) + rt.cases([rt.case(163)]);

[
  rt.furniture(20501, art('map-board'), name='town-map-board', touch=false),
  // Its screen shines by itself at night.
  rt.furniture(20502, art('dispatch-desk'), [top('top', -116, 116, 148)], name='radio-desk',
               parts=[picture('screen', art('dispatch-screen'), at=[-52, 85]) { layer: 'Glow' }]),
  rt.furniture(20503, art('filing-cabinet'), [top('top', -54, 54, 188)], name='filing-cabinet'),
  rt.furniture(20504, art('first-aid-cabinet'), [top('shelf 2', -71, 71, 92), top('shelf 1', -71, 71, 20)],
               name='first-aid-cabinet', touch=false),
  rt.furniture(20505, art('fire-pole'), name='fire-pole', touch=false),
  // A tap winds the reel with a rattle.
  rt.furniture(20506, art('hose-reel'), name='hose-reel') + soundOnce('hose-reel'),
  lockers,
  rt.furniture(20507, art('boot-bench'), [seat('seat left', -130, -4, 98), seat('seat right', 4, 130, 98),
                                          top('rack', -110, 110, 24)], name='boot-bench', touch=[-134, 0, 134, 100]) + sitOn,
  rt.furniture(20508, art('canteen-counter'), [top('top', -146, 146, 162), top('shelf', -124, 124, 76)],
               name='canteen-counter'),
  rt.furniture(20509, art('canteen-table'), [top('top', -116, 116, 122)], name='canteen-table', movable=true, size=3, kind='furniture'),
  rt.furniture(20510, art('canteen-chair'), [seat('seat', -46, 46, 90)], name='canteen-chair', movable=true, size=3, kind='furniture')
  + sitOn,
  rt.furniture(20511, art('road-mat'), name='road-mat', touch=false),
  rt.furniture(20515, art('picture-engine'), name='picture-fire-engine', touch=false),
  rt.furniture(20513, art('fire-badge'), name='fire-badge', touch=false),
  rt.furniture(20514, art('police-badge'), name='police-badge', touch=false),
  rt.furniture(20512, art('toy-chest'), [top('inside', -70, 70, 64)], name='station-toy-chest', front=art('toy-chest-front'),
               touch=[-80, 0, 80, 100]),
]
