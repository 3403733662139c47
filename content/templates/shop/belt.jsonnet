// The gift belt by the shop's back wall: a tap on its button wraps a gift and sends the box riding round the belt
// until a tap opens it; after three gifts the belt sleeps until the next visit. The screen on the wall above asks
// for the box to be tapped, and then plays its own little loop. Also the three boxes that the gifts come in (the
// ids that the game knows them by), the toys and treats that only gifts hold, and the table of gifts.
// Ids: 13470-13479.
local rt = import 'lib/rt.libsonnet';
local c = rt.color;
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'shop/belt/' + name;
local pi = 3.141592653589793;

local belt = 13470;
local basket = 10104, sweetDish = 13301;

// Where things ride, from the belt's foot: the top of the band, and how far along it they go. A box that has ridden
// wholly into the present over the right-hand end comes out again from the one over the left-hand end.
local bandTop = 150;
local rideEnd = 95;

// The films on the screen, 196 by 116 like its glass.
local filmWidth = 196, filmHeight = 116;
local glass = [
  '<rect width="196" height="116" rx="10" fill="#6bb8f5"/>',
  '<path d="M0 86h196v20q0 10 -10 10h-176q-10 0 -10 -10Z" fill="#8f859d"/>',
  '<path d="M0 86h196v6h-196Z" fill="#b3abbd"/>',
];
local star(x, y, r, opacity) =
  '<path transform="translate(' + x + ' ' + y + ') scale(' + r + ')" d="M0 -1l0.29 0.6l0.66 0.1l-0.48 0.46l0.12 0.66l-0.59 -0.31l-0.59 0.31l0.12 -0.66l-0.48 -0.46l0.66 -0.1Z" fill="#ffc94d" opacity="' + opacity + '"/>';
local ease(t) = 1 - (1 - t) * (1 - t);
local clamp(t) = std.max(0, std.min(1, t));

// "Tap the box": a present rides in, a finger taps it, its lid flies off and a teddy bear comes up out of it
// among stars.
local present(x, squash, lidUp, lidTurn, lidOpacity) =
  local top = 86 - 40 * squash;
  [
    '<g transform="translate(' + x + ' 86) scale(' + (2 - squash) + ' ' + squash + ')">',
    '<rect x="-28" y="-40" width="56" height="40" rx="6" fill="#ff7a6b"/>',
    '<rect x="-28" y="-40" width="56" height="8" fill="#d96a62"/>',
    '<rect x="-6" y="-40" width="12" height="40" fill="#ffc94d"/>',
    '</g>',
    '<g opacity="' + lidOpacity + '" transform="translate(' + x + ' ' + (top - lidUp) + ') rotate(' + lidTurn + ')">',
    '<path d="M-4 -10c-9 -13 -22 -11 -19 -3c2 5 10 5 19 3ZM4 -10c9 -13 22 -11 19 -3c-2 5 -10 5 -19 3Z" fill="#ffc94d"/>',
    '<rect x="-32" y="-12" width="64" height="14" rx="6" fill="#ff9c90"/>',
    '<rect x="-6" y="-12" width="12" height="14" fill="#ffc94d"/>',
    '<circle cx="0" cy="-11" r="4.5" fill="#e6b445"/>',
    '</g>',
  ];
local prompt(t) =
  local x = -30 + 128 * ease(clamp(t / 0.8));
  local press = clamp((t - 0.9) / 0.25) - clamp((t - 1.2) / 0.2);
  local opened = clamp((t - 1.4) / 0.6);
  local finger = clamp((t - 0.55) / 0.25) * (1 - clamp((t - 1.5) / 0.3));
  local fingerY = 34 + 10 * press - 30 * clamp((t - 1.3) / 0.4);
  local rise = ease(clamp((t - 1.5) / 0.6));
  glass
  + (if rise > 0 then [rt.use('icon/teddy-bear@50', x, 80 - 34 * rise, scale=0.5 + 0.5 * rise)] else [])
  + present(x, 1 - 0.1 * press, 70 * ease(opened), -40 * opened, 1 - clamp((t - 1.8) / 0.3))
  + [
    star(x + 80 * std.cos(a * pi / 180) * ease(opened), 40 - 34 * std.sin(a * pi / 180) * ease(opened), 8, if opened > 0 then 1 - 0.3 * opened else 0)
    for a in [10, 60, 120, 170]
  ]
  + (if finger > 0 then [rt.use('icon/backhand-index-pointing-down@40', x + 10, fingerY, opacity=finger)] else []);

// The loop: three presents bob in turn on a little belt under twinkling stars. It runs round in two seconds.
local loopSeconds = 2;
local loopFilm(t) =
  local turn = t / loopSeconds;
  local hop(i) = std.max(0, std.sin(2 * pi * (turn - i / 3))) * 16;
  glass
  + [star(30 + 68 * i, 22 + 8 * (i % 2), 6, 0.3 + 0.7 * std.abs(std.sin(pi * (turn + i / 3)))) for i in [0, 1, 2]]
  + [rt.use('icon/wrapped-gift@44', 40 + 58 * i, 86 - hop(i), turn=6 * std.sin(2 * pi * (turn - i / 3))) for i in [0, 1, 2]];

