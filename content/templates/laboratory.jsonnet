// The laboratory: the experiments' bench 0-1500 (test tubes, the lab cup and its burner), the colour machine
// 1500-2700 (flasks, and a drink that colours whoever drinks it), the globe's corner 2700-4000. Furniture stands with
// its origin at the middle of its foot; surfaces are measured from there.
// Ids: 18000-18099 walls and furniture, 18100-18199 loose things, and the lab cup, whose template id the tubes and
// the burner look for.
local rt = import 'lib/rt.libsonnet';

local c = rt.color;
local art(name) = 'laboratory/' + name;

// Type codes: the leading digit says when a case runs (2 while dragged, 4 touched by a dragged unit).
local whileDragged(case) = 2000 + case;
local touched(case) = 4000 + case;
local pourWithoutSplash = 27, pourTarget = 4;

// Shelves take things, not people or pets.
local things = { deTypes: [rt.kind.character, rt.kind.pet] };

local sills = [
  // Clear of the curtains tied back on either side.
  rt.surface('bench sill', 386, 614, 462),
  rt.surface('globe sill', 2996, 3224, 462),
];

// The liquids of the test tubes: each tube's colour, and how the cup boils it away: steam of the same colour.
local liquids = [
  { name: 'coral', color: c.coral },
  { name: 'sun', color: c.sun },
  { name: 'leaf', color: c.leaf },
  { name: 'grape', color: c.grape },
];
local boilName(liquid) = 'boil-' + liquid.name;

// The rack holds its four tubes and nothing else; the burner's ring only the glassware that may be heated on it.
local tubes = [18100 + i for i in std.range(0, std.length(liquids) - 1)];
local heated = [4101, 18104, 18105];

// Three puffs of steam that rise from the cup, one after another, in the liquid's colour.
local puff(name, x, delay, color) = {
  [name]: {
    move: [[x, 90], [x, 90], [x * 1.6, 150], [x * 2, 210]],
    times: [0, delay, delay + 0.6, delay + 1.2],
    scale: [0, 0, 0.9, 1.4],
    alpha: [0, 1, 0.9, 0],
    color: [color, color, color, color],
    visible: [1],
  },
};
local steam = rt.node('steam', [rt.skeleton(
  [rt.slot('puff-' + i, rt.centered('fx/puff'), fields={ visible: false }) for i in [1, 2, 3]],
  [
    rt.animation(boilName(liquid), 1.8, puff('puff-1', -8, 0, liquid.color) + puff('puff-2', 10, 0.25, liquid.color) + puff('puff-3', 0, 0.5, liquid.color))
    for liquid in liquids
  ],
)]);

// Bubbles that rise in the cup while it is full.
local bubbles = rt.node('bubbles', [rt.component('ParticleSystem', {
  sprites: [rt.sprite('fx/bubble')],
  rate: 5,
  area: [0.5, 0.05],
  direction: 90,
  spread: 10,
  speed: [0.15, 0.3],
  lifetime: [0.4, 0.7],
  size: [0.08, 0.14],
  fade: 0.3,
})], at=[0, 44], active=false);

// The lab cup: an empty beaker until a test tube pours into it; on a lit burner it boils dry.
local cup = rt.item(4101, art('cup'), name='lab-cup', parts=[
  rt.picture('liquid', art('cup-liquid'), fields={ color: '#00000000' }),
  rt.picture('shine', art('cup-front')),
  bubbles,
  steam,
], components=[
  rt.component('AudioSource', { clip: rt.sound('laboratory/boil') }),
  rt.component('BoTestTubeCup', { ske: '#steam', water: '#liquid', ado: '#', particle: '#bubbles' }),
]);

// A test tube: held over the lab cup, it tips and pours.
local tube(id, liquid) = rt.item(id, rt.recolor(art('tube'), { '#ff7a6b': liquid.color, '#ff9c90': rt.mix(liquid.color, c.white, 0.3) }),
                                 name='test-tube-' + liquid.name, parts=[
  rt.node('mouth', [rt.box([-17, 0, 17, 120])]),
], components=[
  rt.component('BoTestTube', { colid: '#mouth', color: liquid.color, skeName: boilName(liquid), goTouch: '#drag' }),
]);

