// The garden's toys that answer a touch by themselves: a flowering bush that lets a butterfly out wherever it is
// tapped, a mole that ducks into its hill, a pinata hanging from the apple tree that bursts on the fifth knock, a tub
// of water lilies whose frog hops to the pad that is tapped, a bubble machine by the shed with the bubbles it blows,
// and a cuckoo clock on the shed. Ids 15400-15409.
local rt = import 'lib/rt.libsonnet';
local motion = import 'fx/motion.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'garden/touch/' + name;
local sound(name) = rt.sound('garden/touch/' + name);
local pi = 3.141592653589793;

// One sound for one touch object, from the unit's own source.
local tapSound(name, touch='#drag') =
  component('BoOnceAudio', { ado: '#', goTouch: touch, clip: sound(name), touchType: 'Up' });

// A tapped bubble shivers and bursts into droplets. Its last key shows it whole again, in the frame in which it
// leaves the room, so that the next bubble the machine blows comes out whole.
local popAnimation =
  local drops = 6;
  rt.animation('pop', 0.4, {
    bubble: { times: [0, 0.06, 0.12, 0.14, 0.4], scale: [1, 1.12, 1.3, 1.3, 1], alpha: [1, 1, 0, 0, 1] },
    ring: { times: [0.1, 0.35], ease: 'outQuad', scale: [0.3, 1], alpha: [0.9, 0] },
  } + {
    ['drop' + i]: {
      local angle = 90 + 360 * i / drops,
      times: [0, 0.1, 0.36],
      ease: 'outQuad',
      move: [[0, 0], [0, 0], [70 * std.cos(angle * pi / 180), 70 * std.sin(angle * pi / 180)]],
      alpha: [0, 1, 0],
      turn: [angle - 90, angle - 90, angle - 90],
    }
    for i in std.range(0, drops - 1)
  });
local bubbleArea = [-42, 0, 42, 84];

// A butterfly that flutters up from the finger, beating its wings, and away.
local flight = rt.animation('fly', 1.8, {
  wings: [
    {
      times: [0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.05, 1.2, 1.35, 1.5, 1.65, 1.8],
      ease: 'linear',
      scale: [[0.3, 0.3], [1, 1], [0.35, 1], [1, 1], [0.35, 1], [1, 1], [0.35, 1], [1, 1], [0.35, 1], [1, 1], [0.35, 1], [1, 1], [0.8, 0.8]],
    },
    { times: [0, 1.4, 1.8], alpha: [1, 1, 0] },
  ],
  body: { times: [0, 0.6, 1.2, 1.8], move: [[0, 0], [50, 80], [10, 170], [80, 260]] },
});

// The mole sinks into its hole, waits there and bobs up again.
local duck = rt.animation('duck', 1.5, {
  mole: { times: [0, 0.12, 1.1, 1.3, 1.4, 1.5], ease: 'outQuad', scale: [[1, 1], [1.15, 0.12], [1.15, 0.12], [0.9, 1.15], [1.05, 0.95], [1, 1]] },
});

// Sweets and paper shoot out of the broken pinata and tumble down to the grass.
local burst =
  local things = ['icon/candy@40', 'icon/lollipop@40', 'icon/chocolate-bar@36', 'fx/star', 'icon/candy@40', 'icon/lollipop@40'];
  local papers = [rt.color.coral, rt.color.teal, rt.color.grape, rt.color.sun, rt.color.pink, rt.color.leaf];
  local paper(color) = rt.recolor('fx/confetti', { '#ff7a6b': color, '#ff9a8e': rt.mix(color, rt.color.white, 0.3) });
  local arc(i, count, reach, height) =
    local lean = -1 + 2 * i / (count - 1);
    motion.sampled(1.3, function(t) {
      move: [reach * lean * t, height * t * 1.8 - 300 * t * t - 40 * t],
      turn: 300 * lean * t,
      alpha: if t < 0.8 then 1 else std.max(0, 1 - (t - 0.8) / 0.2),
    });
  {
    slots: [rt.slot('thing' + i, rt.centered(things[i])) for i in std.range(0, std.length(things) - 1)]
           + [rt.slot('paper' + i, paper(papers[i])) for i in std.range(0, std.length(papers) - 1)],
    animation: rt.animation('burst', 1.3, {
      ['thing' + i]: arc(i, std.length(things), 150, 140)
      for i in std.range(0, std.length(things) - 1)
    } + {
      ['paper' + i]: arc(i + 0.5, std.length(papers) + 1, 200, 220)
      for i in std.range(0, std.length(papers) - 1)
    }),
  };

// The cuckoo clock's bird: in behind its door, or out on its perch, in world units from the clock's middle.
local birdIn = 0.01, birdOut = -0.09;

// The lily pads of the tub, each with the place where the frog sits on it and a touch area of its own.
local pad(side, x) = [
  picture(side + ' pad', art('lily-pad'), at=[x, 80], children=[node('seat', at=[0, -2])]),
  node(side + ' pad touch', [rt.box([x - 50, 62, x + 50, 140]), component('ObjectStateComponent')], layer='Drag'),
];
local hopTo(side) = [
  component('BoOncePos', { goTarget: '#frog', goTouch: '#' + side + ' pad touch', effectPosTarget: '#' + side + ' pad/seat' }),
  component('BoOnceEffect', { goTouch: '#' + side + ' pad touch', effectName: rt.effectId(1016), effectPosTarget: '#' + side + ' pad/seat' }),
  tapSound('ribbit', '#' + side + ' pad touch'),
];

