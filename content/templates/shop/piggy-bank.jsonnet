// A piggy bank: a coin let go on it goes in at the slot, the pig looks glad and hums after a while. Ids: 13600-13601.
local rt = import 'lib/rt.libsonnet';

local piggy = 'shop/piggy-bank';

[
  // The pig's front hides what it holds.
  rt.furniture(13600, piggy, [rt.surface('belly', -46, 46, 30)], name='piggy-bank', front=piggy, movable=true)
  + rt.cases([rt.case(4103, parameter=13601), rt.case(1003, sound='shop/piggy-bank')]),
  // The glad pig, as the piggy bank shows it.
  rt.furniture(13601, 'shop/piggy-bank-happy', name='glad-piggy-bank', touch=false),
]