// The burner: a tap lights its flame, the next puts it out. Cups stand on its ring.
// Both it and the machine's stream below go out at once, and come into the room so.
local flame = rt.picture('flame', art('flame'), at=[0, 40], scale=0.9, components=[rt.animator([
  rt.state('0', 0, { '': { alpha: [0] } }),
  rt.state('1', 0.6, { '': { scale: [[0.9, 0.9], [1, 1.12], [0.9, 0.9]], alpha: [1] } }, loop=true),
])]);
local burner = rt.furniture(18010, art('lamp'), [rt.surface('ring', -64, 64, 106, { idArr: heated, defaultAll: false })],
                            name='lab-burner', parts=[flame], components=[
  rt.component('BoTestTubeLamp', { goTouch: '#drag', platformComponent: '#Platform/ring' }),
  rt.component('BoAnim', { anim: '#flame', goTouch: '#drag' }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('laboratory/burner'), touchType: 'Up' }),
]);

// The colour machine: a flask held in its nook fills with a colour of the rainbow; a tap on it pours on and off.
local stream = rt.picture('stream', rt.pivot(art('stream'), 0.5, 1), at=[0, 176], components=[rt.animator([
  rt.state('0', 0, { '': { alpha: [0] } }),
  rt.state('1', 0.25, { '': { alpha: [1], scale: [[1, 0.2], [1, 1]] } }),
])]);
local dispenser = rt.furniture(18011, art('dispenser'), name='colour-machine', parts=[
  stream,
  rt.node('spout', at=[0, 176]),
  // Where a held flask is filled: the nook below the spout.
  rt.node('nook', [rt.box([-70, 26, 70, 176])]),
], components=[
  rt.component('AudioSource', { clip: rt.sound('laboratory/dispense') }),
  rt.component('ChemicalAgent', {
    animator: '#stream',
    pos: '#spout',
    colli: '#nook',
    rangeColors: [c.coral, c.sun, c.leaf, c.teal, c.sky, c.grape, c.pink],
    goTouch: '#drag',
  }),
]);

// A flask that holds a drink: filled at the colour machine, and emptied by whoever it is held up to, who sips it. It
// is no drink itself, so that it is not swallowed with its drink when let go at a mouth, and can be filled again.
local flask(id, name, picture) = rt.item(id, art(picture), name=name, parts=[
  rt.picture('liquid', art(picture + '-liquid'), active=false),
  rt.picture('shine', art(picture + '-front')),
], components=[rt.component('ColorContainer', { SPRenderer: '#liquid' })])
  + rt.cases([rt.case(touched(pourTarget))]);

// The disinfectant: tipped while it is carried, it lets green drops fall.
local disinfectant = rt.item(18110, art('disinfectant'), name='disinfectant', components=[rt.component('Disinfectant')])
  + rt.cases([rt.case(whileDragged(pourWithoutSplash), sound='laboratory/drip', parameter=std.substr(c.leaf, 1, 6))]);

