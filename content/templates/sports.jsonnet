// The sports hall: the billiard corner 0-1300, the court -2700 and the playground corner -4000. Its furniture
// stands with its origin at the middle of its foot; surfaces are measured from there.
// Ids: 17000-17099 walls and furniture, 17100-17199 loose things; the basketball and its stand keep the ids that
// the scoreboard's drop rule looks for.
local rt = import 'lib/rt.libsonnet';

local ball = 22;  // the kind of thing that a billiard table rolls
local basketball = 1114;
local sound(name) = rt.sound('sports/' + name);
local tapSound(name, touch='#drag', type='Up') = [
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: touch, clip: sound(name), touchType: type }),
];
local bounce = (import 'sports/things.libsonnet').rocks('bounce');
// A button that takes a touch by itself, apart from its unit.
// A character laid on it stands there as it is: its furniture case, of a kind that no touch plays.
local standOn = rt.cases([rt.case(389)]);
local button(name, area, at=[0, 0]) = rt.node(name, [rt.box(area), rt.component('ObjectStateComponent')], at=at, layer='Drag');

// The billiard table. Its cloth takes only balls, which roll there; the six pockets take balls that roll into them
// and hold them where they drop.
local pockets = [[-244, 238], [0, 244], [244, 238], [-244, 130], [0, 126], [244, 130]];
local pocket(i) =
  local at = pockets[i];
  rt.node('pocket-' + (i + 1), [
    rt.box([-16, -16, 16, 16]),
    rt.component('PlatformComponent', {
      types: [ball], defaultAll: false, PlacePos: '#Platform/pocket-' + (i + 1) + '/place',
    }),
  ], [rt.node('place', at=[0, -8])], at=at, layer='Platform');
local table = rt.furniture(17002, 'sports/billiard-table', name='billiard-table', touch=false, surfaces=[
  rt.platform('cloth', [-246, 124, 246, 244], { types: [ball], defaultAll: false }),
] + [pocket(i) for i in std.range(0, std.length(pockets) - 1)], components=[
  rt.component('BilliardsTable', {
    platformComponent: '#Platform/cloth',
    hallPlatformComponent: ['#Platform/pocket-' + (i + 1) for i in std.range(0, std.length(pockets) - 1)],
  }),
]);

// A ball's origin is its middle, where it touches the cloth as seen from above; its contact circle is called
// "circle", which is how a rolling ball knows another.
local billiardBall(id, colour) = rt.furniture(id, 'sports/ball-' + colour, movable=true, size=1, kind=ball,
                                              name='ball-' + colour, parts=[rt.node('circle', [rt.circle(18)])], components=[
  rt.component('ObjectPhysicsComponent', { colid: '#circle' }),
] + tapSound('clack', type='DragEnd'));

// The cue: dragged across a ball, its tip strikes it at the speed the cue moves.
local cue = rt.furniture(17003, 'sports/cue', movable=true, size=2, name='cue', parts=[rt.node('tip', at=[-180, 20])], components=[
  rt.component('BilliardsBar', { goTouch: '#drag', type: 'UpdateDrag', transPos: '#tip' }),
]);

// The basketball stand, with the scoreboard on its pole: a ball dropped into the hoop scores and runs through the
// net. The first score of a round starts a minute's countdown; the medal shows how well the round goes.
local digits = [rt.sprite('icon/keycap-' + i + '@52') for i in std.range(0, 9)];
local hoop = rt.furniture(1523, 'sports/hoop', name='hoop', surfaces=[
  rt.node('hoop', [rt.box([-56, -18, 56, 26]), rt.component('PlatformComponent', { idArr: [basketball], defaultAll: false })],
          at=[0, 292], layer='Platform'),
], parts=[
  rt.node('board', children=[
    rt.picture('tens', 'icon/keycap-6@52', at=[1, 157]),
    rt.picture('units', 'icon/keycap-0@52', at=[81, 157]),
    rt.picture('rank', 'icon/3rd-place-medal@60', at=[-79, 153]),
  ]),
], components=[
  rt.component('BasketballHoop', { platformComponent: '#Platform/hoop' }),
  rt.component('FunctionBoll', {
    NameType: '#board/rank',
    TimeContent: ['#board/tens', '#board/units'],
    NameSp: [rt.sprite('icon/' + medal + '@60') for medal in ['3rd-place-medal', '2nd-place-medal', '1st-place-medal', 'trophy']],
    TimeSp: digits,
  }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound('swish'), touchType: 'Up' }),
], front=rt.picture('rim', 'sports/hoop-rim', at=[0, 292]));

// The big slide carries whoever is laid on its chute down to its foot, and stands a child up there.
local bigSlide = rt.furniture(17020, 'sports/slide-big', name='big-slide', touch=[-90, 0, 440, 340], surfaces=[
  rt.node('chute', [
    rt.polygon([[40, 400], [140, 400], [270, 270], [440, 110], [440, 0], [370, 0], [220, 150], [60, 270]]),
    rt.component('PlatformComponent', {}),
  ], layer='Platform'),
], parts=[rt.node('top', at=[60, 304], key=true), rt.node('foot', at=[440, 6], key=true)], components=[
  rt.component('ChildrenSlide', { time: 1.2, platform: '#Platform/chute', pos: '#foot', topPos: '#top' }),
]) + standOn;

