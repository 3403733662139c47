// The tooth fairy, her door, the loose teeth that children give her and what she gives back. She hovers where she
// is let go, bobbing a little; a tooth held over her shuts her eyes and opens her mouth, and dropped, it goes in and
// a coin or a star sticker drops out below her. Her door takes a touch only at night. Ids 16900-16999.
local rt = import 'lib/rt.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'dentist/fairy/' + name;

local fairy = 16900, door = 16901, looseTooth = 16902, babyTooth = 16903, coin = 16904, sticker = 16905;

// Her face, from the foot of her picture.
local eyesAt = [0, 109], mouthAt = [0, 93];
// How far her body bobs, in world units.
local bob = 0.12;

// A puff of sparkles as she swallows, and a burst of little stars as her gift comes out.
local sparkles = node('EatEffect', [rt.skeleton(
  [rt.slot('sparkle ' + i, rt.centered('icon/sparkles@28'), fields={ visible: false }) for i in [1, 2, 3]],
  [rt.animation('chew', 0.9, {
    ['sparkle ' + i]: {
      visible: [1],
      move: [[0, 0], [(i - 2) * 22, 18 + 6 * i], [(i - 2) * 30, 34 + 6 * i]],
      scale: [0.4, 1, 0.6],
      alpha: [1, 1, 0],
    }
    for i in [1, 2, 3]
  })],
)], key=true, active=false);
local burst = node('CreateEffect', [rt.skeleton(
  [rt.slot('star ' + i, rt.centered('icon/glowing-star@26'), fields={ visible: false }) for i in [0, 1, 2, 3, 4]],
  [rt.animation('burst', 0.5, {
    ['star ' + i]: {
      visible: [1],
      move: [[0, 0], [50 * std.cos(i * 1.2566 + 0.3), 50 * std.sin(i * 1.2566 + 0.3)]],
      scale: [0.3, 1, 0.5],
      alpha: [1, 1, 0],
    }
    for i in [0, 1, 2, 3, 4]
  })],
)], key=true, active=false);

[
  rt.unit(fairy, 'tooth-fairy', [
    component('ToothFairy', {
      sprToothFairy: '#sprite',
      sprMouth: '#sprite/mouth',
      spOpenMouth: rt.sprite(art('mouth-open')),
      spCloseMouth: rt.sprite(art('mouth-shut')),
      minY: 0,
      maxY: bob,
    }),
    component('ToothFaeryBlink', { eyeOpen: '#sprite/eyes-open', eyeClose: '#sprite/eyes-shut' }),
    // Tapped, she twirls her wand with a twinkle.
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [10, -8, 5, -2, 0], speed: 90 }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('dentist/fairy-twinkle'), touchType: 'Up' }),
  ], [
    picture('sprite', art('body'), key=true, children=[
      picture('eyes-open', art('eyes-open'), at=eyesAt, fields={ sortingOrder: 1 }),
      picture('eyes-shut', art('eyes-shut'), at=eyesAt, active=false, fields={ sortingOrder: 1 }),
      picture('mouth', art('mouth-shut'), at=mouthAt, fields={ sortingOrder: 1 }),
      picture('wand-star', art('wand-star'), at=[60, 115], fields={ sortingOrder: 1 }) { layer: 'Glow' },
    ]),
    sparkles,
    burst,
  ], touch=[-66, 0, 66, 172 + 100 * bob], movable=true) + rt.cases([rt.case(4121)]),

  // Her door swings open on her little night sky, whose stars shine, and shuts again, only while the lights are on.
  rt.furniture(door, art('door-frame'), name='fairy-door', components=[
    component('ToothFairyDoor', { goTouch: '#drag' }),
    component('BoAnim', { anim: '#leaf', goTouch: '#drag' }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('dentist/fairy-door'), touchType: 'Up' }),
  ], parts=[
    picture('stars', art('door-stars')) { layer: 'Glow' },
    picture('leaf', art('door-leaf'), at=[-46, 0], components=[rt.animator([
      rt.state('shut', 0, { '': { scale: [[1, 1]] } }),
      rt.state('1', 0.5, { '': { scale: [[1, 1], [-0.85, 1]] } }),
      rt.state('0', 0.5, { '': { scale: [[-0.85, 1], [1, 1]] } }),
    ])]),
  ]),

  // Children's loose teeth, and what each one brings.
  rt.item(looseTooth, 'icon/tooth@48', name='loose-tooth') + rt.cases([rt.case(5122, parameter=coin)]),
  rt.item(babyTooth, 'icon/tooth@36', name='baby-tooth') + rt.cases([rt.case(5122, parameter=sticker)]),
  rt.item(coin, 'icon/coin@52', name='shiny-coin'),
  rt.item(sticker, art('star-sticker'), name='star-sticker'),
]
