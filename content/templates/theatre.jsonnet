// The theatre: the foyer 0-900, the stage 900-2300 in the middle, the clowns' corner 2300-3200 and the dressing room
// 3200-4000 (the snack bar, the band and the dressing room are in theatre/*.jsonnet). Its furniture
// stands with its origin at the middle of its foot; surfaces are measured from there.
// Ids: 19000-19099 walls, stage and furniture, 19100-19199 the pieces of the stage sets (theatre/sets.jsonnet),
// 19200-19299 loose things, and the clowns' podiums, whose template id the clown desk looks for.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
// Sitting down on it: its furniture case, of a kind that no touch plays.
local sitOn = rt.cases([rt.case(373)]);
// A character let go on it stands there: the furniture case of the boards and the podiums. Without it the drop refuses
// the character, which falls past them to the hall floor.
local standOn = rt.cases([rt.case(389)]);

// A clown's drum that stands on the boards at `x` from the trunk's foot, `tall` times the picture's height. Things
// stand on its round top; a character, wider than the drum, stands on the middle of the top, at its anchors.
local drumTop = 108;
local podium(name, x, picture, tall) =
  local top = drumTop * tall, halfWidth = 60, below = 24;
  rt.platform(
    name,
    [x - halfWidth, top - below, x + halfWidth, top + 40],
    { isLine: true, linePos: below / 100, SitPos: '#Platform/' + name + '/stand', ChildSitPos: '#Platform/' + name + '/stand' },
    children=[rt.picture('drum', picture, at=[x, 0], scale=[1, tall]), rt.node('stand', at=[x, top])],
  );

// The stage's measures, from the middle of its foot: the boards, and the opening above them that the curtain fills.
local boards = 156;
local curtainDown = 150, curtainUp = 530;
local braceUp = 75, braceDown = 62;

// A round sign on the stage's front with a picture of its set; the last one, with the masks, clears the stage.
local signColors = ['#6bb8f5', '#9a7be0', '#ff9ec4', '#7ccf6b', '#ffc94d'];
local signIcons = ['cityscape', 'rocket', 'castle', 'evergreen-tree', 'performing-arts'];
local signPicture(i) = rt.svg(96, 96, [
  '<circle cx="48" cy="48" r="46" fill="#fff4e0"/>',
  '<circle cx="48" cy="48" r="38" fill="' + signColors[i] + '"/>',
  rt.use('icon/' + signIcons[i] + '@56', 48, 76),
], pivot=[48, 48]);
local brace(i) = rt.picture(std.toString(i), signPicture(i), at=[-360 + 180 * i, braceUp], components=[
  rt.circle(46),
  rt.component('ObjectStateComponent'),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#' + i, goTouch: '#' + i, clip: rt.sound('theatre/sign'), touchType: 'Up' }),
]) { layer: 'Drag' };

local opening = rt.svg(1200, 380, ['<rect width="1200" height="380" fill="#ffffff"/>'], pivot=[600, 380], density=0.25);

// A golden pull-cord that hangs from the curtain's hem by the right of the stage. It shows below the frame while the
// curtain is up, so that a finger can take the curtain down by its tassel.
local cordX = 540, cordLength = 160;
local cord = rt.svg(72, cordLength, [
  '<rect x="30" y="0" width="12" height="100" rx="6" fill="#ffc94d"/>',
  '<path d="M30 14l12 8M30 34l12 8M30 54l12 8M30 74l12 8" stroke="#e0a52e" stroke-width="4"/>',
  '<path d="M18 112Q36 102 54 112L66 148Q36 164 6 148Z" fill="#ffc94d"/>',
  '<path d="M20 124L14 148M30 122L28 154M42 122L44 154M52 124L58 148" stroke="#e0a52e" stroke-width="4" stroke-linecap="round"/>',
  '<circle cx="36" cy="102" r="13" fill="#ffb429"/>',
  '<rect x="14" y="110" width="44" height="11" rx="5.5" fill="#ff6f61"/>',
], pivot=[36, 0]);

local theatre = rt.furniture(19001, 'theatre/stage', [rt.surface('boards', -600, 600, boards)], name='theatre', touch=false,
  parts=[
    // Only what lies inside the opening shows of the curtain, so that it disappears into the frame as it rises.
    rt.node('opening', [rt.component('SpriteMask', { sprite: rt.sprite(opening) })], at=[0, curtainDown - 10]),
    rt.picture('curtain', 'theatre/curtain', at=[0, curtainUp], fields={ maskInteraction: 'inside' }, components=[
      // The drapes, and the strip of the cord below them.
      rt.polygon([[-600, 0], [cordX - 40, 0], [cordX - 40, -cordLength - 4], [cordX + 40, -cordLength - 4], [cordX + 40, 0],
                  [600, 0], [600, 380], [-600, 380]]),
      rt.component('ObjectStateComponent'),
      rt.component('AudioSource'),
      rt.component('BoOnceAudio', { ado: '#curtain', goTouch: '#curtain', clip: rt.sound('theatre/curtain'), touchType: 'Up' }),
    ], children=[rt.picture('pull cord', cord, at=[cordX, 0])]) { layer: 'Drag' },
  ] + [brace(i) for i in std.range(0, 4)],
  components=[rt.component('TheaterCurtain', {
    curtainBottomY: rt.units(curtainDown),
    curtainY: rt.units(curtainUp),
    braceBottomY: rt.units(braceDown),
    braceY: rt.units(braceUp),
    idx: 4,
  })],
  front='theatre/proscenium') + standOn;

