// The home's devices: what a touch switches, opens, shuts or sets going. Ids: 11040-11059, and the television, the
// toy cupboard and the photo under the ids that the game knows them by.
local rt = import 'lib/rt.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'home/devices/' + name;

// Tap cases: 1 and then the case number.
local pi = 3.141592653589793;
local tap(number) = 100 + number;
local soundOnce = tap(7), washingMachine = tap(77), steppingMusic = tap(18), instantCamera = tap(22);

// Drawn in place of a collider's own touch part, for the devices whose parts hear the finger themselves.
local touchBox(area) = rt.box(area);

// A cartoon on the television: a fish swims across the sea, and bubbles rise. It runs round in three seconds.
local filmSeconds = 3;
local film(t) =
  local turn = t / filmSeconds;
  local x = -90 + 180 * turn;
  local bob = 6 * std.sin(2 * pi * turn * 2);
  local bubble(i) =
    local rise = (turn + i / 3) - std.floor(turn + i / 3);
    '<circle cx="' + (20 + 36 * i) + '" cy="' + (110 - 110 * rise) + '" r="' + (3 + 2 * i) + '" fill="#fffdf8" opacity="0.8"/>';
  [
    '<rect width="152" height="116" rx="12" fill="#6bb8f5"/>',
    '<path d="M0 96q20 -8 38 0t38 0t38 0t38 0v8q0 12 -12 12h-128q-12 0 -12 -12Z" fill="#ffc94d"/>',
    '<path d="M18 96q-6 -20 2 -34M130 96q8 -24 -2 -40" fill="none" stroke="#7ccf6b" stroke-width="6" stroke-linecap="round"/>',
  ]
  + [bubble(i) for i in [0, 1, 2]]
  + [rt.use('icon/tropical-fish@48', 76 + x / 2 + 20 * std.sin(2 * pi * turn), 58 + bob)];

local tvFilm = rt.asset('video', 'home/cartoon', rt.video(152, 116, filmSeconds, film, fps=12).fields);

// The washing machine's animations, by the numbers at which the machine plays them.
local washerAnimations = [
  rt.animation('wash', 1, {
    drum: { turn: [0, -360] },
    water: { turn: [0, 6, 0, -6, 0] },
    body: { move: [[0, 0], [1, 1], [0, 0], [-1, 1], [0, 0]] },
    lamp: { alpha: [1, 0.4, 1] },
  }),
  rt.animation('stop', 0.467, { drum: { turn: [0, -200] }, lamp: { alpha: [1, 0] } }),
  rt.animation('rest', 0.1),
  rt.animation('start', 0.433, { drum: { turn: [0, -90] }, body: { move: [[0, 0], [0, 3], [0, 0]] }, lamp: { alpha: [0, 1] } }),
];

// Curtains on a rail, drawn open at the start. Only the rail and the gathered curtains hear the finger, so that the
// sill and the sun or moon in the window can still be reached.
local curtains(id, colour) =
  local panel = art('curtain-' + colour), rail = art('rail-' + colour);
  local open = { left: { move: [[-172, 262]], scale: [[1, 1]] }, right: { move: [[172, 262]], scale: [[-1, 1]] } };
  local drawing(from, to) = {
    left: { move: [from.left.move[0], to.left.move[0]], scale: [from.left.scale[0], to.left.scale[0]] },
    right: { move: [from.right.move[0], to.right.move[0]], scale: [from.right.scale[0], to.right.scale[0]] },
  };
  local shut = { left: { move: [[-172, 262]], scale: [[2.05, 1]] }, right: { move: [[172, 262]], scale: [[-2.05, 1]] } };
  rt.furniture(id, rail, touch=false, name='drawn-curtains-' + colour, components=[component('CurtainsFunction')], parts=[
    node('panels', [
      touchBox([-178, 190, 178, 282]),
      touchBox([-178, 0, -90, 190]),
      touchBox([90, 0, 178, 190]),
      rt.animator([rt.state('open', 0, open), rt.state('0', 0.8, drawing(open, shut)), rt.state('1', 0.8, drawing(shut, open))]),
    ], [picture('left', panel, at=[-172, 262]), picture('right', panel, at=[172, 262], scale=[-1, 1])], layer='Drag'),
    picture('valance', rail),
  ]);

