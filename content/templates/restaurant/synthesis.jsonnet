// What two of the restaurant's foods make when one is dropped onto the other: the result takes the place of the
// one below.
local rt = import 'lib/rt.libsonnet';

local combine(a, b, result) = rt.row('SynthesisConfig', { unitA: a, unitB: b, result: result });

[
  combine('baguette-bread', 'cut-of-meat', 'hot-dog'),
  combine('bread', 'cut-of-meat', 'hamburger'),
  combine('bread', 'cheese-wedge', 'sandwich'),
  combine('cucumber', 'tomato', 'green-salad'),
  combine('potato', 'salt', 'french-fries'),
  combine('tomato', 'cheese-wedge', 'pizza'),
]
