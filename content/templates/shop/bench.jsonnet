// The bench where customers wait by the gift machine, with room for two. Id: 13096.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
// Sitting down on it: its furniture case, of a kind that no touch plays.
local sitOn = rt.cases([rt.case(373)]);

[
  rt.furniture(13096, 'shop/bench', [seat('seat left', -96, 0, 64), seat('seat right', 0, 96, 64)], movable=true,
               name='shop-bench') + sitOn,
]
