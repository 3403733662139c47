// Treats to play with at the counter: a pot of honey that drips while it is tipped, and a cookie jar that shakes a
// cookie out onto an empty plate held under it.
// Ids: 12180-12189.
local rt = import 'lib/rt.libsonnet';

local honey = '#f2a516';
local cookie = 12168;

[
  // Carried about, the pot leans over and honey drips from it.
  rt.item(12180, 'icon/honey-pot@66', kind='food', name='dripping-honey', components=[rt.component('FunctionSprite', {})])
  + rt.cases([rt.case(2027, parameter=std.substr(honey, 1, 6))]),
  // Held over an empty plate, the jar tips and a cookie lands on the plate.
  rt.item(12181, 'restaurant/cookie-jar', name='cookie-jar') + rt.cases([rt.case(5031, sound='restaurant/cookie', parameter=cookie)]),
  rt.item(12182, 'restaurant/plate', name='empty-plate', surfaces=[rt.surface('top', -40, 40, 16)]) + rt.cases([rt.case(4030)]),
]
