// The salon's magic and make-believe: a magician's hat that brings out a rabbit, a dove and a bouquet, one a tap; a
// magic wand that sparkles where it is tapped; a perfume bottle that puffs a cloud of scent; and a television on the
// wall that changes its film with every tap. Ids 14300-14309.
local rt = import 'lib/rt.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'salon/touch/' + name;
local sound(name) = rt.sound('salon/touch/' + name);
local pi = 3.141592653589793;

local tapSound(name) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound(name), touchType: 'Up' }),
];
local n(x) = std.toString(x);

// The two films of the television, each running round in a few seconds: a rabbit hopping over a sunny meadow, and
// sheep jumping a fence under the moon.
local filmWidth = 190, filmHeight = 106;
local meadowFilm(t) =
  local turn = t / 4;
  local hop = std.abs(std.sin(2 * pi * turn * 5));
  [
    '<rect width="190" height="106" rx="8" fill="#8fd0f7"/>',
    '<circle cx="160" cy="24" r="13" fill="#ffc94d"/>',
    '<ellipse cx="' + n(40 + 60 * turn) + '" cy="22" rx="18" ry="7" fill="#fffdf8"/>',
    '<path d="M0 80q48 -22 95 -6t95 -8v40h-190Z" fill="#7ccf6b"/>',
    '<path d="M0 94q60 -12 120 -2t70 -4v18h-190Z" fill="#73b668"/>',
  ]
  + ['<circle cx="' + n(f[0]) + '" cy="' + n(f[1]) + '" r="4" fill="' + f[2] + '"/>' for f in [[20, 92, '#ff9ec4'], [70, 86, '#fffdf8'], [130, 90, '#ff7a6b'], [172, 86, '#fffdf8']]]
  + [rt.use('icon/rabbit@40', -20 + 230 * turn, 50 - 30 * hop)];
local sheepFilm(t) =
  local turn = t / 3;
  local jump(share) = if share < 0.35 || share > 0.65 then 0 else std.sin(pi * (share - 0.35) / 0.3);
  local ewe(i) =
    local share = turn + i / 2 - std.floor(turn + i / 2);
    rt.use('icon/ewe@34', -30 + 240 * share, 52 - 34 * jump(share));
  [
    '<rect width="190" height="106" rx="8" fill="#43325a"/>',
    '<circle cx="32" cy="26" r="12" fill="#fff4e0"/>',
    '<circle cx="38" cy="22" r="10" fill="#43325a"/>',
  ]
  + ['<circle cx="' + n(s[0]) + '" cy="' + n(s[1]) + '" r="2.5" fill="#fff4e0" opacity="' + n(0.4 + 0.6 * std.abs(std.sin(2 * pi * (turn + s[0] / 190)))) + '"/>'
     for s in [[70, 16], [104, 30], [140, 12], [170, 36], [120, 50]]]
  + ['<path d="M0 90q95 -10 190 0v16h-190Z" fill="#73b668"/>']
  + [ewe(i) for i in [0, 1]]
  + ['<rect x="88" y="70" width="6" height="24" fill="#dba56b"/>', '<rect x="108" y="70" width="6" height="24" fill="#dba56b"/>',
     '<rect x="80" y="76" width="42" height="5" rx="2" fill="#c39368"/>', '<rect x="80" y="86" width="42" height="5" rx="2" fill="#c39368"/>'];

local films = {
  meadow: rt.asset('video', 'salon/touch/film-meadow', rt.video(filmWidth, filmHeight, 4, meadowFilm, fps=12).fields),
  sheep: rt.asset('video', 'salon/touch/film-sheep', rt.video(filmWidth, filmHeight, 3, sheepFilm, fps=12).fields),
};

