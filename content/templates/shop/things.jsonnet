// What the shop sells, to be picked up: fruit and vegetables, ice cream, groceries, bread and cakes, sweets and toys.
// Ids: 13100-13199.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);
local notes = [
  rt.node('notes point', at=[0, 70]),
  rt.node('notes', [rt.component('ParticleSystem', {
    sprites: ['sprite:icon/musical-note@30', 'sprite:icon/musical-notes@30'],
    rate: 3, speed: [0.5, 0.8], direction: 80, spread: 40, lifetime: [1.2, 1.6], endSize: 0.7, fade: 0.4,
  })]),
];
// Instruments that play a tune when tapped, with notes flying up for as long as they play.
local instrument(id, name, size, tune, long=false) = rt.item(id, 'icon/' + name + '@' + size, components=[
  rt.component('FunctionSprite', { ParticalGame: '#notes', ParticalPosition: '#notes point' }),
], parts=notes) + rt.cases([rt.case(if long then 1108 else 1020, sound=tune)]);

[
  // Fresh food
  icon(13100, 'green-apple', 60, 'food'),
  icon(13101, 'pear', 62, 'food'),
  icon(13102, 'peach', 60, 'food'),
  icon(13103, 'tangerine', 60, 'food'),
  icon(13104, 'mango', 62, 'food'),
  icon(13105, 'kiwi-fruit', 60, 'food'),
  icon(13106, 'melon', 66, 'food'),
  icon(13107, 'avocado', 60, 'food'),
  icon(13108, 'cherries', 60, 'food'),
  icon(13109, 'blueberries', 60, 'food'),
  icon(13110, 'coconut', 62, 'food'),
  icon(13111, 'leafy-green', 64, 'food'),
  icon(13112, 'garlic', 60, 'food'),
  icon(13113, 'lime', 60, 'food'),
  icon(13114, 'pea-pod', 62, 'food'),
  icon(13115, 'chestnut', 60, 'food'),
  icon(13116, 'ice-cream', 66, 'food'),
  icon(13117, 'shaved-ice', 64, 'food'),

  // Aisles
  icon(13118, 'bento-box', 64, 'food'),
  icon(13119, 'rice-ball', 60, 'food'),
  icon(13120, 'peanuts', 60, 'food'),
  icon(13121, 'cooked-rice', 64, 'food'),
  icon(13122, 'teacup-without-handle', 60, 'drink'),
  icon(13123, 'hot-beverage', 62, 'drink'),
  // The crown has a gift bag of its own, and the keyboard is wrapped in gold.
  icon(13124, 'crown', 64) + rt.cases([rt.case(1044, parameter=13200)]),
  // Picked up, the wand leans over as if to cast a spell; tapped, it twinkles.
  icon(13125, 'magic-wand', 66) + rt.cases([rt.case(1023), rt.case(2001, parameter=30)]),
  icon(13126, 'ribbon', 62),
  icon(13127, 'yo-yo', 60),
  icon(13128, 'joystick', 60),
  icon(13129, 'crayon', 60),
  // Tapped, the maracas shake.
  icon(13130, 'maracas', 66) + rt.cases([rt.case(1052, sound='shop/maracas')]),
  instrument(13131, 'trumpet', 72, 'shop/trumpet'),
  instrument(13132, 'accordion', 70, 'shop/accordion', long=true),
  icon(13133, 'basketball', 62),
  icon(13134, 'volleyball', 62),
  icon(13135, 'baseball', 60),
  icon(13136, 'tennis', 60),
  // Tapped, the kite flies up; tapped again, it comes down.
  rt.item(13137, 'icon/kite@84', components=[rt.component('FunctionSprite', { MovePosition: 3.8 })])
  + rt.cases([rt.case(1064, parameter=1.5)]),
  icon(13138, 'roller-skate', 66),
  icon(13139, 'party-popper', 62),
  icon(13140, 'confetti-ball', 62),
  icon(13141, 'sunglasses', 62),
  icon(13142, 'skateboard', 96),
  icon(13143, 'kick-scooter', 104),

  // Bakery and checkout
  icon(13144, 'bagel', 62, 'food'),
  icon(13145, 'pretzel', 64, 'food'),
  icon(13146, 'flatbread', 66, 'food'),
  icon(13147, 'moon-cake', 60, 'food'),
  icon(13148, 'fortune-cookie', 60, 'food'),
  icon(13149, 'candy', 60, 'food'),
  icon(13150, 'chocolate-bar', 62, 'food'),
  icon(13151, 'dango', 64, 'food'),
  icon(13152, 'coin', 60) + rt.cases([rt.case(1007, sound='shop/coin')]),
  icon(13153, 'receipt', 60),
  icon(13154, 'label', 60),

  // Gifts
  icon(13155, 'flying-disc', 64),
  // The bag and the umbrella hang on the rack.
  icon(13156, 'backpack', 72) + rt.cases([rt.case(5009)]),
  // Tapped, the umbrella springs open; tapped again, it folds shut.
  icon(13157, 'closed-umbrella', 92) + rt.cases([rt.case(5009), rt.case(139, sound='shop/umbrella', parameter=13164)]),
  icon(13164, 'umbrella', 92) + rt.cases([rt.case(5009), rt.case(139, sound='shop/umbrella', parameter=13157)]),
  icon(13158, 'musical-keyboard', 84) + rt.cases([rt.case(1071, parameter=13201)]),
  icon(13159, 'star', 62),
  // Tapped, the bell on the counter rings and bounces.
  local bell = 'icon/bellhop-bell@58';
  rt.item(13166, bell, name='counter-bell', components=[rt.component('FunctionSprite', { Effect: '#ring' })], parts=[
    rt.node('ring', [rt.skeleton([rt.slot('bell', bell, at=[0, 26])], [
      rt.animation('ring', 1, { bell: { times: [0, 0.1, 0.25, 0.4, 0.55, 1], scale: [[1, 1], [1.12, 0.86], [0.95, 1.08], [1.04, 0.96], [1, 1], [1, 1]], turn: [0, 6, -5, 3, 0, 0] } }),
    ])], active=false),
  ]) + rt.cases([rt.case(1032, sound='shop/bell')]),
  // A tap flashes the camera's lamp with a click of the shutter.
  rt.item(13165, 'icon/camera-with-flash@70', name='flash-camera', components=[
    rt.component('FunctionSprite', { AllChildGame: ['#flash'] }),
  ], parts=[rt.picture('flash', 'fx/glow', at=[14, 52], scale=0.9, active=false)]) + rt.cases([rt.case(1021)]),
]