// The little slide: whatever is laid on it whizzes down to its end.
local smallSlide = rt.furniture(17021, 'sports/slide-small', name='small-slide', touch=[-50, 0, 240, 170], surfaces=[
  rt.node('chute', [
    rt.polygon([[40, 220], [110, 220], [250, 90], [250, -4], [190, -4], [60, 100]]),
    rt.component('PlatformComponent', {}),
  ], layer='Platform'),
], parts=[rt.node('end', at=[250, 4], key=true)], components=[
  rt.component('HuaHuaTi', { platformComponent: '#Platform/chute', goEndPos: '#end' }),
]) + standOn;

// The podium: a character who climbs a step is cheered with a burst of stars and confetti of that step's colour.
local burst(tint) = [
  rt.slot('left', rt.centered('icon/star@40'), fields={ visible: false }),
  rt.slot('middle', rt.centered('icon/confetti-ball@52'), fields={ visible: false }),
  rt.slot('right', rt.centered('icon/sparkles@44'), fields={ visible: false }),
];
local cheer(name) = rt.animation(name, 1.2, {
  left: { visible: [1], move: [[0, 0], [-100, 120], [-130, 170]], scale: [0.4, 1.4, 1.2], alpha: [1, 1, 0] },
  middle: { visible: [1], move: [[0, 0], [0, 240], [0, 270]], scale: [0.4, 1.4, 1.2], alpha: [1, 1, 0] },
  right: { visible: [1], move: [[0, 0], [100, 120], [130, 170]], scale: [0.4, 1.4, 1.2], alpha: [1, 1, 0] },
});
local step(i, at) = rt.node('cheer-' + i, [rt.skeleton(burst(null), [cheer('di' + i)])], at=at);
local podium = rt.furniture(17022, 'sports/podium', name='podium', surfaces=[
  rt.surface('first', -62, 62, 180),
  rt.surface('second', -192, -78, 120),
  rt.surface('third', 78, 192, 80),
], parts=[step(1, [0, 200]), step(2, [-135, 140]), step(3, [135, 100])], components=[
  rt.component('Podium', {
    ske1: '#cheer-1', ske2: '#cheer-2', ske3: '#cheer-3',
    plaform1: '#Platform/first', plaform2: '#Platform/second', plaform3: '#Platform/third',
  }),
]) + standOn;

// A wall stopwatch. Every stopwatch in the room runs on one clock: the crown starts and stops it, the side button
// sets it back to zero.
local stopwatch = rt.furniture(17023, 'sports/stopwatch', name='stopwatch', touch=false, parts=[
  rt.picture('play', 'sports/button-play', at=[0, 94]),
  rt.picture('pause', 'sports/button-pause', at=[0, 94], active=false),
  rt.node('time', [rt.component('TextMesh', { text: '00:00:00', fontSize: 28, color: '#43325a' })], at=[0, 46]),
  button('start', [-40, 150, 40, 200]),
  button('reset', [40, 120, 90, 170]),
], components=[
  rt.component('TimerTouchEvent', {
    goTouchs: ['#start'], closeTouch: '#reset', touchType: ['Up'], btns: ['#play', '#pause'], txt: '#time',
  }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#start', clip: sound('click'), touchType: 'Up' }),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#reset', clip: sound('click'), touchType: 'Up' }),
]);

// A punching bag on its frame: a punch swings it hard, and it settles.
local sandbag = rt.furniture(17025, 'sports/sandbag-frame', name='sandbag', touch=[14, 96, 106, 336], parts=[
  rt.picture('bag', 'sports/sandbag', at=[60, 389]),
], components=[
  rt.component('BoSandbag', { trans: '#bag', goTouch: '#drag', touchType: 'Up', speed: 200 }),
] + tapSound('thump'));

[
  rt.background(17000, 'sports-walls', rt.pieces('sports/walls'), sunHeight=590, surfaces=[
    rt.surface('left sill', 400, 760, 462),
    rt.surface('right sill', 3040, 3400, 462),
  ]),
  rt.furniture(17001, 'sports/door', name='sports-door'),
  table,
  cue,
  billiardBall(17100, 'white'),
  billiardBall(17101, 'red'),
  billiardBall(17102, 'yellow'),
  billiardBall(17103, 'blue'),
  billiardBall(17104, 'green'),
  billiardBall(17105, 'grape'),
  rt.item(basketball, 'icon/basketball@64', name='sports-basketball'),
  // A tap bounces them where they lie, as it does the other balls.
  rt.item(17106, 'icon/soccer-ball@60', name='football', components=bounce),
  rt.item(17107, 'icon/tennis@44', name='tennis-ball', components=bounce),
  rt.item(17108, 'icon/1st-place-medal@60', name='gold-medal'),
  rt.item(17109, 'icon/trophy@70', name='sports-trophy'),
  hoop,
  bigSlide,
  smallSlide,
  podium,
  stopwatch,
  sandbag,
]
