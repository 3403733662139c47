// The home's toys and small machines that answer a touch by themselves: a desk lamp, a jack-in-the-box, a wobbling
// penguin, a dolls' house, a face ball, a party popper, a toy car, a tumbling chick, and a video player with the
// cassette and the disc that it plays. Ids 11270-11289.
local rt = import 'lib/rt.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'home/toys/' + name;
local pi = 3.141592653589793;

// A click, a boing, a squeak: one sound a tap from the unit's own source.
local tapSound(name) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('home/toys/' + name), touchType: 'Up' }),
];

// The films in the player, each running round in a few seconds.
local filmWidth = 110, filmHeight = 78;
local fishFilm(t) =
  local turn = t / 3;
  local bubble(i) =
    local rise = (turn * 2 + i / 3) - std.floor(turn * 2 + i / 3);
    '<circle cx="' + (18 + 34 * i) + '" cy="' + (70 - 66 * rise) + '" r="' + (2.5 + 1.5 * i) + '" fill="#fffdf8" opacity="0.8"/>';
  [
    '<rect width="110" height="78" rx="10" fill="#6bb8f5"/>',
    '<path d="M0 64q14 -6 28 0t28 0t28 0t28 0v4q0 10 -10 10h-94q-10 0 -10 -10Z" fill="#ffc94d"/>',
    '<path d="M14 66q-4 -16 2 -26M94 66q6 -18 -2 -30" fill="none" stroke="#7ccf6b" stroke-width="5" stroke-linecap="round"/>',
  ]
  + [bubble(i) for i in [0, 1, 2]]
  + [rt.use('icon/tropical-fish@36', 8 + 64 * turn, 22 + 5 * std.sin(2 * pi * turn * 2))];
local rocketFilm(t) =
  local turn = t / 3;
  local star(i) =
    local x = [14, 40, 66, 92, 26, 80][i], y = [12, 30, 10, 36, 52, 58][i];
    '<circle cx="' + x + '" cy="' + y + '" r="2.5" fill="#fff4e0" opacity="' + (0.4 + 0.6 * std.abs(std.sin(2 * pi * (turn + i / 6)))) + '"/>';
  [
    '<rect width="110" height="78" rx="10" fill="#43325a"/>',
    '<circle cx="86" cy="20" r="10" fill="#ffc94d"/>',
    '<circle cx="82" cy="17" r="8" fill="#43325a"/>',
  ]
  + [star(i) for i in std.range(0, 5)]
  + ['<path d="M0 78v-10q27 -10 55 -4t55 -4v18Z" fill="#7ccf6b"/>']
  + [rt.use('icon/rocket@34', 38, 50 - 90 * turn + 40)];

local films = {
  fish: rt.asset('video', 'home/toys/film-fish', rt.video(filmWidth, filmHeight, 3, fishFilm, fps=12).fields),
  rocket: rt.asset('video', 'home/toys/film-rocket', rt.video(filmWidth, filmHeight, 3, rocketFilm, fps=12).fields),
};
local cassette = 11274, disc = 11275;

// The jack-in-the-box: the clown waits in the box; a tap lifts the lid and springs it out, and then it bobs until
// the next tap shuts it in again.
// The lid seen from the front: shut, it lies on the box; flung open on its back hinge, its inside stands up behind
// the clown.
local jackSlots = [
  rt.slot('inside', art('jack-lid-inside'), at=[0, 68], fields={ visible: false }),
  rt.slot('spring', art('jack-spring'), at=[0, 12]),
  rt.slot('clown', 'icon/clown-face@52', at=[0, 20]),
  rt.slot('box', art('jack-box')),
  rt.slot('lid', art('jack-lid'), at=[-44, 70]),
];
local jackAnimations = [
  rt.animation('open', 0.35, {
    lid: { visible: [0, 0] },
    inside: { visible: [1, 1, 1], scale: [[1, 0.1], [1, 1.12], [1, 1]] },
    spring: { scale: [[1, 1], [1, 1.5], [1, 1.2]] },
    clown: { move: [[0, 0], [0, 82], [0, 64]] },
  }),
  rt.animation('bob', 1.2, {
    lid: { visible: [0, 0] },
    inside: { visible: [1, 1, 1], scale: [[1, 1], [1, 1.04], [1, 1]] },
    spring: { scale: [[1, 1.2], [1, 1.3], [1, 1.2], [1, 1.26], [1, 1.2]] },
    clown: { move: [[0, 64], [0, 70], [0, 64], [0, 68], [0, 64]], turn: [0, 8, 0, -8, 0] },
  }),
  rt.animation('shut', 0.3, {
    lid: { visible: [0, 1], times: [0, 0.29] },
    inside: { visible: [1, 0], times: [0, 0.29], scale: [[1, 1], [1, 0.1]] },
    spring: { scale: [[1, 1.2], [1, 1]] },
    clown: { move: [[0, 64], [0, 0]] },
  }),
];

