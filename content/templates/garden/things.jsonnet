// What there is to find in the garden: leaves, stones and feathers, little animals, things for camping and playing
// outside, and food for the fire.
// Ids: 15100-15199.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing', rename=null) = rt.item(id, 'icon/' + name + '@' + size, kind=kind, name=rename);

// A little animal that answers a touch: it rocks on its feet, as far and as fast as it would, and makes its own sound.
local animal(id, name, size, angles, speed) = rt.item(id, 'icon/' + name + '@' + size, components=[
  rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: angles, speed: speed }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('garden/animals/' + name), touchType: 'Up' }),
]);

[
  // Found about the garden
  icon(15100, 'wood', 72),
  icon(15101, 'rock', 64),
  icon(15102, 'feather', 60),
  icon(15103, 'nest-with-eggs', 70),
  icon(15104, 'fallen-leaf', 60),
  icon(15105, 'maple-leaf', 60),
  icon(15106, 'four-leaf-clover', 60),
  icon(15107, 'brown-mushroom', 60, 'food'),
  // It floats in the pond, its leaves on the water.
  rt.item(15108, 'icon/lotus@66', parts=[rt.node('float', at=[0, 12])], components=[rt.component('BoPondFloat', { transPos: '#float' })]),

  // Little animals
  animal(15109, 'lady-beetle', 60, [10, -8, 5, 0], 160),
  animal(15110, 'butterfly', 64, [18, -16, 12, -8, 4, 0], 180),
  // Picked up, the snail hides in its shell; let down, it comes out again.
  icon(15111, 'snail', 64) + rt.cases([rt.case(2065, parameter=11142)]),
  animal(15112, 'honeybee', 60, [14, -14, 10, -10, 5, 0], 200),
  // Picked up, the caterpillar turns into a butterfly.
  icon(15113, 'bug', 62) + rt.cases([rt.case(2127, parameter=15110)]),
  animal(15114, 'baby-chick', 60, [12, -10, 6, 0], 150),
  animal(15115, 'hatching-chick', 60, [8, -8, 6, -4, 0], 160),
  animal(15116, 'frog', 64, [10, -6, 3, 0], 130),
  animal(15117, 'turtle', 70, [5, -3, 0], 50),
  animal(15118, 'bird', 64, [14, -10, 6, 0], 150),
  animal(15119, 'owl', 64, [8, -8, 0], 70),
  animal(15120, 'hedgehog', 66, [7, -5, 3, 0], 90),
  animal(15121, 'rabbit', 76, [10, -7, 4, 0], 120),

  // Camping and playing outside
  icon(15122, 'hiking-boot', 66),
  icon(15123, 'toolbox', 72),
  icon(15124, 'magnifying-glass-tilted-left', 62, rename='magnifying-glass'),
  icon(15125, 'compass', 60),
  icon(15126, 'flashlight', 66),
  icon(15127, 'red-paper-lantern', 64, rename='lantern'),
  icon(15128, 'telescope', 84),
  icon(15129, 'badminton', 72),
  icon(15130, 'ring-buoy', 70),
  icon(15131, 'ping-pong', 64),
  icon(15132, 'sheaf-of-rice', 74),

  // For the fire
  icon(15133, 'roasted-sweet-potato', 64, 'food'),
  icon(15134, 'meat-on-bone', 64, 'food'),
  icon(15135, 'oden', 72, 'food'),
  icon(15136, 'poultry-leg', 64, 'food'),

  // Tapped, the hen lays an egg.
  icon(15137, 'chicken', 74) + rt.cases([rt.case(1056)]),
  icon(1511, 'egg', 46, 'food', rename='laid-egg') + rt.cases([rt.case(5104)]),

  // Tapped, the bouquet comes apart into three tulips.
  icon(15138, 'bouquet', 72, rename='garden-bouquet') + rt.cases([rt.case(1036, sound='garden/pop', parameter=[10214, 3])]),

  // Letters let go on the post box are posted: each slips in at the slot, and the box gives a little gulp.
  local postBox = 'icon/postbox@104';
  rt.item(15139, postBox, name='post-box', components=[rt.component('FunctionSprite', { Effect: '#gulp' })], parts=[
    rt.node('gulp', [rt.skeleton([rt.slot('box', postBox, at=[0, 52])], [
      rt.animation('rest', 1),
      rt.animation('gulp', 0.6, { box: { scale: [[1, 1], [1.1, 0.88], [0.94, 1.06], [1, 1]] } }),
    ])], active=false),
  ]) + rt.cases([rt.case(4125, sound='garden/post')]),
  icon(15140, 'envelope', 56, rename='letter') + rt.cases([rt.case(5126)]),
  icon(15141, 'love-letter', 56) + rt.cases([rt.case(5126)]),
]
