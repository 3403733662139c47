// The sweet jar on the checkout: bring the paper dish to it and a sweet picked at random drops
// into the dish. Ids: 13300-13301.
local rt = import 'lib/rt.libsonnet';

local sweets = [13149, 13150, 13151, 12114];  // candy, chocolate bar, dango, lollipop

[
  rt.furniture(13300, 'shop/sweet-jar', [rt.surface('lid', -40, 40, 146)], name='sweet-jar') + rt.cases([rt.case(4069, parameter=sweets)]),
  // What the jar gives lies on the dish's one surface, and a full dish takes no more.
  rt.item(13301, 'shop/sweet-dish', name='sweet-dish', surfaces=[rt.surface('inside', -30, 30, 12)])
  + rt.cases([rt.case(5070)]),
]
