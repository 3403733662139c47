// Camping by the fire: a rolled picnic blanket that a tap spreads out on the grass, and an ear of corn that pops into
// popcorn in a puff of smoke when it is held over the campfire.
// Ids: 15190-15193.
local rt = import 'lib/rt.libsonnet';

[
  rt.item(15190, 'garden/picnic-blanket-rolled', name='picnic-blanket-rolled')
  + rt.cases([rt.case(1100, parameter='15191&0')]),
  rt.item(15191, 'garden/picnic-blanket', name='picnic-blanket')
  + rt.cases([rt.case(1001, sound='garden/unroll')]),
  rt.item(15192, 'icon/ear-of-corn@66', kind='food', name='campfire-corn')
  + rt.cases([rt.case(581), rt.case(4039, parameter=15193)]),
  rt.item(15193, 'icon/popcorn@66', kind='food', name='campfire-popcorn'),
]