[
  // A butterfly flies up from wherever the bush is tapped.
  rt.furniture(15400, art('bush'), name='butterfly-bush',
    components=[component('AudioSource'), tapSound('flutter'), component('BoCloneSke', { ske: '#butterfly', skeName: 'fly', goTouch: '#drag' })],
    parts=[node('butterfly', [rt.skeleton(
      [rt.slot('wings', rt.centered('icon/butterfly@48'), bone='body')],
      [flight],
      bones=[rt.bone('body')],
    )], active=false)]),

  // Tap the mole and it ducks into its hill; while it is down it cannot be tapped.
  rt.furniture(15401, art('mole-hill'), name='mole-hill',
    components=[
      component('AudioSource'),
      tapSound('bonk', '#mole touch'),
      component('BoOnceSke', { ske: '#mole', goTouch: '#mole touch', skeName: 'duck', loop: false }),
      component('BoOnceAnimRelation', { goTouch: '#mole touch', enable: true, durationTime: 1.3, goClliders: ['#mole touch'] }),
    ],
    parts=[
      node('mole', [rt.skeleton([rt.slot('mole', art('mole'), at=[0, 30])], [duck])]),
      node('mole touch', [rt.box([-42, 30, 42, 126]), component('ObjectStateComponent')], layer='Drag'),
    ],
    front=picture('front', art('mole-hill-front'))),

  // Every knock swings it; the fifth breaks it open and the sweets fly out.
  rt.furniture(15402, art('pinata-knot'), name='pinata', touch=[-70, -190, 70, 0],
    components=[
      component('AudioSource'),
      tapSound('thump'),
      component('BoSwing', { trans: '#pinata', goTouch: '#drag', touchType: 'Up', arrRotateZ: [16, -12, 8, -4, 0], speed: 110 }),
      component('BoCountAnimRelation', { goTouch: '#drag', enable: false, goClliders: ['#pinata/body'], count: 5 }),
      component('BoCountAnimRelation', { goTouch: '#drag', enable: true, goClliders: ['#pinata/torn', '#pinata/burst'], count: 5 }),
      component('BoOnceSke', { ske: '#pinata/burst', goTouch: '#drag', skeName: 'burst', loop: false }),
      component('BoAddOnceSke'),
    ],
    parts=[node('pinata', children=[
      picture('body', art('pinata')),
      picture('torn', art('pinata-torn'), active=false),
      node('burst', [rt.skeleton(burst.slots, [burst.animation])], at=[0, -118], active=false),
    ])]),

  // The frog hops onto the lily pad that is tapped, with a splash.
  rt.furniture(15403, art('lily-tub'), name='lily-tub',
    components=[component('AudioSource')] + hopTo('left') + hopTo('right'),
    parts=pad('left', -58) + pad('right', 58) + [picture('frog', 'icon/frog@56', at=[-58, 76])]),

  // A tap blows a big soap bubble out of its top; the first three float side by side there (the surface's stay
  // points), and later ones wait in the middle.
  rt.furniture(15404, art('bubble-machine'), [rt.surface('top', -34, 34, 152)], name='bubble-machine',
    components=[
      component('AudioSource'),
      tapSound('blow'),
      component('BoCreate', { goTouch: '#drag', assetId: rt.id('soap-bubble'), parent: '#Platform/top', transPos: '#out', durationTime: 0.3 }),
      component('FunctionSprite', { AllChildGame: ['#@spot' + i for i in [0, 1, 2]] }),
    ],
    parts=[node('out', at=[0, 152])] + [node('spot' + i, at=[[0, 160], [-62, 140], [62, 140]][i], key=true) for i in [0, 1, 2]])
  + rt.cases([rt.case(4098)]),

  // A tap pops it.
  rt.unit(15405, 'soap-bubble', [
    component('AudioSource'),
    tapSound('pop'),
    component('BoOnceSke', { ske: '#pop', goTouch: '#drag', skeName: 'pop', loop: false }),
    component('BoPlayOnceSkeRemove', { skeName: 'pop', maxCount: 1 }),
  ], [
    // The skeleton draws the bubble; the unit's own picture stays for the drawer and the drag's measures.
    picture('sprite', art('bubble'), key=true, fields={ enabled: false }),
    node('pop', [rt.skeleton(
      [rt.slot('ring', rt.centered('fx/ring'), at=[0, 42], scale=0.8)]
      + [rt.slot('drop' + i, rt.centered('fx/drop'), at=[0, 42]) for i in std.range(0, 5)]
      + [rt.slot('bubble', art('bubble'))],
      [popAnimation],
    )]),
  ], size=1, touch=bubbleArea, movable=true),

  // A tap opens its little door and the cuckoo comes out onto its perch; then a tap on the bird makes it call.
  rt.furniture(15406, art('cuckoo-clock'), name='cuckoo-clock',
    components=[
      component('AudioSource'),
      tapSound('clock-door'),
      component('BoChangeSprite', { spOpen: rt.sprite(art('cuckoo-door-open')), spClose: rt.sprite(art('cuckoo-door')), sprTarget: '#door', goTouch: '#drag' }),
      component('BoMove', { goTarget: '#bird', goTouch: '#drag', openMoveY: birdOut, closeMoveY: birdIn, openDurationTime: 0.3, closeDurationTime: 0.2 }),
      component('BoAnimRelation', { goTouch: '#drag', openDurationTime: 0.3, closeDurationTime: 0, goClliders: ['#bird touch'] }),
      tapSound('cuckoo', '#bird touch'),
      component('BoSwing', { trans: '#bird', goTouch: '#bird touch', touchType: 'Up', arrRotateZ: [14, -8, 6, 0], speed: 110 }),
    ],
    parts=[
      picture('bird', art('cuckoo-bird'), at=[0, 1]),
      picture('door', art('cuckoo-door'), at=[0, 16]),
      node('bird touch', [rt.box([-30, -16, 30, 44]), component('ObjectStateComponent')], layer='Drag'),
    ]),
]
