// The ski room's flat snow: the toboggan run with its four lanes, the ice rink, the snow holes and the hot spring,
// and the things to play with there. Ids: 21500-21599 the props, 21600-21699 loose things.
local rt = import 'lib/rt.libsonnet';

local sound(name) = rt.sound('ski-slopes/' + name);
local onceAudio(name, touch, type) = rt.component('BoOnceAudio', { ado: '#', goTouch: touch, clip: sound(name), touchType: type });
local trigger = { isTrigger: true };

// The toboggan run, from its foot at the tower's left. Lane i starts at the tower 500 - 100 i px up and runs down at
// one in two to 40 px above the snow; the two lower lanes end in a little jump. The chutes stand on the layer that
// a ski item looks down at, each lane's colliders in a group of its own, so that a sledge runs on its lane alone
// and drops through the others. A boost zone at each lane's end sends it on, the lower ones upwards; the snowdrift
// at the far end stops everything that comes down, whichever lane.
local laneNames = ['one', 'two', 'three', 'four'];
local laneTop(i) = 500 - 100 * i;
local laneEnd(i) = 140 + 2 * (laneTop(i) - 40);
local jumps(i) = i >= 2;
local chute(i) =
  local top = laneTop(i), end = laneEnd(i);
  rt.node('chute-' + laneNames[i], [rt.polygon(
    [[140, top], [end, 40]] + (if jumps(i) then [[end + 40, 44], [end + 60, 60], [end + 60, 36]] else [[end + 60, 40], [end + 60, 16]])
    + [[end, 16], [140, top - 24]]
  )], layer='SkiFloor');
// Where a ski item is laid: the top of the chute, things standing on a line level with its start.
local start(i) = rt.node('start-' + laneNames[i], [
  rt.box([140, laneTop(i) - 24, 300, laneTop(i) + 40], trigger),
  rt.component('PlatformComponent', { isLine: true, linePos: 0.24, types: [rt.kind.sliding], defaultAll: false }),
], layer='Platform');
local boost(i) = rt.node('boost-' + laneNames[i], [rt.box([laneEnd(i) - 10, 30, laneEnd(i) + 60, 100], trigger)]);
local tobogganRun = rt.furniture(21500, 'ski-slopes/toboggan-run', name='toboggan-run', touch=false,
                                 surfaces=[start(i) for i in std.range(0, 3)],
                                 parts=[chute(i) for i in std.range(0, 3)] + [boost(i) for i in std.range(0, 3)] + [
                                   rt.node('snowdrift', [rt.box([1190, 0, 1320, 150])]),
                                 ], components=[
  rt.component('BoSlidingArea', {
    [laneNames[i] + 'PlatformComponent']: '#Platform/start-' + laneNames[i]
    for i in std.range(0, 3)
  } + {
    [laneNames[i] + 'Groups']: ['#chute-' + laneNames[i]]
    for i in std.range(0, 3)
  } + {
    [laneNames[i] + 'QuickColid']: '#boost-' + laneNames[i]
    for i in std.range(0, 3)
  }),
]);

// A ski item slides on the collider of its own object; its touch area lets sledges and chutes through, so that only
// that collider meets its lane.
local skiItem(id, picture, name) =
  local item = rt.item(id, picture, kind='sliding', name=name, components=[
    rt.box([-rt.bounds(picture).width / 2 + 6, 0, rt.bounds(picture).width / 2 - 6, std.min(40, rt.bounds(picture).height)]),
    rt.component('AudioSource'),
    onceAudio('whoosh', '#drag', 'DragEnd'),
  ]);
  item { children: [if child.name == 'drag' then child { components: [child.components[0] + trigger] } else child for child in super.children] };

// The ice rink: what is thrown onto its ice glides on, slows down and bounces back at the edge.
local iceRink = rt.furniture(21501, 'ski-slopes/ice-rink', name='ice-rink', touch=false, surfaces=[
  rt.platform('ice', [-300, 24, 300, 170], {}),
], components=[rt.component('IceRink', { platformComponent: '#Platform/ice' })]);
local iceThing(id, picture, name=null, more=[]) = rt.item(id, picture, name=name, components=[
  rt.component('AudioSource'),
  onceAudio('glide', '#drag', 'DragEnd'),
] + more);

