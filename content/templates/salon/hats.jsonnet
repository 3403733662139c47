// A display head to try hats on, and the hats for it: dropped onto the head, a hat sits on its crown.
// Ids: 14220-14229.
local rt = import 'lib/rt.libsonnet';

local hat(id, name, size) = rt.item(id, 'icon/' + name + '@' + size, name='salon-' + name) + rt.cases([rt.case(5015)]);

[
  rt.furniture(14220, 'salon/hat-head', name='hat-head', movable=true, parts=[rt.node('crown', at=[0, 236])],
               components=[rt.component('FunctionSprite', { HeadPosition: '#crown' })])
  + rt.cases([rt.case(4014)]),
  hat(14221, 'top-hat', 72),
  hat(14222, 'billed-cap', 64),
]
