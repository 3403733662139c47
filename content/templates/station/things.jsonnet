// What lies about the station for a child to pick up: the desk's papers and gadgets, the first-aid things, the
// firefighters' kit, cones, and the canteen's lunch. Ids 20550-20599.
local rt = import 'lib/rt.libsonnet';
local art(name) = 'station/' + name;

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);

[
  icon(20553, 'spiral-calendar', 60),
  icon(20555, 'identification-card', 60),
  icon(20559, 'adhesive-bandage', 48),
  rt.item(20561, art('first-aid-kit'), name='first-aid-kit'),
  rt.item(20562, art('fire-boots@68'), name='fire-boots'),
  rt.item(20563, art('traffic-cone'), name='traffic-cone'),
  icon(20564, 'safety-vest', 70),
  icon(20565, 'ladder', 90),
  icon(20571, 'triangular-flag', 60),
]
