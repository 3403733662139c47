// The ski room, outdoors on a mountain: the summit 0-1500, the slope down to 3050 and the flat snow at its foot to
// 6500. The room is drawn 280 px further up and down than others, since its panning follows the slope.
// Ids: 21000-21099 the slope, the sky and the lift, 21100-21199 loose things.
local rt = import 'lib/rt.libsonnet';

// The whole picture is 1310 px high, too high for pieces at the usual density.
local tall(picture) =
  local b = rt.bounds(picture);
  [
    rt.svg(std.min(1000, b.width - 1000 * i), b.height, rt.use(picture, -1000 * i, b.height / 2), pivot=[0, b.height / 2], density=1.5)
    for i in std.range(0, std.ceil(b.width / 1000) - 1)
  ];

// The snow that things stand on, a band 210 px deep along the ground, from the room's bottom left.
local ground = [[0, 490], [1500, 483], [1800, 435], [2100, 303], [2400, 143], [2700, 3], [3050, -70], [6500, -70]];
local floor = ground + [[p[0], p[1] - 210] for p in std.reverse(ground)];

local cast = import 'lib/characters.libsonnet';
local sound(name) = rt.sound('ski/' + name);
local tapSound(name, touch) = [
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: touch, clip: sound(name), touchType: 'Up' }),
];
// A button that takes a touch by itself, apart from its unit.
local button(name, area, at=[0, 0], children=[]) =
  rt.node(name, [rt.box(area), rt.component('ObjectStateComponent')], children, at=at, layer='Drag');

// The chair lift, from its station at the slope's foot (the unit's origin) up to its top on the summit. The cable
// runs round two wheels: the chairs go up on its lower run and come down on its upper run, behind.
local lowWheel = [-28, 312], topWheel = [-2150, 866];
local wheelRadius = 27;
local upFrom = [lowWheel[0], lowWheel[1] - wheelRadius], upTo = [topWheel[0], topWheel[1] - wheelRadius];
local downFrom = [topWheel[0], topWheel[1] + wheelRadius], downTo = [lowWheel[0], lowWheel[1] + wheelRadius];
local along(from, to, share) = [from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share];
// The way up: round the bottom wheel's far side, then the lower run. The way down: round the top wheel, then the upper.
local leftPath = [[lowWheel[0] + wheelRadius, lowWheel[1]], upFrom, upTo];
local rightPath = [[topWheel[0] - wheelRadius, topWheel[1]], downFrom, downTo];
local cable(name, from, to, colour) =
  local dx = to[0] - from[0], dy = to[1] - from[1];
  rt.picture(name, rt.svg(100, 8, '<rect width="100" height="8" rx="4" fill="' + colour + '"/>', pivot=[0, 4]),
             at=from, turn=std.atan(dy / dx) * 180 / 3.141592653589793 + (if dx < 0 then 180 else 0), scale=[std.sqrt(dx * dx + dy * dy) / 100, 1]);
local pylon(name, x, foot, top) = rt.picture(name, rt.svg(60, top - foot + 40, [
  '<rect x="22" y="20" width="16" height="' + (top - foot + 20) + '" rx="8" fill="#8c6fcb"/>',
  '<rect x="22" y="20" width="6" height="' + (top - foot + 20) + '" rx="3" fill="#a88ee6"/>',
  '<rect x="6" y="0" width="48" height="' + (2 * wheelRadius + 12) + '" rx="14" fill="#9a7be0"/>',
], pivot=[30, top - foot + 40]), at=[x, foot]);
local wheel(name, at) = rt.node(name, [rt.skeleton(
  [rt.slot('wheel', 'ski/lift-wheel', scale=0.8)],
  [rt.animation('animation', 1.6, { wheel: { turn: [0, -180, -360] } })],
)], at=at);

// A chair, hung from its grip. Its bench is a seat: whoever is laid on it rides along.
local bench = -144;
local chair(i, at, dir, colours) =
  local name = 'chair-' + i;
  rt.node(name, [rt.component('SkiLift', {
    dir: dir, startId: 3, pos: '#Platform/' + name + '/grip', posReset: '#stops/stop-' + i,
  })], [
    rt.picture('chair', rt.recolor('ski/lift-chair', colours)),
    rt.node('grip'),
    rt.platform('seat', [-62, bench - 48, 62, bench + 40], {
      isLine: true, linePos: 0.48,
      SitPos: '#Platform/' + name + '/seat/adult', ChildSitPos: '#Platform/' + name + '/seat/child',
    }, children=[rt.node('adult', at=[0, bench - cast.seatDrop.adult]), rt.node('child', at=[0, bench - cast.seatDrop.child])]),
  ], at=at);
local sunny = {}, minty = { '#ff7a6b': rt.color.teal, '#e0685b': '#35a093' }, rosy = { '#ffc94d': rt.color.pink, '#e6b23f': '#e88fb2' };
// The chairs going up and those coming down take turns along the slope, so that no two hang in front of each other.
local chairStarts = [
  along(upFrom, upTo, 0.1),
  along(upFrom, upTo, 0.43),
  along(upFrom, upTo, 0.76),
  along(downFrom, downTo, 0.07),
  along(downFrom, downTo, 0.4),
  along(downFrom, downTo, 0.73),
];
local chairs = [
  chair(1, chairStarts[0], 'LeftDir', sunny),
  chair(2, chairStarts[1], 'LeftDir', minty),
  chair(3, chairStarts[2], 'LeftDir', rosy),
  chair(4, chairStarts[3], 'RightDir', minty),
  chair(5, chairStarts[4], 'RightDir', rosy),
  chair(6, chairStarts[5], 'RightDir', sunny),
];

