// The sports hall's furniture to sit on and put things on: lockers with doors that open, benches, a rack and a cart
// for balls, a folding table for drinks, a towel rail, a pile of gym mats, and the team pennant on the wall.
// Ids 17500-17549; the balls and the towels that their surfaces take are in sports/things.jsonnet.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local things = import 'things.libsonnet';
local art(name) = 'sports/hall/' + name;
local component = rt.component;

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
local sitOn = rt.cases([rt.case(373)]);  // a character laid there sits down: its furniture case
local onlyBalls = { idArr: things.balls, defaultAll: false };

// Each door swings open on its left hinge at a tap and slams shut at the next, with a clunk.
local doorColours = [rt.color.sky, rt.color.teal, rt.color.grape];
local doorPicture(colour) = rt.recolor(art('locker-door'), {
  '#6bb8f5': colour, '#5a9fd6': rt.shade(colour), '#94ccf8': rt.mix(colour, rt.color.white, 0.35),
});
local door(i) = rt.picture('door-' + (i + 1), doorPicture(doorColours[i]), at=[-102 + 69 * i, 36], components=[
  rt.box([0, 0, 66, 250]),
  component('ObjectStateComponent'),
  rt.animator([
    rt.state('shut', 0, { '': { scale: [[1, 1]] } }),
    rt.state('1', 0.35, { '': { scale: [[1, 1], [-0.85, 1]] } }),
    // It slams shut at once, which is also how it stands when the room opens.
    rt.state('0', 0, { '': { scale: [[1, 1]] } }),
  ]),
]) { layer: 'Drag' };
local lockers = rt.furniture(17500, art('lockers'), name='lockers', touch=false, surfaces=[
  rt.surface('top', -104, 104, 300),
], parts=[door(i) for i in [0, 1, 2]], components=[component('AudioSource')] + std.flattenArrays([
  [
    component('BoAnim', { anim: '#door-' + i, goTouch: '#door-' + i }),
    component('BoOnceAudio', { ado: '#', goTouch: '#door-' + i, clip: rt.sound('sports/locker'), touchType: 'Up' }),
  ]
  for i in [1, 2, 3]
]));

[
  lockers,
  rt.furniture(17501, art('bench'), name='sports-bench', surfaces=[seat('seat left', -124, 0, 88), seat('seat right', 0, 124, 88)])
  + sitOn,
  rt.furniture(17502, art('ball-rack'), name='ball-rack', surfaces=[
    rt.surface('tier 1', -86, 86, 26, onlyBalls),
    rt.surface('tier 2', -86, 86, 106, onlyBalls),
    rt.surface('tier 3', -86, 86, 186, onlyBalls),
  ]),
  // Balls tumble in behind its front wires. It stays where it stands: a child's hand or a shelf would hold it up.
  rt.furniture(17503, art('ball-cart'), name='ball-cart', surfaces=[rt.surface('inside', -74, 74, 38, onlyBalls)],
               front=art('ball-cart-front')),
  rt.furniture(17504, art('kit-table'), name='kit-table', surfaces=[rt.surface('top', -116, 116, 104)]),
  rt.furniture(17505, art('towel-rail'), name='towel-rail-hall', surfaces=[
    rt.rail('rail', -118, 118, 16, { idArr: things.hangingTowels, defaultAll: false }),
  ]),
  rt.furniture(17506, art('mat-stack'), name='mat-stack', surfaces=[seat('top', -96, 96, 98)]) + sitOn,
  // The team pennant hangs from its nail, and a brush of the hand swings it there.
  rt.furniture(17507, art('pennant'), name='hall-pennant', touch=[-56, -184, 56, -24], components=[
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [9, -7, 5, -3, 1, 0], speed: 60 }),
  ] + things.tapSound('pennant')),
]