// The lamps over the stage. Each beam is white, tinted by its animation: blue, yellow, or red sweeping to and fro.
local beam(name, turn, x) = rt.node(name, [rt.skeleton([rt.slot('beam', 'theatre/beam')], [
  rt.animation('1kaideng', 2, { beam: { color: ['#6bb8f5', '#9ed0f7', '#6bb8f5'] } }),
  rt.animation('2kaideng', 2, { beam: { color: ['#ffc94d', '#ffe08a', '#ffc94d'] } }),
  rt.animation('2xunhuan', 2.4, { beam: { color: ['#ff7a6b', '#ff9ec4', '#ff7a6b'], turn: [-14, 14, -14] } }),
])], children=[
  // Switched on, the lamp flares over the stage and fades; then it keeps the night in the hall less dark.
  rt.node('flare', [rt.component('Light2D', { type: 'local', color: '#fff2cc', innerRadius: 1.2, radius: 4.2 })], at=[0, -320], active=false),
], at=[x, -70], turn=turn, scale=[1, 0.72], active=false) { layer: 'Glow' } + {
  components+: [rt.component('LampLight', { light: '#' + name + '/flare' })],
};
local lights = rt.furniture(19002, 'theatre/truss', name='stage-lights', touch=false, parts=[
  beam('left beam', 18, -420),
  beam('right beam', -18, 420),
  rt.picture('left lamp', 'theatre/spot-lamp', at=[-420, -10]),
  rt.picture('right lamp', 'theatre/spot-lamp', at=[420, -10]),
  // The warm spill of the truss's work light on the curtain top, which follows the day and the night.
  rt.node('spill', [rt.component('Light2D', { type: 'local', color: '#ffe3b0', intensity: 0.35, innerRadius: 0.6, radius: 2.4 })], at=[0, -40]),
], components=[rt.component('LightComponent', { LT: '#spill' }), rt.component('ClownLight', { leftLight: '#left beam', rightLight: '#right beam' })]);