[
  // Tapped, the screen goes on or off; it comes on with the room.
  tvFilm,
  rt.furniture(2059, art('tv-set'), movable=true, size=2, name='television-set', components=[
    component('FunctionPlay', { Game: '#screen' }),
    component('TVFunction', { AllClip: ['video:home/cartoon'], PlayerGame: '#screen' }),
  ], parts=[
    // The film shines by itself at night.
    picture('screen', art('tv-screen'), at=[-14, 80], components=[component('VideoPlayer', { clip: 'video:home/cartoon', loop: true })]) { layer: 'Glow' },
  ]) + rt.cases([rt.case(soundOnce, sound='home/tv')]),

  // Tapped, it washes; tapped again, it stops. While it washes what lies on top is put away.
  rt.furniture(11040, 'home/washing-machine', [rt.surface('top', -68, 68, 170)], name='washer', components=[
    component('WashingMachineFunction', { EffectGame: '#machine' }),
  ], parts=[
    node('machine', [rt.skeleton([
      rt.slot('body', 'home/washing-machine'),
      rt.slot('drum', art('washer-drum'), at=[-4, 72]),
      rt.slot('water', art('washer-water'), at=[-4, 72]),
      rt.slot('glint', art('washer-glint'), at=[-4, 72]),
      rt.slot('lamp', art('washer-lamp'), at=[16, 149]),
    ], washerAnimations)], active=false),
  ]) + rt.cases([rt.case(washingMachine), rt.case(soundOnce, sound='home/washer')]),

  // A little cupboard on feet: let down on something, its doors shut over what it holds; let down again, they open.
  rt.furniture(1463, art('toy-cupboard'), [
    rt.surface('top', -86, 86, 206),
    rt.surface('shelf', -74, 74, 106),
    rt.surface('bottom', -74, 74, 22),
  ], movable=true, size=3, name='toy-cupboard', components=[component('CupboardFunction', { Effect: '#mask' })],
  front=node('doors', [rt.skeleton([
    rt.slot('left', art('toy-cupboard-door'), at=[-78, 22]),
    rt.slot('right', art('toy-cupboard-door'), at=[78, 22], scale=[-1, 1]),
    rt.slot('heart left', art('toy-cupboard-heart'), at=[-40, 150]),
    rt.slot('heart right', art('toy-cupboard-heart'), at=[40, 150]),
  ], [rt.animation('shut', 1.6, {
    'heart left': { scale: [1, 1.15, 1] },
    'heart right': { scale: [1.15, 1, 1.15] },
  })])], active=false)),

  // The kitchen's wall cupboard: a tap shuts its doors over what is inside, and the next opens them. It stays shut
  // when the home is left.
  rt.furniture(11041, 'home/wall-cupboard', [rt.surface('shelf 2', -108, 108, 115), rt.surface('shelf 1', -108, 108, 10)],
    name='kitchen-cupboard',
    front=node('doors', [rt.animator([
      rt.state('open', 0, { left: { scale: [[-0.22, 1]] }, right: { scale: [[0.22, 1]] } }),
      rt.state('0', 0.35, { left: { scale: [[1, 1], [-0.22, 1]] }, right: { scale: [[-1, 1], [0.22, 1]] } }),
      rt.state('1', 0.35, { left: { scale: [[-0.22, 1], [1, 1]] }, right: { scale: [[0.22, 1], [-1, 1]] } }),
    ])], [
      picture('left', art('cupboard-door'), at=[-111, 10], scale=[-0.22, 1]),
      picture('right', art('cupboard-door'), at=[111, 10], scale=[0.22, 1]),
    ])) + rt.cases([rt.case(tap(63))]),

  // A radio on the shelf: each tap tunes to the next station, and past the last one it goes quiet.
  rt.item(11042, 'icon/radio@84', name='radio', components=[
    component('FunctionSprite', { planID: 1, ParticalGame: '#notes', ParticalPosition: '#notes point' }),
  ], parts=[
    node('notes point', at=[10, 70]),
    node('notes', [component('ParticleSystem', {
      sprites: ['sprite:icon/musical-note@30', 'sprite:icon/musical-notes@30'],
      rate: 1.6, speed: [0.4, 0.6], direction: 75, spread: 30, lifetime: [1.4, 1.8], endSize: 0.7, fade: 0.4,
    })]),
  ]) + rt.cases([rt.case(steppingMusic, sound=['home/radio-1', 'home/radio-2', 'home/radio-3'])]),

  // The wall clock shows the time of day; tapped, it ticks and chimes.
  rt.furniture(11043, art('clock-face'), name='wall-clock', components=[component('BellFunction', { Hour: '#hour', Minute: '#minute' })],
    parts=[picture('hour', art('clock-hour'), at=[0, 46]), picture('minute', art('clock-minute'), at=[0, 46])])
  + rt.cases([rt.case(soundOnce, sound='home/clock')]),

  curtains(11044, 'pink'),
  curtains(11045, 'coral'),

  // The front door: a touch opens it onto the garden, the next shuts it.
  rt.furniture(11046, art('door-frame'), touch=false, name='front-door',
    components=[component('SongBingMenFunction', { goDoor: '#leaf' })],
    parts=[picture('leaf', art('door-leaf'), at=[-74, 0], components=[
      touchBox([0, 0, 148, 324]),
      rt.animator([
        rt.state('shut', 0, { '': { scale: [[1, 1]] } }),
        rt.state('1', 0.45, { '': { scale: [[1, 1], [0.14, 1]] } }),
        rt.state('0', 0.45, { '': { scale: [[0.14, 1], [1, 1]] } }),
      ]),
    ]) { layer: 'Drag' }]),

  // The bathroom's mirror cabinet: a touch swings the mirror open, the next shuts it.
  rt.furniture(11047, art('mirror-cabinet'), touch=false, name='mirror-cabinet',
    front=node('glass', [
      touchBox([-66, 0, 66, 152]),
      component('FunctionGlass', { Ani: '#mask' }),
      rt.animator([
        rt.state('shut', 0, { pane: { scale: [[1, 1]] } }),
        rt.state('0', 0.4, { pane: { scale: [[1, 1], [-0.2, 1]] } }),
        rt.state('1', 0.4, { pane: { scale: [[-0.2, 1], [1, 1]] } }),
      ]),
    ], [picture('pane', art('mirror-pane'), at=[-59, 7])], layer='Drag')),

  // An instant camera: a tap prints a photo, which drops out in front of it.
  rt.item(11048, 'home/devices/instant-camera', name='instant-camera') + rt.cases([rt.case(instantCamera)]),
  rt.item(3290, art('photo-1'), name='photo'),
  rt.pictures({
    '拍立得照片1': art('photo-1'),
    '拍立得照片2': art('photo-2'),
    '拍立得照片3': art('photo-3'),
    '拍立得照片4': art('photo-4'),
    '拍立得照片5': art('photo-5'),
  }),
  rt.clips({ '照相机点击的快门音效': 'home/shutter' }),
]
