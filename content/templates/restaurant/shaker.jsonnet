// A salt shaker: carried about, it leans over and salt sprinkles from its cap.
// Ids: 12190.
local rt = import 'lib/rt.libsonnet';

// White grains that shake out of the cap, to the side it leans to, and fall away.
local grains = rt.node('salt', [rt.skeleton(
  [rt.slot('grain' + i, rt.centered(rt.recolor('fx/dot', { '#fffdf8': '#c9d3dc', '#ffe09a': '#ffffff' })), scale=1.5) for i in std.range(0, 7)],
  [rt.animation('sprinkle', 0.8, {
    ['grain' + i]: {
      times: [0.1 * i, 0.1 * i + 0.15, 0.1 * i + 0.5],
      move: [[0, 0], [-12 - 3 * (i % 4), 6], [-18 - 5 * (i % 4), -60 - 8 * (i % 3)]],
      scale: [0.6, 1, 0.8],
      alpha: [1, 1, 0],
    }
    for i in std.range(0, 7)
  })],
)], at=[-8, 58]);

[
  rt.item(12190, 'icon/salt@60', kind='thing', name='salt-shaker', parts=[grains],
          components=[rt.component('FunctionSprite', {})])
  + rt.cases([rt.case(233)]),
]
