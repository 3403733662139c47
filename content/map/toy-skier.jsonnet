// A toy skier who runs down the little ski slope in the snow field, is gone a while and comes down again.
// Placed by section-2.jsonnet as "toy-skier" on the same spot as "ski-slope"; its run follows the slope's top from
// near its peak to its foot, in the unit's own space, in world units (the skier's picture stands on its feet).
local rt = import 'lib/rt.libsonnet';

local run = [[0.56, 0.49], [0.42, 0.44], [0.22, 0.35], [0.04, 0.25], [-0.25, 0.13], [-0.45, 0.06], [-0.62, 0.015]];
[
  rt.unit(21012, 'map-toy-skier', [
    rt.component('MainSkiComponent', { trToyMan: '#skier', posArr: [[p[0], p[1], 0] for p in run] }),
  ], [
    rt.node('skier', children=[rt.picture('sprite', 'icon/skier@56', turn=16, key=true)], at=[run[0][0] * 100, run[0][1] * 100], active=false),
  ]),
]
