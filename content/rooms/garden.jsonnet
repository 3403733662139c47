// The garden as it is before anyone has played in it: the shed 30-560, the vegetable patch -1960, flower beds -2340,
// the pond -2960, the campfire -3500 and the tent -4000. Back to front; x and y in pixels from the room's bottom left.
// Its units are in templates/room.jsonnet (10000-10399), templates/garden.jsonnet (15000-15099),
// templates/garden/things.jsonnet (15100-15199) and templates/garden/plants.jsonnet (the vegetable patch and the
// campfire), templates/garden/pits.jsonnet (the planting pits and the flower beds), templates/garden/high.jsonnet (the pear tree, the kite and what
// else is up above the fence), with fruit and vegetables from the shop and the restaurant and a monster from templates/monsters.jsonnet.
//
// Kept clear for what comes later; only a few small finds lie at the very front of the lawn there:
//   the pond                                     2360-2960
//   the campfire                                 3150-3310, between the two logs
//   the sleeping bag                             3650-3940, in front of the tent
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('garden', [
  place('garden-sky', 0, 375),
  place('garden-walls', 0, 375, on=[
    place('tulip', 318, surface='flower box'),
    place('sunflower', 374, surface='flower box'),
    place('hyacinth', 430, surface='flower box'),
  ]),

  place('apple-tree', 940, 172, on=[
    place('nest-with-eggs', 0, surface='top branch'),
    place('red-apple', 100, surface='right branch'),
    place('green-apple', -100, surface='left branch'),
  ]),
  // A pear tree between the lily tub and the flowering bush, an owl dozing at its top.
  place('pear-tree', 1560, 215, on=[
    place('owl', 0, surface='top branch'),
    place(13101, 126, surface='right branch'),
    place(13101, -126, surface='left branch'),
  ]),
  // High over the bench and the pond: swallows, and a string of flags from the bird house to the lamp post.
  place('swallows', 1880, 600),
  place('garden-bunting', 2345, 480),
  place('potting-bench', 660, 168, on=[
    place('flashlight', -50, surface='hooks'),
    place('lantern', 40, surface='hooks'),
    place('potted-plant', -76, surface='top'),
    place('seedling', -6, surface='top'),
    place('cactus', 70, surface='top'),
    place('hiking-boot', -50, surface='shelf'),
    place('compass', 40, surface='shelf'),
  ]),
  // The gardener and her girl rest on the bench between the vegetables and the flowers.
  place('garden-bench', 2140, 170, on=[
    place('gardener-kid', -60, surface='seat left'),
    place('gardener', 60, surface='seat right'),
  ]),
  place('bird-house', 2345, 170, on=[place('bird', 0)]),
  place('garden-lamp', 2975, 195),
  place('tent', 3790, 168, on=[place('teddy-bear', 0)]),
  place('kite-on-a-string', 3788, 398),
  place('backpack', 3962, 126),

  // The vegetable patch: five raised beds, a packet of seeds in front of each, and the watering can.
  place('raised-bed', 1110, 128),
  place('raised-bed', 1300, 128),
  place('raised-bed', 1490, 128),
  place('raised-bed', 1680, 128),
  place('raised-bed', 1870, 128),
  // The flower beds in front of the bench, for the shed's three flowers.
  place('tulip-bed', 2010, 100),
  place('sunflower-bed', 2150, 100),
  place('hyacinth-bed', 2290, 100),
  place('campfire', 3230, 92),
  place('pond', 2660, 90, on=[place('lotus', 96)]),
  place('sleeping-bag', 3795, 70),
  place('picnic-blanket-rolled', 3574, 16),
  place('drift-bottle', 2465, 50),

  // The front of the garden, from the back: what stands further up is further away.
  place('sheaf-of-rice', 470, 150),
  place('toolbox', 580, 130),
  place('rabbit', 940, 112),
  place('wood', 3300, 150),
  place('bucket', 80, 100),
  place('four-leaf-clover', 150, 110),
  place('hedgehog', 640, 100),
  place('snail', 500, 90),
  place('chicken', 2545, 60),
  place('post-box', 2420, 196),
  place('letter', 2630, 36),
  place('love-letter', 2710, 40),
  place('garden-bouquet', 2080, 36),
  place('log-seat', 3040, 70, on=[place('roasted-sweet-potato', -40), place('oden', 0), place('campfire-corn', 41)]),
  place('log-seat', 3420, 70, on=[place('meat-on-bone', -30), place('poultry-leg', 34)]),
  place('wheelbarrow', 780, 60, on=[place('carrot', -30), place('potato', 36)]),
  place('picnic-table', 330, 50, on=[
    place('teapot', -82),
    place('cup-with-straw', -26),
    place('sandwich', 30),
    place('pie', 80),
  ]),
  place('watering-can', 1046, 66),
  // The planting pits on the lawn, with their seed potatoes, shovel and watering can.
  place('pit-bed', 1500, 18),
  place('potato-seeds', 1225, 40),
  place('shovel', 1290, 30),
  place('pit-watering-can', 1720, 20),
  place('tomato-seeds', 1160, 84),
  place('redbud-seeds', 1350, 84),
  place('watermelon-seeds', 1540, 84),
  place('flower-seeds', 1730, 84),
  place('strawberry-seeds', 1860, 84),
  place('soccer-ball', 900, 40),
  place('womans-hat', 2336, 28),
  place('frog', 2400, 30),
  place('turtle', 2930, 26),
  place('lady-beetle', 1100, 24),
  place('butterfly', 1840, 24),
  place('fallen-leaf', 1035, 24),
  place('maple-leaf', 1930, 22),
  place('rock', 2000, 24),
  place('basket', 2250, 60, on=[place('cherries', 0)]),
  place('honeybee', 2180, 26),
  place('feather', 2815, 20),
  place('magnifying-glass', 3035, 22),
  place('brown-mushroom', 3475, 24),
  place('bug', 3840, 24),
  place('badminton', 60, 26),
  place('ring-buoy', 2890, 62),
  place('kite', 560, 22),
  place('ping-pong', 700, 20),
  place('telescope', 190, 22),
  place('baby-chick', 3335, 20),
  place('hatching-chick', 3405, 20),
  // An egg cup for the hen's eggs, a folding camping table and a deck chair.
  place('egg-cup', 2440, 110),
  place('folding-table', 3200, 14),
  place('deck-chair', 130, 176),
  // A monster warms itself by the campfire, behind the logs.
  place('monster-tallo', 3090, 196),

  // Toys that answer a touch: a bubble machine against the shed and a cuckoo clock on it, a pinata under the apple tree's branch, a tub of
  // water lilies and a flowering bush behind the vegetable beds, and a mole hill behind the campfire.
  place('bubble-machine', 1140, 205),
  place('cuckoo-clock', 505, 400),
  place('pinata', 1000, 432),
  place('lily-tub', 1350, 205),
  place('butterfly-bush', 1740, 205),
  place('mole-hill', 3420, 185),
  // The cool box stands clear of the pond, between the mole hill and the tent.
  place('cool-box', 3575, 175),
])
