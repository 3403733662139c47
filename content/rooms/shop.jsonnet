// The shop as it is before anyone has played in it: fresh food 0-1250, aisles -2300, bakery and checkout -3150,
// gifts -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in templates/room.jsonnet
// (10000-10399), templates/shop.jsonnet (13000-13099) and templates/shop/things.jsonnet (13100-13199), with a few
// from the restaurant (12000-12199) and a monster from templates/monsters.jsonnet.
//
// Against the back wall: the shutter over the shop window (300-880, 470-670 up), which carries the window's sill and
// rolls down when it is emptied; the cash machine by the pillar (1110-1240); the take-a-number stand between the
// bakery and the checkout (2650-2740); the bag rack below the gift window (3170-3430).
// The goods tower (1580-1720, up to 600) with its goods, the checkout belt on the checkout's top from its left end to
// its middle (2760-2950), and the gift belt (3740-3990) with its screen on the wall above.
// The wrapping table (3590) wraps whatever is let go on its top, so it starts empty.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('shop', [
  place('shop-sky', 0, 375),
  place('shop-walls', 0, 375, on=[
    place('nesting-dolls', 3230, surface='gift window sill'),
    place('sailboat', 3370, surface='gift window sill'),
  ]),

  // Take everything out of the shop window, and its shutter comes down.
  place('shop-shutter', 590, 670, on=[
    place('tulip', -210),
    place('teddy-bear', -70),
    place('potted-plant', 90),
    place('cactus', 230),
  ]),

  place('doormat', 130, 140),

  place('pendant-teal', 1650, 598),
  place('pendant-yellow', 2165, 598),
  place('clock', 2700, 560),
  place('shelf-long', 2950, 420, on=[
    place('candy', -140),
    place('chocolate-bar', -70),
    place('lollipop', 0),
    place('dango', 70),
    place('fortune-cookie', 140),
  ]),
  place('shelf-short', 2165, 420, on=[place('party-popper', -70), place('confetti-ball', 0), place('sunglasses', 70)]),
  place('shelf-short', 3590, 370, on=[place('wrapped-gift', -70), place('ribbon', 0), place('star', 70)]),
  place('shelf-short', 3590, 480, on=[place('balloon', -66), place('crown', 4), place('magic-wand', 72)]),
  place('shop-door', 130, 198),

  place('produce-stand', 590, 166, on=[
    place('green-apple', -180, surface='top'),
    place('pear', -90, surface='top'),
    place('peach', 0, surface='top'),
    place('tangerine', 90, surface='top'),
    place('cherries', 180, surface='top'),
    place('mango', -180, surface='middle'),
    place('kiwi-fruit', -90, surface='middle'),
    place('melon', 0, surface='middle'),
    place('avocado', 90, surface='middle'),
    place('coconut', 180, surface='middle'),
    place('leafy-green', -180, surface='bottom'),
    place('garlic', -90, surface='bottom'),
    place('lime', 0, surface='bottom'),
    place('pea-pod', 90, surface='bottom'),
    place('blueberries', 180, surface='bottom'),
  ]),
  place('chest-freezer', 995, 166, on=[place('ice-cream', -56), place('shaved-ice', 2), place('soft-ice-cream', 58)]),
  place('grocery-shelf', 1415, 170, on=[
    place('canned-food', -80, surface='shelf 4'),
    place('jar', 0, surface='shelf 4'),
    place('honey-pot', 80, surface='shelf 4'),
    place('beverage-box', -80, surface='shelf 3'),
    place('glass-of-milk', 0, surface='shelf 3'),
    place('teacup-without-handle', 80, surface='shelf 3'),
    place('bento-box', -80, surface='shelf 2'),
    place('rice-ball', 0, surface='shelf 2'),
    place('cooked-rice', 80, surface='shelf 2'),
    place('soap', -80, surface='shelf 1'),
    place('sponge', 0, surface='shelf 1'),
    place('roll-of-paper', 80, surface='shelf 1'),
  ]),
  place('toy-shelf', 1885, 170, on=[
    place('kite', -60, surface='top'),
    place('roller-skate', 60, surface='top'),
    place('yo-yo', -80, surface='shelf 4'),
    place('joystick', 0, surface='shelf 4'),
    place('crayon', 80, surface='shelf 4'),
    place('maracas', -80, surface='shelf 3'),
    place('trumpet', 0, surface='shelf 3'),
    place('accordion', 80, surface='shelf 3'),
    place('backpack', -80, surface='shelf 2'),
    place('flying-disc', 0, surface='shelf 2'),
    place('musical-keyboard', 70, surface='shelf 2'),
    place('baseball', -80, surface='shelf 1'),
    place('tennis', 0, surface='shelf 1'),
    place('robot', 80, surface='shelf 1'),
  ]),
  place('ball-bin', 2165, 166, on=[place('basketball', -50), place('volleyball', 10), place('soccer-ball', 54)]),
  place('bakery-counter', 2480, 166, on=[
    place('cupcake', -110, surface='top'),
    place('pie', -36, surface='top'),
    place('doughnut', 38, surface='top'),
    place('label', 110, surface='top'),
    place('bagel', -90, surface='glass shelf'),
    place('pretzel', 0, surface='glass shelf'),
    place('moon-cake', 90, surface='glass shelf'),
    place('bread', -90, surface='case'),
    place('croissant', 0, surface='case'),
    place('flatbread', 90, surface='case'),
  ]),
  // It stands back against the wall, so that the notes it gives out fall in front of it.
  place('cash-machine', 1175, 206),
  // Money goes back into the machine through this slot on its lower panel.
  place('cash-deposit', 1175, 238),
  place('ticket-machine', 2700, 166),
  place('checkout', 2950, 166, on=[place('receipt', 14), place('coin', 68), place('till', 134)]),
  place('bag-rack', 3300, 166, on=[
    place('hanging-handbag', -83, surface='hung'),
    place('hanging-purse', -27, surface='hung'),
    place('hanging-clutch-bag', 29, surface='hung'),
    place('hanging-womans-hat', 85, surface='hung'),
  ]),
  place('wrapping-table', 3590, 166),

  // The goods tower between the aisles' shelves, which takes in its goods (at the end of the list) when the room is
  // first shown. The checkout's belt carries the shopping to the bell at its far end.
  place('goods-tower', 1650, 166),
  place('checkout-belt', 2855, 330, on=[place('counter-bell', 54)]),

  // The front of the room, from the back: what stands further up is further away.
  place('basket', 912, 60, on=[place('peanuts', 0)]),
  place('shopping-bags', 2620, 50),
  // A bench by the door for the customers who wait (templates/shop/bench.jsonnet).
  place('shop-bench', 150, 22),
  place('crate', 330, 40, on=[place('watermelon', -40), place('pineapple', 36)]),
  place('shopping-cart', 760, 40, on=[place('baguette-bread', -20), place('banana', 36)]),
  place('skateboard', 1500, 36),
  place('closed-umbrella', 2300, 34),
  place('kick-scooter', 2050, 30),
  // The wastepaper basket for the wrapping table's scraps (templates/shop/bin.jsonnet).
  place('paper-basket', 3390, 40),
  // The shopkeeper waits on a stool to wrap the presents.
  place(12027, 3522, 30, on=[place('shopkeeper', 0)]),
  place('package', 3600, 24),
  place('flash-camera', 3730, 30),
  // A goldfish to feed, a jar of sweets with a dish to fill, and a chest of toys that opens.
  place('fish-bowl', 1300, 60),
  place('fish-food', 1390, 44),
  place('sweet-jar', 2790, 50),
  place('sweet-dish', 2880, 40),
  place('toy-chest', 3060, 44),
  // A grandmother does her shopping.
  place('grandma-flowers', 1096, 40),
  // A monster waits in the toy aisle.
  place('monster-fuzzy', 1700, 30),
  // A piggy bank for the coins, by the checkout.
  place('piggy-bank', 2900, 100),
  // A jewel box at the back of the toy aisle, in front of the ball basket, and its three gems lying about the aisle
  // (templates/shop/gems.jsonnet). It stands far enough back that the crown and the necklace it turns into stand above
  // the drawer's button at every pan, and clear of the shopping bags.
  place('gem-box', 2170, 130),
  place('green-gem', 2140, 28),
  place('blue-gem', 2212, 32),
  place('red-gem', 2692, 30),

  // The gift belt, against the back wall at the end of the gifts, with its screen on the wall above.
  place('gift-belt', 3865, 166),
] + [
  // The goods tower's goods, in the order of its windows from the lowest: they wait side by side on the floor in front
  // of it, each a little further back than the one before, until it takes them in.
  place(2299 + i, 1360 + 52 * i, 20 + i)
  for i in std.range(0, 12)
])
