// The laboratory's toys that answer a touch by themselves: a wind-up robot, a flying saucer, a big rocket
// and a soft toy germ. Ids 18400-18449.
local rt = import 'lib/rt.libsonnet';
local component = rt.component;

local tapSound(name) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('laboratory/' + name), touchType: 'Up' }),
];

[
  // Knocked, it tips far over on its feet and rocks back, beeping.
  rt.item(18400, 'laboratory/robot', name='toy-robot', components=[
    component('BoSandbag', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', speed: 200 }),
  ] + tapSound('robot')),

  // Tapped, it wobbles like a spinning top and hums.
  rt.item(18402, 'icon/flying-saucer@76', name='toy-saucer', components=[
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [-10, 9, -7, 5, -2, 0], speed: 140 }),
  ] + tapSound('saucer')),

  // Pressed, it rocks hard on its fins and rumbles as if to lift off.
  rt.furniture(18404, 'laboratory/rocket-toy', name='toy-rocket', movable=true, size=3, components=[
    component('BoSandbag', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', speed: 160 }),
  ] + tapSound('rocket-toy')),

  // Squeezed, it squashes over and bounces back.
  rt.item(18403, 'icon/microbe@66', name='toy-germ', components=[
    component('BoSandbag', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', speed: 260 }),
  ] + tapSound('microbe')),
]
