// The theatre's foyer: the snack bar with its counter, its wall shelves and its popcorn machine, the treats that it
// sells, and what the audience brings to the show. Ids 19500-19599.
local rt = import 'lib/rt.libsonnet';
local component = rt.component;

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind, name='theatre-' + name);
// Shelves and counters for treats: no characters, pets or costumes on them.
local shelf = { deTypes: [rt.kind.character, rt.kind.pet, rt.kind.hangingGarment] };

// A tap on the machine sets its kettle popping: puffs of popcorn fly up out of its roof for as long as it pops.
local popcorn = [
  rt.node('popcorn point', at=[0, 200]),
  rt.node('popcorn', [component('ParticleSystem', {
    sprites: ['sprite:icon/popcorn@30', 'sprite:icon/sparkles@24'],
    rate: 5, speed: [0.6, 1], direction: 90, spread: 50, lifetime: [0.8, 1.2], endSize: 0.6, fade: 0.4,
  })]),
];

[
  rt.furniture(19500, 'theatre/snack-counter', [rt.surface('top', -200, 200, 180, shelf)], name='snack-counter', touch=false),
  rt.furniture(19501, 'theatre/snack-shelf', [rt.surface('low', -196, 196, 40, shelf), rt.surface('high', -196, 196, 190, shelf)],
               name='snack-shelf', touch=false),
  rt.furniture(19503, 'theatre/snack-table', [rt.surface('top', -96, 96, 110, shelf)], name='snack-table', touch=false),
  rt.furniture(19502, 'theatre/popcorn-machine', name='popcorn-machine', movable=true, components=[
    component('FunctionSprite', { ParticalGame: '#popcorn', ParticalPosition: '#popcorn point' }),
  ], parts=popcorn) + rt.cases([rt.case(1020, sound='theatre/popcorn')]),

  // On sale.
  icon(19520, 'popcorn', 66, 'food'),
  icon(19521, 'candy', 58, 'food'),
  icon(19522, 'lollipop', 64, 'food'),
  icon(19523, 'doughnut', 62, 'food'),
  icon(19524, 'ice-cream', 66, 'food'),
  icon(19525, 'soft-ice-cream', 68, 'food'),
  icon(19526, 'cup-with-straw', 68, 'drink'),
  icon(19527, 'chocolate-bar', 60, 'food'),
  icon(19528, 'cupcake', 62, 'food'),
  icon(19529, 'cookie', 58, 'food'),
  icon(19530, 'pretzel', 62, 'food'),
  icon(19531, 'beverage-box', 60, 'drink'),
  icon(19532, 'shaved-ice', 64, 'food'),
  icon(19533, 'custard', 62, 'food'),

  // The usher's bell on the counter: a tap rings it, and it bounces.
  local bell = 'icon/bellhop-bell@60';
  rt.item(19540, bell, name='theatre-bell', components=[component('FunctionSprite', { Effect: '#ring' })], parts=[
    rt.node('ring', [rt.skeleton([rt.slot('bell', bell, at=[0, 26])], [
      rt.animation('ring', 1, { bell: { times: [0, 0.1, 0.25, 0.4, 0.55, 1], scale: [[1, 1], [1.12, 0.86], [0.95, 1.08], [1.04, 0.96], [1, 1], [1, 1]], turn: [0, 6, -5, 3, 0, 0] } }),
    ])], active=false),
  ]) + rt.cases([rt.case(1032, sound='theatre/bell')]),

  // What the audience brings: flowers for the players, a cuddly friend, a ticket.
  icon(19541, 'bouquet', 72),
  icon(19542, 'rose', 64),
  // Hugged, it rocks and its squeaker sighs, as the teddy bears everywhere do.
  rt.item(19543, 'icon/teddy-bear@70', name='theatre-teddy-bear', components=[
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [9, -7, 4, -2, 0], speed: 70 }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('common/teddy-hug'), touchType: 'Up' }),
  ]),
  icon(19544, 'ticket', 60),
  icon(19545, 'tulip', 62),
]