local films = [
  rt.asset('video', 'shop/belt/prompt', rt.video(filmWidth, filmHeight, 3, prompt, fps=12).fields),
  rt.asset('video', 'shop/belt/loop', rt.video(filmWidth, filmHeight, loopSeconds, loopFilm, fps=12).fields),
  rt.resource('Picture/点击领取礼物', 'video:shop/belt/prompt'),
  rt.resource('Picture/循环1', 'video:shop/belt/loop'),
];

// A part of the belt that hears the finger by itself, and answers with a sound.
local tapped(name, area, sound) = {
  part: node(name, [rt.box(area), component('ObjectStateComponent')]),
  sound: [component('BoOnceAudio', { ado: '#', goTouch: '#' + name, clip: rt.sound('shop/belt/' + sound), touchType: 'Up' })],
};
local button = tapped('beltOpen', [-44, -44, 44, 44], 'button');
local screen = tapped('touchVideo', [-100, -60, 100, 60], 'screen');

local buttonAt = [0, 68], signAt = [-80, 74], screenAt = [0, 400];

local giftBelt = rt.furniture(belt, art('belt'), name='gift-belt', touch=false, size=10, front=art('ends'),
  surfaces=[
    // What is let go on the band rides; the riders stand on its line.
    node('content', [
      rt.box([-118, -24, 118, 40]),
      component('PlatformComponent', { isLine: true, linePos: 0.24 }),
    ], at=[0, bandTop], layer='Platform'),
  ],
  parts=[
    picture('screen frame', art('screen'), at=screenAt),
    picture('video', art('screen-idle'), at=[screenAt[0], screenAt[1] + 8], components=[
      component('VideoPlayer', { clip: 'video:shop/belt/loop', loop: true }),
    ]) { layer: 'Glow' },
    screen.part { position: [screenAt[0] / 100, (screenAt[1] + 8) / 100, 0] },
    picture('orderOpen', art('sign-open'), at=signAt) { layer: 'Glow' },
    picture('orderClose', art('sign-closed'), at=signAt, active=false),
    picture('beltClose', art('cover'), at=buttonAt, active=false),
    button.part {
      position: [buttonAt[0] / 100, buttonAt[1] / 100, 0],
      components+: [rt.animator([
        rt.state('rest', 0, { face: { scale: [1], move: [[0, 0]] } }),
        rt.state('1', 0.15, { face: { scale: [1, 0.88], move: [[0, 0], [0, -4]] } }),
        rt.state('0', 0.25, { face: { scale: [0.88, 1.06, 1], move: [[0, -4], [0, 1], [0, 0]] } }),
      ])],
      // It is lit, and shines at night.
      children: [picture('face', art('button')) { layer: 'Glow' }],
    },
  ],
  components=[
    component('AudioSource'),
    component('BeltGift', {
      startX: -rideEnd / 100,
      endX: rideEnd / 100,
      // A box takes about eight seconds to ride round.
      speed: 0.005,
      height: 0.16,
    }),
  ] + button.sound + screen.sound);

// The boxes hold their gift on a hidden surface inside, until a tap opens them.
local box(id, picture, name) = rt.item(id, picture, name=name, components=[component('BeltGiftBox')], surfaces=[
  rt.surface('content', -20, 20, 10) { active: false },
]);

// Toys and treats that come only in gifts.
local toy(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);

// A gift: what holds it (0 for nothing but the box) and what is in it.
local gift(inside, things) = rt.row('GiftConfig', { unitA: inside, unitB: std.join('&', std.map(std.toString, things)) });

local teddyBear = 10211, lollipop = 12114, cookie = 11126, cupcake = 12116, doughnut = 12118, robot = 11111,
      rocket = 11112, duck = 11141, sailboat = 11121, puzzlePiece = 11114, crayon = 13129, drum = 11115,
      maracas = 13130, candy = 13149, chocolateBar = 13150, balloon = 12111, yoYo = 13127, flyingDisc = 13155,
      star = 13159, sauropod = 11109, locomotive = 11113, custard = 12121, shortcake = 12117, bubbles = 14112;

films + [
  giftBelt,

  box(3285, rt.recolor('shop/gift-box@64', {
    '#ff7a6b': c.pink,
    '#d96a62': rt.shade(c.pink),
    '#ff9c90': rt.mix(c.pink, c.white, 0.2),
    '#ffb2a8': rt.mix(c.pink, c.white, 0.45),
    '#ffc94d': c.teal,
    '#e6b445': rt.shade(c.teal),
  }), 'belt-gift-square'),
  box(3286, art('box-tall'), 'belt-gift-tall'),
  box(3287, art('box-round'), 'belt-gift-round'),

  toy(13471, 't-rex', 64),
  toy(13472, 'carousel-horse', 64),
  toy(13473, 'unicorn', 60),

  gift(0, [teddyBear, lollipop]),
  gift(0, [13471, sauropod]),
  gift(basket, [cookie, cupcake, doughnut]),
  gift(0, [13472]),
  gift(0, [robot, rocket]),
  gift(0, [duck, sailboat]),
  gift(0, [puzzlePiece, crayon]),
  gift(0, [drum, maracas]),
  gift(sweetDish, [candy, chocolateBar]),
  gift(0, [13473, balloon]),
  gift(0, [locomotive]),
  gift(basket, [custard, shortcake]),
  gift(0, [yoYo, flyingDisc]),
  gift(0, [bubbles, star]),
]