[
  films.fish,
  films.rocket,

  // A tap switches it on, and its light falls on what stands below; the next switches it off.
  rt.item(11270, art('desk-lamp'), name='desk-lamp', components=[
    component('BoChangeSprite', {
      spOpen: rt.sprite(art('desk-lamp-lit')),
      spClose: rt.sprite(art('desk-lamp')),
      sprTarget: '#sprite',
      goTouch: '#drag',
    }),
    component('BoSpriteColor', { goTouch: '#drag', spr: ['#glow'], openColor: [1, 1, 1, 1], closeColor: [1, 1, 1, 0] }),
  ] + tapSound('lamp-click'), parts=[picture('glow', art('lamp-glow'), at=[30, 80]) { layer: 'Glow' }]),

  rt.item(11271, art('jack-box'), name='jack-in-the-box', components=[
    component('BoSke', { ske: '#jack', goTouch: '#drag', openSkeName: 'open', closeSkeName: 'shut' }),
    component('BoAddSke', { skeName: 'open', loop: false, AddSkeName: 'bob', AddLoop: true }),
    component('AudioSource'),
    component('BoAudio', { ado: '#', goTouch: '#drag', clipOpen: rt.sound('home/toys/jack-pop') }),
  ], parts=[node('jack', [rt.skeleton(jackSlots, jackAnimations)])]),

  // Tapped, it rocks on its round foot and settles.
  rt.item(11272, 'home/toys/wobbly-penguin', name='wobbly-penguin', components=[
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [16, -13, 9, -5, 2, 0], speed: 120 }),
  ] + tapSound('penguin-wobble')),

  // A little player with its lid opened up on the screen. Lay the cassette or the disc on it and tap it: the screen plays
  // that film. Without one a tap stops the screen.
  rt.furniture(11273, art('video-player') + '@88', [rt.surface('top', -35, 35, 82)], movable=true, size=3, name='video-player',
    components=[
      component('BoOnceVedio', { video: '#screen', goTouch: '#drag', loop: true }),
      component('BoCustomVedioClip', {
        clipId: [cassette, disc],
        clipArr: ['video:home/toys/film-fish', 'video:home/toys/film-rocket'],
        vedio: '#',
        platformComponent: '#Platform/top',
      }),
    ] + tapSound('cassette-in'),
    parts=[
      picture('screen', art('video-screen'), at=[0, 54], scale=0.55, components=[component('VideoPlayer', { playOnEnable: false, loop: true })])
      { layer: 'Glow' },
    ]),
  // A tap swings its door open, and a mouse looks out; the next shuts it in.
  rt.furniture(11276, art('dollhouse'), movable=true, size=3, name='dollhouse', components=[
    component('BoAnim', { anim: '#door', goTouch: '#drag' }),
    component('AnimationRelation', {
      relation: ['#mouse'], goTouch: '#drag', openDurationTime: 0.3, closeDurationTime: 0,
    }),
  ] + tapSound('door-creak'), parts=[
    picture('mouse', 'icon/mouse-face@40', at=[26, 8], active=false),
    picture('door', art('dollhouse-door'), at=[6, 6], components=[rt.animator([
      rt.state('shut', 0, { '': { scale: [[1, 1]] } }),
      rt.state('1', 0.4, { '': { scale: [[1, 1], [-0.9, 1]] } }),
      rt.state('0', 0.4, { '': { scale: [[-0.9, 1], [1, 1]] } }),
    ])]),
  ]),
  // Each tap turns it to another face, round and round.
  rt.item(11277, 'icon/grinning-face@64', name='face-ball', components=[
    component('BoSwichSprite', {
      sps: [rt.sprite('icon/' + face + '@64') for face in ['grinning-face', 'star-struck', 'face-with-tongue', 'sleeping-face']],
      sprTarget: '#sprite',
      goTouch: '#drag',
    }),
  ] + tapSound('face-ball')),

  // It pops a shower of sparkles three times, and then it is spent.
  rt.item(11278, 'icon/party-popper@60', name='sparkle-popper', components=[
    component('BoEffectByCount', { goTouch: '#drag', effectName: rt.effectId(1002), effectPosTarget: '#mouth', maxCount: 3 }),
  ] + tapSound('popper'), parts=[node('mouth', at=[18, 56])]),

  // A tap rolls it forward, the next rolls it back.
  rt.item(11279, 'icon/racing-car@72', name='toy-car', components=[
    component('BoMove', {
      goTarget: '#sprite', goTouch: '#drag', openMoveX: 0.4, closeMoveX: 0, openDurationTime: 0.5, closeDurationTime: 0.5,
    }),
  ] + tapSound('car-roll')),

  // Knocked, it tips far over and rocks back upright.
  rt.item(11280, 'home/toys/tumbling-chick', name='tumbling-chick', components=[
    component('BoSandbag', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', speed: 200 }),
  ] + tapSound('chick-peep')),

  rt.item(cassette, 'icon/videocassette@60', name='fish-cassette'),
  rt.item(disc, 'icon/dvd@56', name='rocket-disc'),
]