// Two snow holes that throw a snowball back and forth: a tap on a hole throws one of its snowballs to the other.
// A hole's look is its count of snowballs; the other hole never gets more than two from a throw.
local holeLooks = [rt.sprite('ski-slopes/hole-' + n) for n in std.range(0, 3)];
local throw(name, dx, height, seconds) = rt.animation(name, seconds, {
  ball: { visible: [1, 1, 1, 1, 0], move: [[0, 20], [dx * 0.25, 20 + height * 0.75], [dx * 0.5, 20 + height], [dx * 0.75, 20 + height * 0.75], [dx, 20]], scale: [1, 1.3, 1.4, 1.3, 1] },
  puff: { visible: [1, 0], move: [[0, 10], [0, 40]], scale: [0.4, 1.2], alpha: [1, 0] },
});
local hole(side, x, dx) = rt.node(side, [
  rt.box([-60, -20, 60, 60]),
  rt.component('ObjectStateComponent'),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#' + side, goTouch: '#' + side, clip: sound('poof'), touchType: 'Up' }),
], [
  // The hole stays in the snow when its look is taken away, as it is once the hole has thrown its last.
  rt.picture('hole', 'ski-slopes/hole-0'),
  rt.picture('look', 'ski-slopes/hole-' + (if side == 'left' then 2 else 0), fields={ sortingOrder: 1 }),
  rt.node('throw', [rt.skeleton(
    [rt.slot('puff', rt.centered('fx/puff'), fields={ visible: false }), rt.slot('ball', rt.centered('ski-slopes/snowball'), fields={ visible: false })],
    [throw('1', dx, 160, 0.7), throw('2', dx, 220, 0.8), throw('3', dx, 280, 0.9)],
  )]),
], at=[x, 60], layer='Drag');
local snowHoles = rt.furniture(21502, 'ski-slopes/snow-holes', name='snow-holes', touch=false, parts=[
  hole('left', -120, 240),
  hole('right', 120, -240),
], components=[rt.component('BoSnowHole', {
  leftTouch: '#left', rightTouch: '#right', leftSpr: '#left/look', rightSpr: '#right/look', sps: holeLooks,
  leftCount: 2, rightCount: 0, LeftSke: '#left/throw', RightSke: '#right/throw',
})]);

// The hot spring: whoever is laid in it bobs in the warm water, with a splash each time; its steam rises until its
// button switches it off, and the next press on again.
local springId = 21503;
local steamPuff(i) = {
  ['steam ' + i]: {
    move: [[(i - 2) * 90, 40], [(i - 2) * 90 + 20, 110], [(i - 2) * 90 - 10, 190]],
    times: [0, 1.2, 2.4],
    scale: [0.6, 1, 1.3],
    alpha: [0, 1, 0],
    visible: [1],
  },
};
local steam = rt.node('steam', [rt.skeleton(
  [rt.slot('steam ' + i, rt.centered('ski-slopes/steam'), fields={ visible: false }) for i in [1, 2, 3]],
  [rt.animation('animation', 2.4, steamPuff(1) + steamPuff(2) + steamPuff(3))],
  fields={ animation: 'animation', loop: true },
)], at=[0, 90]);
local drop = rt.svg(20, 26, '<path d="M10 1q9 12 9 17a9 9 0 0 1 -18 0q0 -5 9 -17Z" fill="#fffdf8"/>');
local splash = rt.node('splash', [
  rt.skeleton(
    [rt.slot('drop ' + i, drop, fields={ visible: false }) for i in [1, 2, 3, 4]],
    [rt.animation('1', 0.6, {
      ['drop ' + i]: { visible: [1], move: [[0, 0], [(i - 2.5) * 36, 80], [(i - 2.5) * 60, 6]], scale: [1.3, 1.1, 0.6], alpha: [1, 1, 0] }
      for i in [1, 2, 3, 4]
    })],
  ),
  rt.component('AudioSource', { clip: sound('splash'), playOnCreate: true }),
], active=false);
local hotSpring = rt.furniture(springId, 'ski-slopes/hot-spring', name='hot-spring', touch=false, surfaces=[
  rt.surface('water', -180, 180, 30),
], parts=[splash, rt.node('waterline', at=[0, 96]), steam], components=[
  rt.component('BoHotSpring', { platformComponent: '#Platform/water', ske: '#splash', transPos: '#waterline', hotGas: '#steam' }),
], front='ski-slopes/hot-spring-front');
local springButton = rt.furniture(21504, 'ski-slopes/spring-button', name='spring-button', touch=[0, 60, 100, 150], components=[
  // The steam rises from the start, so the first press turns it off.
  rt.component('BoHotSpringBtn', { targetId: springId, isOpen: true, goTouch: '#drag' }),
  rt.component('AudioSource'),
  onceAudio('steam', '#drag', 'Up'),
]);

// A heap of fresh snow: whatever is laid on it sinks in and no longer stops a sledge.
local snowHill = rt.furniture(21505, 'ski-slopes/snow-hill', name='snow-hill', touch=[-150, 0, 150, 110], surfaces=[
  rt.node('snow', [
    rt.polygon([[-170, 0], [-110, 70], [0, 110], [110, 80], [170, 0]]),
    rt.component('PlatformComponent', {}),
  ], layer='Platform'),
], components=[rt.component('BoSki')]);

[
  tobogganRun,
  iceRink,
  snowHoles,
  hotSpring,
  springButton,
  snowHill,
  skiItem(21600, 'icon/sled@100', 'sled'),
  skiItem(21601, 'icon/skis@100', 'skis'),
  skiItem(21602, 'ski-slopes/snowboard', 'snowboard'),
  skiItem(21603, 'ski-slopes/snow-tube', 'snow-tube'),
  // The puck flies off along the ice at twice the speed of a stick swung into it.
  iceThing(21610, 'ski-slopes/puck', 'puck') + rt.cases([rt.case(485)]),
  iceThing(21613, 'ski-slopes/hockey-stick', 'hockey-stick') + rt.cases([rt.case(586)]),
  iceThing(21611, 'icon/curling-stone@72'),
  // The penguin answers a touch with a waddle and a honk, on the ice or off it.
  iceThing(21612, 'icon/penguin@80', more=[
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('ski/penguin'), touchType: 'Up' }),
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [12, -10, 6, -3, 0], speed: 120 }),
  ]),
]
