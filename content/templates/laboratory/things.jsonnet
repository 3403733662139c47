// What lies about the laboratory to be picked up: a coral for the specimen case, models of the sky for the space
// shelf, measuring things and tools for the benches, and a clover for the growing table. The rocks, shells and
// seedlings that other rooms have too are theirs, placed here again. Ids: 18300-18399.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind, name='lab-' + name);

[
  icon(18300, 'coral', 66),

  // Models of the sky
  icon(18320, 'ringed-planet', 72),
  icon(18321, 'full-moon', 62),
  icon(18322, 'crescent-moon', 60),
  icon(18323, 'comet', 70),
  icon(18324, 'satellite', 74),
  icon(18325, 'satellite-antenna', 68),
  icon(18326, 'globe-showing-americas', 64),

  // Measuring and making
  icon(18340, 'thermometer', 70),
  icon(18341, 'hourglass-not-done', 68),
  icon(18343, 'clipboard', 70),
  icon(18344, 'spiral-notepad', 64),
  icon(18345, 'battery', 62),
  icon(18346, 'electric-plug', 64),
  icon(18347, 'gear', 62),
  icon(18348, 'nut-and-bolt', 60),
  icon(18351, 'linked-paperclips', 60),
  icon(18353, 'brain', 66),
  icon(18354, 'stopwatch', 62),
  // Tapped, it rattles and rings.
  icon(18355, 'timer-clock', 64) + {
    components+: [
      rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [7, -7, 6, -6, 4, -4, 0], speed: 240 }),
      rt.component('AudioSource'),
      rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('laboratory/timer'), touchType: 'Up' }),
    ],
  },
  icon(18356, 'laptop', 84),
  icon(18357, 'clamp', 66),
  icon(18358, 'alembic', 76),

  // For the growing table
  icon(18370, 'shamrock', 60),
]
