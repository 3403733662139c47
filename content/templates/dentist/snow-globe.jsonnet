// The snow globe on the waiting corner's desk: a tap rocks it and sets its snow swirling round the little house until
// it settles again. Ids 16200-16299.
local rt = import 'lib/rt.libsonnet';

// Logical pixels above the globe's foot: the middle of its dome, and the snow lying at the bottom.
local dome = [0, 54];
local ground = 26;
local seconds = 2.4;
local pi = 3.141592653589793;

local flake = rt.svg(10, 10, '<circle cx="5" cy="5" r="3.6" fill="#fffdf8"/>');
local small = rt.svg(8, 8, '<circle cx="4" cy="4" r="2.6" fill="#fffdf8"/>');

// Each flake is thrown up from the snow, whirls round the dome on a ring of its own and drifts back down.
local flakes = std.range(0, 9);
local path(i) =
  local start = -22 + (i * 37) % 44, ring = 12 + (i * 7) % 16, phase = i * 36, whirl = if i % 2 == 0 then 80 else -70;
  local at(k) = [dome[0] + ring * std.cos(pi * (phase + whirl * k) / 180),
                 dome[1] + ring * std.sin(pi * (phase + whirl * k) / 180) * 0.9];
  [[start, ground]] + [at(k) for k in std.range(1, 6)] + [[dome[0] + ring * 0.7 * std.cos(pi * (phase + whirl * 6) / 180), ground + 6],
                                                          [-start * 0.8, ground]];
local lift(i) = 0.02 * i;

local swirl = rt.node('swirl', [rt.skeleton(
  [rt.slot('globe', 'dentist/snow-globe')]
  + [rt.slot('flake-' + i, if i % 3 == 0 then small else flake, fields={ visible: false }) for i in flakes],
  [rt.animation('swirl', seconds, {
    globe: { turn: [0, 6, -6, 4, -3, 1.5, 0, 0, 0] },
  } + {
    ['flake-' + i]: {
      visible: [1],
      move: path(i),
      times: [seconds * t for t in [0, 0.08 + lift(i)] + [0.12 + lift(i) + 0.09 * k for k in std.range(1, 5)] + [0.85, 1]],
      alpha: [0, 1, 1, 1, 1, 1, 1, 1, 0],
    }
    for i in flakes
  })],
)]);

[
  rt.item(16200, 'dentist/snow-globe', name='snow-globe', parts=[swirl], components=[
    rt.component('ProtectiveTimeEffectPlay', {
      skeletonName: 'swirl', skeleton: '#swirl', isShowSprite: false, goTouchs: ['#drag'], touchType: ['Up'],
    }),
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('dentist/snow-globe'), touchType: 'Up' }),
  ]),
]
