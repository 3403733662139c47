// Treats to play with at the counter: a pot of honey that drips while it is tipped, and a cookie jar that shakes a
// cookie out onto an empty plate held under it, and a lunch box that opens,
// when tapped, on the sandwich packed in it.
// Ids: 12180-12189.
local rt = import 'lib/rt.libsonnet';

local honey = '#f2a516';
local cookie = 12168;
local sandwich = 12108;

[
  // Carried about, the pot leans over and honey drips from it.
  rt.item(12180, 'icon/honey-pot@66', kind='food', name='dripping-honey', components=[rt.component('FunctionSprite', {})])
  + rt.cases([rt.case(2027, parameter=std.substr(honey, 1, 6))]),
  // Held over an empty plate, the jar tips and a cookie lands on the plate.
  rt.item(12181, 'restaurant/cookie-jar', name='cookie-jar') + rt.cases([rt.case(5031, sound='restaurant/cookie', parameter=cookie)]),
  rt.item(12182, 'restaurant/plate', name='empty-plate', surfaces=[rt.surface('top', -40, 40, 16)]) + rt.cases([rt.case(4030)]),
  // Tapped, the shut box opens on the sandwich packed in it; tapped open, it shuts on whatever lies inside, which
  // comes into view again the next time it opens.
  rt.item(12183, 'restaurant/lunchbox', name='lunchbox')
  + rt.cases([rt.case(1035, sound='restaurant/lunchbox', parameter=[12184, sandwich])]),
  rt.item(12184, 'restaurant/lunchbox-open', name='open-lunchbox', surfaces=[rt.surface('inside', -40, 40, 34)])
  + rt.cases([rt.case(1035, sound='restaurant/lunchbox', parameter=12183)]),
]
