// The templates of the main map's sections. map.libsonnet lists the ids.
local rt = import 'lib/rt.libsonnet';
local map = import 'map.libsonnet';

local each(first, names, make) = [make(first + i, names[i]) for i in std.range(0, std.length(names) - 1)];

[
  each(60001, map.houses, function(id, room) map.house(id, room, std.member(map.wideHouses, room))),
  map.streetLight(60020),
  each(60021, map.farTowns, map.farTown),
  each(60030, std.objectFields(map.cars), function(id, name) map.car(id, name, map.cars[name])),
  each(60100, map.stills, function(id, name) map.still(id, 'map/' + name)),
  each(60200, map.wobblers, function(id, name) map.wobbler(id, 'map/' + name)),
  each(60300, map.swingers, function(id, name) map.swinger(id, 'map/' + name)),
  each(60400, map.leaves, function(id, name) map.leaf(id, 'map/' + name)),
  each(60500, map.fliers, function(id, name) map.flier(id, 'map/' + name)),
]
