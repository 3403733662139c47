// The kitchen's pedal bin: whatever is let go over its lid goes in and is gone, with a clack of the lid; a tap on it
// clacks it too. Id: 11088.
local rt = import 'lib/rt.libsonnet';

local bin = 13, tap(case) = 1000 + case, touched(case) = 4000 + case;

[
  rt.furniture(11088, 'home/kitchen-bin', [rt.platform('opening', [-38, 40, 38, 112], {})], name='kitchen-bin',
               parts=[rt.node('mouth', [rt.component('DragPhysics')], at=[0, 56])])
  + rt.cases([rt.case(touched(bin), sound='home/bin'), rt.case(tap(bin))]),
]
