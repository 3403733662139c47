// The restaurant: entrance and dining room 0-1750, counter -2750, kitchen -4000. Its furniture stands with its origin
// at the middle of its foot; surfaces are measured from there.
// Ids: 12000-12099 walls and furniture (loose things are in restaurant/things.jsonnet).
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height, fields={}) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
  fields=fields,
);
// The characters too big for a high chair: the grown-ups, the grandparents and the teenagers.
local tooBig = [
  100000, 100004, 100005, 100009, 100016, 100020, 100021, 100022, 100025, 100027, 100030, 100031, 100033, 100034, 100043,
  100044, 100046, 100047, 100048, 100052, 100054, 100056, 100058, 100060, 100061, 100065, 100066, 100068, 100071,
  100073, 100074, 100075, 100076, 100078, 100079, 100085, 100088, 100089, 100090, 100091, 100092,
  100035, 100036, 100037, 100050, 100069, 100094, 100095, 100096, 100097,
  100001, 100039, 100093,
];
// Sitting down on it: its furniture case, of a kind that no touch plays.
local sitOn = rt.cases([rt.case(373)]);

// The windows' sills are painted on the walls.
local sills = [
  rt.surface('sill 1', 430, 770, 442),
  rt.surface('sill 2', 1010, 1350, 442),
  rt.surface('kitchen sill', 3680, 3920, 474),
];

[
  // Food or drink dropped on the floor leaves a stain tinted with its colours, until the mop wipes it away.
  rt.background(12000, 'restaurant-walls', ['restaurant/wall-1', 'restaurant/wall-2', 'restaurant/wall-3', 'restaurant/wall-4'], sunHeight=588, surfaces=sills,
                class='RestaurantBackgroundComponent',
                fields={ goStain: '#stain', spStainType: ['sprite:restaurant/stain-1', 'sprite:restaurant/stain-2'] },
                parts=[rt.node('stain', [
                  rt.renderer('restaurant/stain-1', { drawMode: 'sliced', size: [1.6, 0.8] }),
                  rt.box([-50, -30, 50, 30], { isTrigger: true }),
                ], layer='Stain', active=false)]),

  // Flat on the floor: they take no touch, so that what is dropped on them is drawn over them.
  rt.furniture(12001, 'restaurant/doormat', touch=false),
  rt.furniture(12002, 'restaurant/rug', touch=false),

  // On the walls. An awning takes no touch, so that the sun or moon below it can be reached.
  rt.furniture(12003, 'restaurant/awning', touch=false),
  rt.furniture(12004, 'restaurant/picture-burger'),
  rt.furniture(12005, 'restaurant/picture-pizza'),
  rt.furniture(12006, 'restaurant/picture-ice-cream'),
  rt.furniture(12007, 'restaurant/menu-board'),
  rt.furniture(12008, 'restaurant/hood'),
  rt.furniture(12009, 'restaurant/utensil-rail'),
  rt.furniture(12010, 'restaurant/door', name='restaurant-door'),

  // Against the back wall. A booth faces right; a mirrored one faces left.
  rt.furniture(12011, 'restaurant/booth', [seat('seat', -12, 64, 86)]) + sitOn,
  rt.furniture(12012, 'restaurant/booth-table', [rt.surface('top', -110, 110, 138)]),
  rt.furniture(12013, 'restaurant/sideboard', [rt.surface('top', -136, 136, 152)]),
  rt.furniture(12014, 'restaurant/aquarium'),
  rt.furniture(12015, 'restaurant/display-case', [
    rt.surface('top', -146, 146, 304),
    rt.surface('shelf 2', -136, 136, 188),
    rt.surface('shelf 1', -136, 136, 86),
  ]),
  rt.furniture(12016, 'restaurant/counter', [rt.surface('top', -274, 274, 176)], name='restaurant-counter'),
  rt.furniture(12017, 'restaurant/till', movable=true),
  rt.furniture(12018, 'restaurant/chiller', [
    rt.surface('top', -92, 92, 400),
    rt.surface('shelf 3', -94, 86, 258),
    rt.surface('shelf 2', -94, 86, 153),
    rt.surface('shelf 1', -94, 86, 46),
  ]),
  rt.furniture(12019, 'restaurant/worktop', [rt.surface('top', -115, 115, 170)]),
  rt.furniture(12020, 'restaurant/stove', [rt.surface('hob', -119, 119, 178)], name='restaurant-stove'),
  rt.furniture(12021, 'restaurant/sink-counter', [rt.surface('top', -170, 170, 170)], name='restaurant-sink-counter'),

  // In the room, to be moved about. A chair faces right; a mirrored one faces left.
  rt.furniture(12022, 'restaurant/easel', movable=true),
  rt.furniture(12023, 'restaurant/chair', [seat('seat', -28, 48, 86)], movable=true, name='restaurant-chair') + sitOn,
  rt.furniture(12024, 'restaurant/table', [rt.surface('top', -138, 138, 138)], movable=true),
  // Only a child or a toddler sits in the high chair: the seat refuses the grown-ups, the teenagers and the
  // grandparents by their ids, and pets and monsters by their kind.
  rt.furniture(12025, 'restaurant/high-chair', [
    seat('seat', -18, 42, 122, { deTypes: [rt.kind.pet], deIdArr: tooBig }),
    rt.surface('tray', -20, 58, 160),
  ], movable=true) + sitOn,
  rt.furniture(12026, 'restaurant/trolley', [rt.surface('top', -90, 92, 142), rt.surface('shelf', -78, 78, 42)], movable=true),
  rt.furniture(12027, 'restaurant/stool', [seat('seat', -38, 38, 104)], movable=true) + sitOn,
  rt.furniture(12028, 'restaurant/crate', [rt.surface('top', -76, 76, 56)], movable=true),
  rt.furniture(12029, 'restaurant/island', [rt.surface('top', -152, 152, 142), rt.surface('shelf', -126, 126, 30)], movable=true),
  // By the door, for the guests' coats: garments hang on its hooks.
  rt.furniture(12030, 'salon/coat-stand', name='restaurant-coat-stand', surfaces=[rt.rail('hooks', -46, 46, 250, { types: [rt.kind.hangingGarment], deTypes: [rt.kind.food, rt.kind.drink] })], movable=true),
]
