// What lies about the home, to be picked up: toys, clothes, books, food and the bathroom's odds and ends.
// Ids: 11100-11199.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);

// A tap plays the instrument's tune, with notes flying up for as long as it plays (a short piece or a long one).
local notes = [
  rt.node('notes point', at=[0, 60]),
  rt.node('notes', [rt.component('ParticleSystem', {
    sprites: ['sprite:icon/musical-note@30', 'sprite:icon/musical-notes@30'],
    rate: 3, speed: [0.5, 0.8], direction: 80, spread: 40, lifetime: [1.2, 1.6], endSize: 0.7, fade: 0.4,
  })]),
];
local instrument(id, name, size, tune, long=false) = rt.item(id, 'icon/' + name + '@' + size, components=[
  rt.component('FunctionSprite', { ParticalGame: '#notes', ParticalPosition: '#notes point' }),
], parts=notes) + rt.cases([rt.case(if long then 1108 else 1020, sound='home/' + tune)]);

[
  // Bedroom
  icon(11100, 'luggage', 76),
  icon(11101, 'womans-hat', 70),
  icon(11102, 'dress', 90),
  icon(11103, 't-shirt', 84),
  icon(11104, 'running-shoe', 64),
  icon(11105, 'socks', 60),
  icon(11106, 'billed-cap', 62),
  // The lamp comes on with the room (its case has a parameter so that it is set up); a tap puts it out, the next
  // lights it again. Its light shines by itself, after dark as well.
  rt.item(11107, 'home/bedside-lamp', components=[rt.component('FunctionSprite', { AllChildGame: ['#light'] })],
    parts=[rt.picture('light', 'home/lamp-light', at=[0, 62]) { layer: 'Glow' }]) + rt.cases([rt.case(1055, parameter=1)]),
  // Tapped, the alarm clock goes off; the telephone rings.
  icon(11108, 'alarm-clock', 60) + rt.cases([rt.case(107, sound='home/alarm-clock')]),
  // Tapped, the toy dinosaur nods and calls.
  rt.item(11109, 'icon/sauropod@88', components=[
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [5, -4, 2.5, -1, 0], speed: 50 }),
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('home/toys/sauropod-call'), touchType: 'Up' }),
  ]),
  // A tap shuts the book, the next opens it.
  icon(11110, 'open-book', 66) + rt.cases([rt.case(153, sound='home/book', parameter=11145)]),
  // Tapped, the toy robot rocks and bleeps.
  rt.item(11111, 'icon/robot@68', components=[
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [-10, 8, -5, 3, 0], speed: 110 }),
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('home/toys/robot-bleep'), touchType: 'Up' }),
  ]),
  icon(11112, 'rocket', 72),
  icon(11113, 'locomotive', 84),
  icon(11114, 'puzzle-piece', 60),
  instrument(11115, 'drum', 74, 'drum'),
  icon(11116, 'soccer-ball', 62),

  // Living room
  icon(11117, 'globe-showing-europe-africa', 70),
  icon(11118, 'trophy', 70),
  // Tapped, the doll opens into two smaller dolls.
  icon(11119, 'nesting-dolls', 70) + rt.cases([rt.case(1087, parameter=[11146, 11146])]),
  icon(11120, 'books', 68),
  icon(11121, 'sailboat', 68),
  icon(11122, 'game-die', 60),
  // A blank page rubbed on the palette is painted.
  icon(11123, 'artist-palette', 66) + rt.cases([rt.case(4107)]),
  // Held by a character, the guitar plays its tune until it is put down.
  icon(11124, 'guitar', 104) + rt.cases([rt.case(1051, sound='home/guitar')]),
  icon(11125, 'popcorn', 66, 'food'),
  icon(11126, 'cookie', 60, 'food'),
  instrument(11127, 'violin', 74, 'violin', long=true),
  icon(11128, 'wrapped-gift', 62),
  icon(11129, 'telephone', 64) + rt.cases([rt.case(107, sound='home/telephone')]),
  icon(11130, 'video-game', 64),
  icon(11131, 'headphone', 62),
  icon(11132, 'yarn', 60),
  icon(11133, 'bone', 60, 'food'),  // for the puppy

  // Kitchen
  icon(11134, 'banana', 62, 'food'),
  icon(11135, 'pancakes', 70, 'food'),
  icon(11136, 'broom', 100),

  // Bathroom
  icon(11137, 'lotion-bottle', 64),
  icon(11138, 'scarf', 62),
  icon(11139, 'toothbrush', 60),
  icon(11140, 'roll-of-paper', 60),
  icon(11141, 'duck', 68),
  icon(11142, 'spiral-shell', 60),
  // Tapped, the soap blows bubbles.
  rt.item(11143, 'icon/soap@60', components=[rt.component('FunctionSprite', { Effect: '#bubbles' })],
    parts=[rt.node('bubbles', at=[0, 40])]) + rt.cases([rt.case(1116)]),
  icon(11144, 'thong-sandal', 60),
  rt.item(11145, 'icon/closed-book@62', name='shut-book') + rt.cases([rt.case(153, sound='home/book', parameter=11110)]),
  rt.item(11146, 'home/toys/little-nesting-doll', name='little-nesting-doll'),
  rt.item(11147, 'icon/page-facing-up@58', name='blank-page') + rt.cases([rt.case(5106, parameter=11148)]),
  rt.item(11148, 'home/painted-page', name='painted-page'),
]
