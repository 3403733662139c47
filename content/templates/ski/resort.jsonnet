// The resort about the slope: the cocoa hut on the summit with its picnic table, benches and hire rack, the fir trees,
// snowmen and signposts along the piste, and what there is to pick up there: mugs and buns, helmets, hats and goggles,
// snowballs, slalom flags and the animals that live in the snow.
// Ids: 21700-21749 furniture and scenery, 21750-21799 loose things.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

local sound(name) = rt.sound('ski/' + name);

// A touch makes it rock on its foot, with its own sound.
local rocks(name, angles, speed) = [
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound(name), touchType: 'Up' }),
  rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: angles, speed: speed }),
];

local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
local sitOn = rt.cases([rt.case(373)]);

// A table or shelf takes things, not people, pets or sledges.
local things = { deTypes: [rt.kind.character, rt.kind.pet, rt.kind.sliding] };
// The hire rack keeps what is worn: no food or drink among the helmets.
local gear = { deTypes: [rt.kind.character, rt.kind.pet, rt.kind.sliding, rt.kind.food, rt.kind.drink] };

// Snow puffs that fall from a fir's tiers when it is shaken.
local puff(i, x, y) = {
  slot: rt.slot('puff ' + i, rt.centered('fx/puff'), fields={ visible: false }),
  curve: { ['puff ' + i]: {
    visible: [1, 1, 0],
    times: [0.05 * i, 0.05 * i + 0.5, 0.05 * i + 0.55],
    move: [[x, y], [x + (if x < 0 then -12 else 12), y - 90], [x + (if x < 0 then -12 else 12), y - 90]],
    scale: [0.4, 0.8, 0.8],
    alpha: [1, 0, 0],
  } },
};
local puffs = [puff(1, -96, 74), puff(2, 96, 74), puff(3, -74, 154), puff(4, 74, 154), puff(5, -50, 236)];
local snowFall = rt.node('snow-fall', [rt.skeleton(
  [p.slot for p in puffs],
  [rt.animation('fall', 0.8, std.foldl(function(all, p) all + p.curve, puffs, {}))],
)]);

// Warm smoke that curls up from the cocoa hut's chimney, all day long.
local smokePuff(i) = {
  ['smoke ' + i]: {
    move: [[0, 36 * i], [10 - 8 * i, 36 * i + 50], [-4, 36 * i + 110]],
    times: [0, 1.2, 3.6],
    scale: [0.3 + 0.08 * i, 0.5 + 0.08 * i, 0.75 + 0.08 * i],
    alpha: [0, 0.95, 0],
    visible: [1],
  },
};
local smoke = rt.node('smoke', [rt.skeleton(
  [rt.slot('smoke ' + i, rt.centered('fx/puff'), fields={ visible: false }) for i in [0, 1, 2]],
  [rt.animation('rise', 3.6, smokePuff(0) + smokePuff(1) + smokePuff(2))],
  fields={ animation: 'rise', loop: true },
)], at=[125, 404]);

[
  // The cocoa hut: mugs on its counter, a shelf of treats inside the hatch, and smoke from its chimney.
  rt.furniture(21700, 'ski/lodge', name='cocoa-hut', touch=false, parts=[
    rt.picture('lamplight', 'ski/lodge-glow', at=[0, 182]) { layer: 'Glow' },
    smoke,
  ], surfaces=[
    rt.surface('counter', -150, 150, 118, things),
    rt.surface('shelf', -114, 114, 182, things),
  ]),
  // A picnic table with its two benches joined on.
  rt.furniture(21701, 'ski/picnic-table', name='snow-picnic-table', touch=false, surfaces=[
    rt.surface('top', -108, 108, 142, things),
    seat('left bench', -204, -94, 84),
    seat('right bench', 94, 204, 84),
  ]) + sitOn,
  // A long bench with room for two.
  rt.furniture(21702, 'ski/bench', name='resort-bench', touch=false, surfaces=[
    seat('left', -132, -4, 70),
    seat('right', 4, 132, 70),
  ]) + sitOn,
  rt.furniture(21703, 'ski/gear-rack', name='gear-rack', touch=false, surfaces=[
    rt.surface('high', -126, 126, 250, gear),
    rt.surface('middle', -126, 126, 140, gear),
    rt.surface('low', -126, 126, 30, gear),
  ]),
  // The ski school's stand takes what slides: skis and boards on its rail, sledges and tubes on its ledge.
  rt.furniture(21708, 'ski/ski-rack', name='ski-stand', touch=false, surfaces=[
    rt.surface('rail', -150, 150, 114, { types: [rt.kind.sliding], defaultAll: false }),
    rt.surface('ledge', -150, 150, 32, { types: [rt.kind.sliding], defaultAll: false }),
  ]),
  // A touch shakes the fir, and the snow falls off its tiers.
  rt.furniture(21704, 'ski/snowy-pine', name='snowy-fir', touch=[-90, 0, 90, 330], parts=[snowFall], components=
    rocks('tree-shake', [3, -2.5, 1.5, -0.5, 0], 40)
    + [rt.component('BoOnceSke', { ske: '#snow-fall', goTouch: '#drag', skeName: 'fall', loop: false })]),
  rt.furniture(21705, 'ski/snowman', name='big-snowman', touch=[-80, 0, 80, 260], components=rocks('snowman', [7, -6, 4, -2, 0], 70)),
  // The lantern comes on with the room; a tap puts it out, the next lights it again.
  rt.furniture(21707, 'ski/lamp-post', name='lantern-post', touch=[-40, 0, 40, 300],
               components=[rt.component('FunctionSprite', { AllChildGame: ['#light'] })],
               parts=[rt.picture('light', 'ski/lamp-light', at=[0, 246]) { layer: 'Glow' }])
  + rt.cases([rt.case(1055, sound='ski/lantern', parameter=1)]),
  rt.furniture(21706, 'ski/signpost', name='signpost', touch=[-110, 0, 110, 260], components=rocks('sign-knock', [5, -4, 2, 0], 60)),

  // What is hired and worn.
  rt.item(21750, 'ski/helmet', name='ski-helmet'),
  rt.item(21751, rt.recolor('ski/helmet', { '#ff7a6b': rt.color.teal, '#e0685b': '#35a093', '#ff9a8d': '#6fd3c6', '#9a7be0': rt.color.sun }), name='ski-helmet-teal'),
  rt.item(21752, 'ski/bobble-hat', name='bobble-hat'),
  rt.item(21753, 'ski/ski-goggles', name='ski-goggles'),
  rt.item(21754, 'icon/ice-skate@80'),

  // To play with in the snow.
  rt.item(21760, 'ski-slopes/snowball', name='snowball', components=[
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound('snowball'), touchType: 'Up' }),
  ]),
  rt.item(21761, 'icon/snowman@84', name='little-snowman', components=rocks('snowman', [12, -10, 6, -3, 0], 120)),
  rt.item(21762, 'ski/slalom-flag', name='slalom-flag', components=rocks('flag', [14, -11, 7, -3, 0], 140)),
  rt.item(21763, 'ski/sleigh-bell', name='sleigh-bell', components=rocks('sleigh-bell', [16, -14, 8, -4, 0], 200)),

  // The animals of the snow answer a touch.
  rt.item(21770, 'ski/fox', name='fox', components=rocks('fox', [8, -6, 3, 0], 90)),
  rt.item(21771, 'icon/deer@100', components=rocks('deer', [6, -5, 2, 0], 70)),
  rt.item(21772, 'ski/polar-bear', name='polar-bear', components=rocks('polar-bear', [6, -5, 3, 0], 60)),
]