// Its slow and fast buttons, on the station's wall: each sets the speed of every chair.
local speedButton(name, icon, x, speed) =
  local path = '#speeds/' + name;
  button(name, [-40, -40, 40, 40], at=[x, 190], children=[rt.picture('icon', 'icon/' + icon + '@60')]) {
    components+: [
      rt.component('SkiLiftSpecial', { goTouchs: [path], touchType: ['Up'], onClick: [{ target: '#Platform', call: 'Speed', speed: speed }] }),
      rt.component('AudioSource'),
      rt.component('BoOnceAudio', { ado: path, goTouch: path, clip: sound(name), touchType: 'Up' }),
    ],
  };
local speeds = rt.node('speeds', children=[
  rt.picture('board', 'ski/lift-speeds'),
  speedButton('slow', 'turtle', -48, 1.2),
  speedButton('fast', 'rabbit', 48, 3),
], at=[250, -30]);

local lift = rt.furniture(5004, 'ski/lift-station', name='ski-lift', touch=false, surfaces=[
  // The first six: what the chairs coming down pass in front of.
  cable('cable-down', downFrom, downTo, '#5d4a94'),
  rt.picture('top', 'ski/lift-top', at=[topWheel[0], topWheel[1] - 306]),
  pylon('pylon-low', -800, 143, 540),
  pylon('pylon-high', -1500, 483, 723),
  wheel('wheel-top', topWheel),
  cable('cable-up', upFrom, upTo, '#6f5aa8'),
] + chairs, parts=[
  wheel('wheel-low', lowWheel),
  rt.node('stops', children=[rt.node('stop-' + (i + 1), at=chairStarts[i]) for i in std.range(0, 5)]),
  rt.node('way-up', children=[rt.node('up-' + (i + 1), at=leftPath[i]) for i in std.range(0, 2)]),
  rt.node('way-down', children=[rt.node('down-' + (i + 1), at=rightPath[i]) for i in std.range(0, 2)]),
  speeds,
], components=[
  rt.component('SkiResortTurnplate', {
    leftPos: ['#way-up/up-' + (i + 1) for i in std.range(0, 2)],
    rightPos: ['#way-down/down-' + (i + 1) for i in std.range(0, 2)],
    effects: ['#wheel-low', '#Platform/wheel-top'],
  }),
]) + rt.cases([rt.case(373)]);

// The lift's control box: its button shows what a touch will do, and every box of the slope shows the same.
local controls = rt.furniture(21010, 'ski/lift-controls', name='lift-controls', touch=false, parts=[
  button('button', [-44, -44, 44, 44], at=[0, 150], children=[
    rt.picture('go', 'ski/lift-go'),
    rt.picture('stop', 'ski/lift-stop', active=false),
  ]),
], components=[
  rt.component('SkiTurnplateEvent', { goTouchs: ['#button'], touchType: ['Up'], btns: ['#button/go', '#button/stop'] }),
] + tapSound('button', '#button'));

// A lift far off on the mountain, whose little chairs go round and round, slowly, whatever happens on the slope.
local loop = [[0, 0], [1000, 200], [990, 218], [-10, 18]];
local farPost(x) =
  local y = 240 - 0.2 * (x - 20);
  '<path d="M' + (x - 5) + ' ' + (y - 22) + 'h10v' + 60 + 'h-10Z" fill="#9fb3de"/><rect x="' + (x - 12) + '" y="' + (y - 26) + '" width="24" height="10" rx="5" fill="#8fa6d6"/>';
local farCables = rt.svg(1040, 300, [
  '<path d="M20 240L1020 40M10 222L1010 22" stroke="#8fa6d6" stroke-width="3" stroke-linecap="round"/>',
] + [farPost(x) for x in [30, 360, 690, 1000]], pivot=[20, 240], density=1);
local farChair(i, from, to, share, heading) = rt.node('chair-' + i, [rt.component('SkiLift', {
  startId: heading, pos: '#chair-' + i,
})], [rt.picture('chair', rt.recolor('ski/lift-chair', { '#ff7a6b': '#9fb3de', '#e0685b': '#8fa6d6', '#ffc94d': '#c2d0ee', '#e6b23f': '#b0c1e6', '#a88ee6': '#8fa6d6', '#8c6fcb': '#8fa6d6' }), scale=0.22)],
  at=[from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share]);
local farLift = rt.furniture(21011, farCables, name='far-lift', touch=false, parts=[
  rt.node('points', children=[rt.node('point-' + (i + 1), at=loop[i]) for i in std.range(0, 3)]),
] + [farChair(i + 1, loop[0], loop[1], 0.1 + 0.3 * i, 2) for i in std.range(0, 2)]
  + [farChair(i + 4, loop[2], loop[3], 0.2 + 0.3 * i, 4) for i in std.range(0, 2)], components=[
  rt.component('SkiResortTurnplateBack', { points: ['#points/point-' + (i + 1) for i in std.range(0, 3)] }),
]);

[
  rt.background(21000, 'ski-slope', tall('ski/slope'), floor=floor, class='SkiBackgroundComponent'),
  rt.sky(21001, 'ski-sky', tall('ski/sky')),
  lift,
  controls,
  farLift,
]