// The clowns' desk. Its panel sits in the desk with only its three light buttons showing, and slides up at the up
// arrow to bring out the clowns' podiums on the stage; the down arrow puts both away.
local lamp(color, on) = rt.svg(88, 88, [
  '<circle cx="44" cy="44" r="42" fill="' + (if on then '#fff4c4' else '#fff4e0') + '"/>',
  '<circle cx="44" cy="44" r="32" fill="' + color + '"' + (if on then '' else ' opacity="0.45"') + '/>',
  rt.use('icon/light-bulb@44', 44, 68, opacity=if on then 1 else 0.5),
] + (if on then [rt.use(rt.centered('icon/sparkles@28'), 70, 18)] else []), pivot=[44, 44]);
local lampButton(name, color, x) = rt.picture(name, lamp(color, false), at=[x, 96], fields={ sortingOrder: -1 }, components=[
  rt.circle(44),
  rt.component('ObjectStateComponent'),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', {
    ado: '#desk/content/' + name, goTouch: '#desk/content/' + name, clip: rt.sound('theatre/light-button'), touchType: 'Up',
  }),
]) { layer: 'Drag' };
local arrow(name, icon, active) = rt.picture(name, rt.svg(88, 88, [
  '<circle cx="44" cy="44" r="42" fill="#3fbfb0"/>',
  rt.use('icon/' + icon + '@56', 44, 72),
], pivot=[44, 44]), at=[0, 92], fields={ sortingOrder: 1 }, active=active, components=[
  rt.circle(44),
  rt.component('ObjectStateComponent'),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#desk/' + name, goTouch: '#desk/' + name, clip: rt.sound('theatre/panel'), touchType: 'Up' }),
]) { layer: 'Drag' };
local notes = rt.skeleton([
  rt.slot('note ' + i, rt.centered(['icon/musical-notes@40', 'icon/musical-note@34', 'icon/sparkles@32'][i]))
  for i in [0, 1, 2]
], [rt.animation('float', 1.8, {
  ['note ' + i]: { move: [[i * 30 - 30, 0], [i * 30 - 20, 60], [i * 30 - 36, 120]], times: [0, 0.9, 1.8], alpha: [0, 1, 0], scale: [0.6, 1, 0.8] }
  for i in [0, 1, 2]
})], fields={ animation: 'float', loop: true });
local panelClosed = 130, panelOpen = 250;
local desk = rt.node('desk', [
  rt.component('SortingGroup'),
  rt.component('AudioSource', { clip: rt.sound('theatre/clown-show'), loop: true }),
  rt.component('ClownBar', {
    spBlueOpen: rt.sprite(lamp('#6bb8f5', true)), spBlueClose: rt.sprite(lamp('#6bb8f5', false)),
    spYelloOpen: rt.sprite(lamp('#ffc94d', true)), spYelloClose: rt.sprite(lamp('#ffc94d', false)),
    spRedOpen: rt.sprite(lamp('#ff7a6b', true)), spRedClose: rt.sprite(lamp('#ff7a6b', false)),
    skeMid: '#desk/mirror ball',
    effect: '#desk/notes',
    targetId: 19002,
    openHeight: rt.units(panelOpen),
    closeHeight: rt.units(panelClosed),
  }),
], [
  rt.node('content', at=[0, panelClosed], children=[
    rt.picture('panel', 'theatre/clown-panel', at=[0, 0], fields={ sortingOrder: -1 }),
    lampButton('btnBlue', '#6bb8f5', -98),
    lampButton('btnYello', '#ffc94d', 0),
    lampButton('btnRed', '#ff7a6b', 98),
  ]),
  rt.picture('console', 'theatre/clown-bar'),
  // The mirror ball stays on the desk; while a light is on it glints and throws flecks of the three colours about,
  // and when the lights go out only its sparkle goes with them.
  rt.picture('mirror ball stand', 'theatre/mirror-ball', at=[200, 0]),
  rt.node('mirror ball', [rt.skeleton([
    rt.slot('glint', rt.centered('icon/sparkles@36'), at=[24, 90]),
  ] + [rt.slot('fleck ' + i, rt.centered('fx/star'), at=[0, 84], fields={ visible: false }) for i in [0, 1, 2]], [
    rt.animation('3xunhuan', 1.2, { glint: { alpha: [0, 1, 0], scale: [0.6, 1.1, 0.6] } } + {
      // Each fleck flies out from the middle of the ball in its turn, and is unseen before and after.
      ['fleck ' + i]: {
        times: [0.4 * i, 0.4 * i + 0.05, 0.4 * i + 0.6],
        move: [[0, 84], [0, 84], [[-64, 10, 60][i], [130, 150, 124][i]]],
        scale: [0.3, 0.3, 1],
        alpha: [0, 1, 0],
        color: [['#6bb8f5', '#ffc94d', '#ff7a6b'][i] for k in [0, 1, 2]],
        visible: [1],
      }
      for i in [0, 1, 2]
    }),
  ])], at=[200, 0]),
  rt.node('notes', [notes], at=[-210, 140], active=false),
  arrow('btnOpen', 'upwards-button', true),
  arrow('btnClose', 'downwards-button', false),
]);
// The desk is a block of its own in the drawing order, so that its panel can hide inside it.
local clownBar = rt.unit(19003, 'clown-bar', children=[desk], size=10);

[
  // Cut into five whole pieces, so that the room ends where its walls do.
  rt.background(19000, 'theatre-walls', rt.pieces('theatre/walls', width=800), sunHeight=590),
  theatre,
  lights,
  clownBar,
  // The clowns' trunk on the stage, and the two podiums that come out beside it while the desk's panel is up.
  rt.furniture(3628, 'theatre/clown-trunk', name='clown-podiums', touch=false, surfaces=[
    podium('podium left', -160, 'theatre/podium', 1),
    podium('podium right', 160, rt.recolor('theatre/podium', { '#ff7a6b': '#6bb8f5', '#ff9b8f': '#9ed0f7' }), 1.25),
  ], components=[rt.component('JokerPlatform', { platforms: ['#Platform/podium left', '#Platform/podium right'] })]) + standOn,

  rt.furniture(19004, 'theatre/seats', [seat('seat 1', -170, -70, 74), seat('seat 2', -50, 50, 74), seat('seat 3', 70, 170, 74)],
               name='audience-seats', touch=false) + sitOn,
  rt.furniture(19005, 'theatre/poster', name='show-poster'),

  rt.item(19200, 'icon/balloon@80', name='theatre-balloon'),
  rt.item(19201, 'icon/magic-wand@60', name='theatre-wand'),
  rt.item(19202, 'icon/top-hat@64', name='theatre-top-hat'),
  rt.item(19203, 'icon/admission-tickets@60', name='theatre-tickets'),
  // A tap plays a roll on the drum, with notes flying up.
  rt.item(19204, 'icon/drum@70', name='theatre-drum', components=[
    rt.component('FunctionSprite', { ParticalGame: '#notes', ParticalPosition: '#notes point' }),
  ], parts=[
    rt.node('notes point', at=[0, 60]),
    rt.node('notes', [rt.component('ParticleSystem', {
      sprites: ['sprite:icon/musical-note@30', 'sprite:icon/musical-notes@30'],
      rate: 3, speed: [0.5, 0.8], direction: 80, spread: 40, lifetime: [1.2, 1.6], endSize: 0.7, fade: 0.4,
    })]),
  ]) + rt.cases([rt.case(1020, sound='theatre/drum')]),
]