// A puff of scent from the bottle's nozzle, with little hearts, that drifts up and thins away.
local scent =
  local pink = rt.recolor('fx/puff', { '#fffdf8': rt.color.pink, '#e6dfe6': rt.shade(rt.color.pink), '#ffffff': '#ffc4dc' });
  local puff(i) = {
    times: [0.08 * i, 0.08 * i + 0.3, 1.2],
    ease: 'outQuad',
    move: [[0, 0], [16 + 10 * i, 14 + 8 * i], [34 + 12 * i, 60 + 20 * i]],
    scale: [0.3, 0.8 + 0.15 * i, 1.2 + 0.15 * i],
    alpha: [0.9, 0.9, 0],
  };
  local heart(i) = {
    times: [0.2 + 0.15 * i, 0.4 + 0.15 * i, 1.2],
    move: [[0, 0], [10 + 14 * i, 20], [20 + 18 * i, 90 + 10 * i]],
    scale: [0.2, 1, 0.8],
    alpha: [0, 1, 0],
  };
  rt.skeleton(
    [rt.slot('puff' + i, rt.centered(pink)) for i in [0, 1, 2]]
    + [rt.slot('heart' + i, rt.centered('icon/pink-heart@24')) for i in [0, 1, 2]],
    [rt.animation('animation', 1.2, { ['puff' + i]: puff(i) for i in [0, 1, 2] } + { ['heart' + i]: heart(i) for i in [0, 1, 2] })],
  );

[
  films.meadow,
  films.sheep,

  // One tap brings out the rabbit, the next the dove, the third a bouquet; then the hat is empty. The rabbit sits in
  // the hat, and the other two stand on its brim, one each side (the surface's stay points).
  rt.furniture(14300, art('magic-hat'), movable=true, size=3, name='magic-hat',
    surfaces=[rt.platform('brim', [-34, 76, 34, 140], { isLine: true, linePos: 0.24 }, children=[node('out', at=[0, 100])])],
    parts=[node('spot' + i, at=[[0, 96], [50, 8], [-50, 8]][i], key=true) for i in [0, 1, 2]],
    components=tapSound('magic') + [
      component('BoCreateArr', {
        goTouch: '#drag',
        assetIdArr: [rt.id('magic-rabbit'), rt.id('magic-dove'), rt.id('magic-bouquet')],
        transPos: '#Platform/brim/out',
        durationTime: 0.4,
      }),
      component('BoOnceEffect', { goTouch: '#drag', effectName: rt.effectId(1002), effectPosTarget: '#Platform/brim/out' }),
      component('FunctionSprite', { AllChildGame: ['#@spot' + i for i in [0, 1, 2]] }),
    ])
  + rt.cases([rt.case(4098)]),
  rt.item(14301, 'icon/rabbit@64', name='magic-rabbit'),
  rt.item(14302, 'icon/dove@60', name='magic-dove'),
  rt.item(14303, 'icon/bouquet@60', name='magic-bouquet'),

  // Sparkles come wherever it is tapped.
  rt.item(14304, 'icon/magic-wand@64', name='salon-magic-wand', components=tapSound('wand') + [
    component('BoOnceCustomEffect', { goTouch: '#drag', effectName: rt.effectId(1002) }),
  ]),

  // A squeeze of the bulb, and a pink cloud of scent comes out, drifts up and is gone.
  rt.item(14305, art('perfume'), name='perfume', components=tapSound('spritz') + [
    component('BoOnceSke', { ske: '#scent', goTouch: '#drag', skeName: 'animation', loop: false }),
    component('BoPlayOnceSkeHide'),
  ], parts=[node('scent', [scent], at=[30, 102], active=false)]),

  // Each tap switches between its two films.
  rt.furniture(14306, art('wall-tv'), name='wall-tv', components=tapSound('channel') + [
    component('BoVedio', {
      goTouch: '#drag',
      video: '#screen',
      openLoop: true,
      closeLoop: true,
      openVideoClip: 'video:salon/touch/film-meadow',
      closeVideoClip: 'video:salon/touch/film-sheep',
    }),
  ], parts=[
    picture('screen', art('tv-screen'), at=[0, -2], components=[component('VideoPlayer', { playOnEnable: false, loop: true })])
    { layer: 'Glow' },
  ]),
]