// The globe: a touch spins it, and now and then a little rocket flies round it.
local ballAt = [0, 117];
local globePicture = rt.svg(150, 190, [
  rt.use(art('globe-ball-0'), 75, 188 - ballAt[1]),
  rt.use(art('globe-stand'), 75, 188),
], pivot=[75, 188]);
local spin = rt.node('spin', [rt.skeleton(
  [rt.slot('ball', art('globe-ball-0'), at=ballAt), rt.slot('stand', art('globe-stand'))],
  [rt.animation('zhuan', 1.2, { ball: { picture: [art('globe-ball-' + (i % 4)) for i in std.range(0, 11)], turn: [0, -6, 6, 0] } })],
)]);
local orbit(t) = [96 * std.cos(t * 6.2832), 40 * std.sin(t * 6.2832)];
local surprise = rt.node('surprise', [
  rt.skeleton(
    [rt.slot('trail', rt.centered(art('rocket-trail'))), rt.slot('rocket', rt.centered('icon/rocket@48')),
     rt.slot('spark-1', rt.centered('icon/sparkles@40'), fields={ visible: false }),
     rt.slot('spark-2', rt.centered('icon/glowing-star@36'), fields={ visible: false })],
    [rt.animation('animation', 1.6, {
      rocket: { move: [orbit(i / 8) for i in std.range(0, 8)], scale: [0.4, 1, 1, 1, 1, 1, 1, 1, 0.4], turn: [45 + 45 * i for i in std.range(0, 8)] },
      trail: { move: [orbit(i / 8 - 0.06) for i in std.range(0, 8)], turn: [90 + 45 * i for i in std.range(0, 8)], alpha: [0, 1, 1, 1, 1, 1, 1, 1, 0] },
      'spark-1': { move: [[-70, 60], [-76, 70], [-80, 80]], scale: [0, 1.2, 0], visible: [1, 1, 1], times: [0, 0.8, 1.6] },
      'spark-2': { move: [[70, -50], [77, -57], [84, -64]], scale: [0, 1.1, 0], visible: [1, 1, 1], times: [0.3, 1.0, 1.6] },
    })],
  ),
  rt.component('AudioSource', { clip: rt.sound('laboratory/rocket'), playOnCreate: true }),
], at=ballAt, active=false);
local globe = rt.furniture(18012, globePicture, name='globe', movable=true, parts=[spin, surprise], components=[
  rt.component('Tellurion', { beginAnimation: '#spin', endObject: '#surprise', goTouchs: ['#drag'], touchType: ['Up'] }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('laboratory/globe'), touchType: 'Up' }),
]);

[
  rt.background(18000, 'laboratory-walls', rt.pieces(art('walls')), sunHeight=590, surfaces=sills),

  // On the walls.
  rt.furniture(18001, 'laboratory/door', name='laboratory-door'),
  rt.furniture(18002, art('poster-atom')),
  rt.furniture(18003, art('poster-colours')),

  // The experiments' bench.
  rt.furniture(18004, art('bench'), [rt.surface('top', -296, 296, 176)], name='lab-bench'),
  rt.furniture(18005, art('tube-rack'), [rt.surface('rack', -100, 100, 12, { idArr: tubes, defaultAll: false })],
               movable=true, name='tube-rack',
               front=art('tube-rack-front')),
  rt.furniture(18006, art('cabinet'), [rt.surface('low', -90, 90, 26, things), rt.surface('middle', -90, 90, 104, things),
                                        rt.surface('high', -90, 90, 200, things), rt.surface('top', -110, 110, 300)],
               name='lab-cabinet'),
  rt.furniture(18007, rt.recolor('salon/magazine-table', { '#c39368': c.grape, '#e1d5cb': '#8a6dca' }),
               [rt.surface('top', -78, 78, 82)], movable=true, name='lab-table'),
  rt.furniture(18008, rt.recolor('home/rug-round', { '#94ccf8': c.teal, '#c4e3fb': '#b5ece5' }), touch=false, name='lab-rug'),
  burner,
  dispenser,
  globe,

  cup,
  [tube(18100 + i, liquids[i]) for i in std.range(0, std.length(liquids) - 1)],
  flask(18104, 'round-flask', 'flask'),
  flask(18105, 'cone-flask', 'cone-flask'),
  disinfectant,
  // A tap shows what it sees, in a bubble over it; the next hides it.
  rt.item(18111, 'icon/microscope@84', name='microscope', components=[
    rt.component('AnimationRelation', { relation: ['#view'], goTouch: '#drag' }),
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('laboratory/microscope'), touchType: 'Up' }),
  ], parts=[rt.picture('view', art('microscope-view'), at=[16, 78], active=false)]),
  rt.item(18112, 'icon/petri-dish@60', name='petri-dish'),
  rt.item(18113, 'icon/magnet@60', name='magnet'),
  rt.item(18114, 'icon/dna@66', name='dna-model'),
  rt.item(18115, 'laboratory/safety-goggles', name='lab-goggles'),
  rt.item(18116, 'icon/light-bulb@60', name='lab-bulb'),
  rt.item(18117, 'icon/magnifying-glass-tilted-left@64', name='magnifier'),
]
