// A toy skier by the ski lodge, who runs down the snowy hill beside it, is gone a while and comes down again.
// Placed by section-2.jsonnet as "toy-skier"; its run is in the unit's own space, in world units.
local rt = import 'lib/rt.libsonnet';

local run = [[0.5, 0.26], [0.15, 0.15], [-0.2, 0.05], [-0.45, -0.02]];
[
  rt.unit(21012, 'map-toy-skier', [
    rt.component('MainSkiComponent', { trToyMan: '#skier', posArr: [[p[0], p[1], 0] for p in run] }),
  ], [
    rt.node('skier', children=[rt.picture('sprite', 'icon/skier@56', turn=8, key=true)], at=[run[0][0] * 100, run[0][1] * 100], active=false),
  ]),
]
