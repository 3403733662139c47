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

// The pond's splash, bubble and ripple, cloned where something meets the water.
local drop = rt.svg(20, 26, '<path d="M10 1q9 12 9 17a9 9 0 0 1 -18 0q0 -5 9 -17Z" fill="#9fd3fa"/>');
local pondSplash = rt.node('splash', [rt.skeleton(
  [rt.slot('drop ' + i, drop, fields={ visible: false }) for i in [1, 2, 3, 4]],
  [
    rt.animation('luoshuida', 0.7, {
      ['drop ' + i]: { visible: [1], move: [[0, 0], [(i - 2.5) * 40, 90], [(i - 2.5) * 64, 10]], scale: [1.4, 1.2, 0.6], alpha: [1, 1, 0] }
      for i in [1, 2, 3, 4]
    }),
    rt.animation('luoshuixiao', 0.5, {
      ['drop ' + i]: { visible: [1], move: [[0, 0], [(i - 2.5) * 20, 50], [(i - 2.5) * 34, 6]], scale: [0.8, 0.7, 0.4], alpha: [1, 1, 0] }
      for i in [1, 2, 3, 4]
    }),
    rt.animation('chushui', 0.5, {
      ['drop ' + i]: { visible: [1], move: [[0, 20], [(i - 2.5) * 26, 60], [(i - 2.5) * 40, 0]], scale: [0.7, 0.6, 0.3], alpha: [1, 0.8, 0] }
      for i in [1, 2, 3, 4]
    }),
  ],
)], active=false);
local pondBubble = rt.node('bubble', [rt.skeleton(
  [rt.slot('bubble', rt.svg(16, 16, '<circle cx="8" cy="8" r="6" fill="none" stroke="#fffdf8" stroke-width="2.5"/>'), fields={ visible: false })],
  [rt.animation('animation', 1, { bubble: { visible: [1], move: [[0, 0], [4, 30], [-2, 56]], scale: [0.5, 1, 1.2], alpha: [0, 1, 0] } })],
)], active=false);
local pondRipple = rt.node('ripple', [rt.skeleton(
  [rt.slot('ring', rt.svg(100, 24, '<ellipse cx="50" cy="12" rx="46" ry="9" fill="none" stroke="#fffdf8" stroke-width="4"/>'))],
  [rt.animation('animation', 1.2, { ring: { scale: [[0.6, 0.6], [1, 1], [1.3, 1.3]], alpha: [0.2, 0.9, 0] } })],
)], active=false);

// The shed's flower box is painted on the walls.
local flowerBox = [rt.surface('flower box', 282, 466, 346)];

// Tools, hats and bags hang there; food does not.
local hooks = { deTypes: [rt.kind.food, rt.kind.drink] };

// A table takes the picnic, not who eats it: no character, pet or monster, and none of the garden's creatures big
// enough to sit at the table themselves (the hen, the rabbit, the hedgehog, the frog, the turtle, the owl).
local tableTop = {
  deTypes: [rt.kind.character, rt.kind.pet],
  deIdArr: [15137, 15121, 15120, 15116, 15117, 15119],
};

// Fruit, nests and birds go up a tree; nobody climbs it, and nor do the animals that keep to the ground.
local branch = { deTypes: [rt.kind.character, rt.kind.pet], deIdArr: [15137, 15121, 15120, 15116, 15117] };

// A child creeps into the tent and lies down in it, head right; a grown-up does not fit.
local adultLength = 250, childLength = 190, pillow = 12, lying = 30;
local tentBed(left, right, height) =
  local foot(length) = std.max(right - pillow - length, left + pillow);
  rt.seat('inside', left, right, height, adult=[foot(adultLength), height + lying], child=[foot(childLength), height + lying]);

[
  rt.background(15000, 'garden-walls', rt.pieces('garden/walls'), sunHeight=620, surfaces=flowerBox),
  rt.sky(15001, 'garden-sky', rt.pieces('garden/sky')),

  rt.furniture(15002, 'garden/potting-bench', [
    rt.rail('hooks', -90, 90, 262, hooks),
    rt.surface('top', -118, 118, 126),
    rt.surface('shelf', -104, 104, 40),
  ]),
  rt.furniture(15003, 'garden/apple-tree', [
    rt.surface('top branch', -60, 60, 366, branch),
    rt.surface('right branch', 60, 140, 276, branch),
    rt.surface('left branch', -140, -60, 236, branch),
  ]),
  rt.furniture(15004, 'garden/garden-bench', [seat('seat left', -120, 0, 78), seat('seat right', 0, 120, 78)]) + sitOn,
  rt.furniture(15005, 'garden/bird-house', [rt.surface('tray', -50, 50, 242)]),
  rt.furniture(15006, 'garden/tent', [tentBed(-100, 100, 8)]) + rt.cases([rt.case(3128)]),
  // Where a light will shine from.
  // Its glass shines by itself, so that the lantern is lit after dark.
  rt.furniture(15007, 'garden/garden-lamp', parts=[
    rt.node('bulb', at=[0, 218], key=true),
    rt.picture('glass', 'garden/garden-lamp-glass', at=[0, 217]) { layer: 'Glow' },
  ]),

  // In the garden, to be moved about. The wheelbarrow's handles are at its left.
  rt.furniture(15008, 'garden/wheelbarrow', [rt.surface('tub', -60, 70, 80)], movable=true, front='garden/wheelbarrow-front'),
  rt.furniture(15009, 'garden/log-seat', [seat('seat', -70, 70, 62)], movable=true) + sitOn,
  rt.furniture(15010, 'garden/picnic-table', [rt.surface('top', -118, 118, 104, tableTop)], movable=true),
  // The pond: what is laid in its water bobs there, sunk below the near half of the water, with a ripple where it
  // breaks the surface or a bubble where it lies under it, and it splashes going in and coming out.
  rt.furniture(15090, 'garden/pond', [rt.surface('water', -230, 230, 26, { isLine: true })], name='pond', touch=false,
               front='garden/pond-front',
               parts=[pondSplash, pondBubble, pondRipple],
               components=[rt.component('BoPond', {
                 platformComponents: ['#Platform/water'], skeWater: '#splash', skeBubble: '#bubble', skeRipple: '#ripple',
               })]),
  // A bottle with a picture of one of the pond's creatures in it, a new one whenever it lands in the water.
  rt.unit(15091, 'drift-bottle', [
    rt.component('DriftBottle', { sprTarget: '#inside', targetIdArr: [15116, 15117, 15108, 15102] }),
  ], [
    rt.picture('sprite', 'garden/drift-bottle', key=true),
    rt.picture('inside', 'icon/scroll@24', at=[-6, 18], fields={ sortingOrder: 1 }),
  ], touch=[-44, 0, 52, 48], movable=true),
  // A sleeping bag in front of the tent: whoever is taken out of it stands up straight again.
  rt.furniture(15092, 'garden/sleeping-bag', [
    rt.seat('bag', -140, 140, 44, adult=[-6, 60], child=[-36, 60]),
  ], name='sleeping-bag', components=[rt.component('BoSleepingBag', { platformComponent: '#Platform/bag' })])
  + rt.cases([rt.case(372)]),
]
