// The home's toys that answer a touch by themselves: a music box whose dancer turns to its waltz until its red
// button is pressed, a toy plane that turns the way the finger carries it, and a toy unicorn that looks where it is
// carried. Ids 11400-11409.
local rt = import 'lib/rt.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'home/touch/' + name;
local sound(name) = rt.sound('home/touch/' + name);

// The dancer turns round and round, and stands still when the tune is stopped.
local dancer = rt.skeleton([rt.slot('dancer', 'icon/woman-dancing@52')], [
  rt.animation('spin', 1.6, { dancer: { ease: 'linear', scale: [[1, 1], [0.08, 1], [-1, 1], [0.08, 1], [1, 1]], move: [[0, 0], [0, 3], [0, 0], [0, 3], [0, 0]] } }),
  rt.animation('rest', 0.3, { dancer: { scale: [[1, 1], [1, 1]], move: [[0, 0], [0, 0]] } }),
]);

// Puts components on the unit's picture, so that they turn it rather than the whole unit, which the drag sizes.
local onPicture(unit, components) = unit {
  children: [if child.name == 'sprite' then child { components+: components } else child for child in super.children],
};

[
  rt.item(11400, art('music-box'), name='dancer-music-box', touch=[-56, 0, 4, 126],
    components=[
      component('AudioSource'),
      component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound('music-box'), loop: true, touchType: 'Up' }),
      component('BoOnceStopAudio', { ado: '#', goTouch: '#stop button', touchType: 'Up' }),
      component('BoOnceSke', { ske: '#dancer', goTouch: '#drag', skeName: 'spin', loop: true }),
      component('BoOnceSke', { ske: '#dancer', goTouch: '#stop button', skeName: 'rest', loop: false }),
    ],
    parts=[
      node('dancer', [dancer], at=[0, 70]),
      picture('stop button', art('stop-button'), at=[30, 40], components=[rt.box([-30, -30, 30, 30]), component('ObjectStateComponent')])
      { layer: 'Drag' },
    ]),

  // Carried about, it points its nose the way the finger goes.
  rt.item(11401, 'icon/airplane@72', name='toy-plane', components=[
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound('zoom'), touchType: 'Up' }),
    component('BoChangeDirectionX', { goTarget: '#sprite', goTouch: '#drag', touchType: 'UpdateDrag' }),
  ]),

  // Carried about, it looks the way it goes.
  onPicture(rt.item(11402, 'icon/unicorn@72', name='toy-unicorn', components=[
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound('neigh'), touchType: 'Up' }),
  ]), [component('BoDireByX', { goTouch: '#drag', touchType: ['UpdateDrag'] })]),
]
