// A sleeping bag for the tent: rolled up, a tap spreads it out on the grass.
// Ids: 15190-15191.
local rt = import 'lib/rt.libsonnet';

[
  rt.item(15190, 'garden/sleeping-bag-rolled', name='sleeping-bag-rolled')
  + rt.cases([rt.case(1100, parameter='15191&0')]),
  rt.item(15191, 'garden/sleeping-bag', name='sleeping-bag')
  + rt.cases([rt.case(1001, sound='garden/unroll')]),
]
