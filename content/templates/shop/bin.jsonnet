// The wastepaper basket by the wrapping table: whatever is let go over it goes in with a crinkle of paper and is
// gone; a tap on it crinkles too. Id: 13098.
local rt = import 'lib/rt.libsonnet';

local bin = 13, tap(case) = 1000 + case, touched(case) = 4000 + case;

[
  rt.furniture(13098, 'shop/paper-basket', [rt.platform('opening', [-38, 36, 38, 104], {})], name='paper-basket',
               parts=[rt.node('mouth', [rt.component('DragPhysics')], at=[0, 50])])
  + rt.cases([rt.case(touched(bin), sound='shop/paper-basket'), rt.case(tap(bin))]),
]
