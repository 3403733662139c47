// The garden, outdoors: the shed 30-560, the vegetable patch -1960, flower beds -2340, the pond -2960, the campfire
// -3500 and the tent -4000. Its "walls" are the shed, a picket fence and hedges, with the sky above them. Its
// furniture stands with its origin at the middle of its foot; surfaces are measured from there.
// Ids: 15000-15099 walls and furniture (loose things are in garden/things.jsonnet).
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

// The shed's flower box is painted on the walls.
local flowerBox = [rt.surface('flower box', 282, 466, 346)];

// Tools, hats and bags hang there; food does not.
local hooks = { deTypes: [rt.kind.food, rt.kind.drink] };

[
  rt.background(15000, 'garden-walls', rt.pieces('garden/walls'), sunHeight=620, surfaces=flowerBox),
  rt.sky(15001, 'garden-sky', rt.pieces('garden/sky')),

  rt.furniture(15002, 'garden/potting-bench', [
    rt.rail('hooks', -90, 90, 262, hooks),
    rt.surface('top', -118, 118, 126),
    rt.surface('shelf', -104, 104, 40),
  ]),
  rt.furniture(15003, 'garden/apple-tree', [
    rt.surface('top branch', -60, 60, 366),
    rt.surface('right branch', 60, 140, 276),
    rt.surface('left branch', -140, -60, 236),
  ]),
  rt.furniture(15004, 'garden/garden-bench', [seat('seat left', -120, 0, 78), seat('seat right', 0, 120, 78)]) + sitOn,
  rt.furniture(15005, 'garden/bird-house', [rt.surface('tray', -50, 50, 242)]),
  rt.furniture(15006, 'garden/tent', [rt.surface('inside', -52, 52, 8)]),
  // Where a light will shine from.
  rt.furniture(15007, 'garden/garden-lamp', parts=[rt.node('bulb', at=[0, 218], key=true)]),

  // In the garden, to be moved about. The wheelbarrow's handles are at its left.
  rt.furniture(15008, 'garden/wheelbarrow', [rt.surface('tub', -60, 70, 80)], movable=true, front='garden/wheelbarrow-front'),
  rt.furniture(15009, 'garden/log-seat', [seat('seat', -70, 70, 62)], movable=true) + sitOn,
  rt.furniture(15010, 'garden/picnic-table', [rt.surface('top', -118, 118, 104)], movable=true),
]
