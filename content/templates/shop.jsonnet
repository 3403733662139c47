// The shop: fresh food 0-1250, aisles -2300, bakery and checkout -3150, gifts -4000. Its furniture stands with its
// origin at the middle of its foot; surfaces are measured from there.
// Ids: 13000-13099 walls and furniture (loose things are in shop/things.jsonnet).
local rt = import 'lib/rt.libsonnet';

// The windows' sills are painted on the walls; the shop window's is its shutter's (shop/devices.jsonnet).
local sills = [
  rt.surface('gift window sill', 3170, 3430, 460),
];

// The shelves stand four high; the toy shelf is the grocery shelf in the gifts' coral.
local shelves = [
  rt.surface('top', -144, 144, 356),
  rt.surface('shelf 4', -122, 122, 274),
  rt.surface('shelf 3', -122, 122, 190),
  rt.surface('shelf 2', -122, 122, 106),
  rt.surface('shelf 1', -122, 122, 22),
];
local coral = rt.recolor('shop/shelf-unit', {
  '#40a8a2': rt.shade(rt.color.coral),
  '#3fbfb0': rt.color.coral,
  '#5cc9bc': rt.mix(rt.color.coral, rt.color.white, 0.15),
  '#8cd9d0': rt.mix(rt.color.coral, rt.color.white, 0.4),
  '#c5ece7': rt.mix(rt.color.coral, rt.color.white, 0.7),
});

[
  rt.background(13000, 'shop-walls', rt.pieces('shop/walls'), sunHeight=590, surfaces=sills),
  rt.sky(13001, 'shop-sky', ['shop/sky', 'shop/sky', 'shop/sky', 'shop/sky']),

  rt.furniture(13002, 'shop/door', name='shop-door'),

  // Against the back wall. What lies in a crate, a freezer, a bin or a cart is drawn behind its front.
  rt.furniture(13003, 'shop/produce-stand', [
    rt.surface('top', -226, 226, 206),
    rt.surface('middle', -226, 226, 120),
    rt.surface('bottom', -226, 226, 34),
  ], front='shop/produce-stand-front'),
  rt.furniture(13004, 'shop/chest-freezer', [rt.surface('inside', -92, 92, 128)], front='shop/chest-freezer-front'),
  rt.furniture(13005, 'shop/shelf-unit', shelves, name='grocery-shelf'),
  rt.furniture(13006, coral, shelves, name='toy-shelf'),
  rt.furniture(13007, 'shop/ball-bin', [rt.surface('inside', -86, 86, 84)], front='shop/ball-bin-front'),
  // The bakery's counter and its glass case take cakes and small things, but no pet, monster, person or chair.
  local bakeryRefuses = { deTypes: [rt.kind.pet, rt.kind.character, rt.kind.furniture] };
  rt.furniture(13008, 'shop/bakery-counter', [
    rt.surface('top', -158, 158, 250, bakeryRefuses),
    rt.surface('glass shelf', -138, 138, 166, bakeryRefuses),
    rt.surface('case', -138, 138, 98, bakeryRefuses),
  ]),
  rt.furniture(13009, 'shop/checkout', [rt.surface('top', -192, 192, 164)]),
  // Whatever is let go on its top is wrapped as a gift.
  rt.furniture(13010, 'shop/wrapping-table', [rt.surface('top', -128, 128, 146, tag='PackageTable')]),

  // In the room, to be moved about. The cart's handle is at its left.
  rt.furniture(13011, 'shop/cart', [rt.surface('basket', -50, 70, 92)], movable=true, front='shop/cart-front', name='shopping-cart'),
]
