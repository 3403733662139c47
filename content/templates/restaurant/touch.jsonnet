// The restaurant's candle on the window sill, which burns a little lower with every tap. Ids 12200-12209.
local rt = import 'lib/rt.libsonnet';
local picture = rt.picture, component = rt.component;

// The wax is drawn sliced, so that it shortens from the top and the flame stays on it.
local waxHeight = 1.1;

[
  rt.item(12200, 'restaurant/touch/candle-holder', name='candle', touch=[-36, 0, 36, 124],
    components=[
      component('AudioSource'),
      component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('restaurant/touch/candle'), touchType: 'Up' }),
      component('BoCutSpriteHeight', { goTouch: '#drag', spr: '#wax', onceHeight: 0.1, minHeight: 0.6 }),
    ],
    parts=[picture('wax', 'restaurant/touch/candle', at=[-3, 12], fields={ drawMode: 'sliced', size: [0.4, waxHeight] }) { layer: 'Glow' }]),
]
