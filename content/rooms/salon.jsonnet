// The salon as it is before anyone has played in it: waiting room 0-1000, hairdressing -2600, colour bar -3250,
// boutique -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in
// templates/room.jsonnet (10000-10399), templates/salon.jsonnet (14000-14099), templates/salon/things.jsonnet
// (14100-14199) and templates/salon/dyes.jsonnet (14200-14219), with hats, garments and visitors of the whole game and
// a few things from the other rooms. The hair machines and their chairs are in templates/salon/machines.jsonnet
// (2031, 3573, 14400-14401): each hangs on the wall at 1010-1250 and 1620-1860, over a chair of its own.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('salon', [
  place('salon-sky', 0, 375),
  place('salon-walls', 0, 375, on=[
    place('potted-plant', 400, surface='window sill'),
    place('hyacinth', 510, surface='window sill'),
    place('cherry-blossom', 620, surface='window sill'),
    place('tulip', 3345, surface='boutique sill'),
    place('blossom', 3405, surface='boutique sill'),
  ]),

  place('doormat', 120, 140),

  place('salon-curtains', 510, 414),
  place('salon-curtains', 3410, 414, scale=[0.8, 1]),
  place('poster-braids', 860, 430),
  place('clock', 120, 590),
  place('salon-mirror', 1330, 390),
  place('salon-mirror', 1930, 390),
  place('poster-curls', 2390, 560),
  place('shelf-long', 2390, 400, on=[
    place('lotion-bottle', -140),
    place('soap', -70),
    place('bubbles', 0),
    place('sponge', 70),
    place('roll-of-paper', 140),
  ]),
  place('pendant-yellow', 1480, 598),
  place('hat-rack', 3680, 560, on=[
    place('hat-beanie', -120, surface='hung'),
    place('hat-party', -40, surface='hung'),
    place('hat-cap', 40, surface='hung'),
    place('hat-wizard', 120, surface='hung'),
  ]),
  // A second hat rack over the colour bar, with a tie, a graduation cap and a sunhat.
  place('hat-rack', 2925, 496, on=[
    place('necktie', -130, surface='hung'),
    place('graduation-cap', -40, surface='hung'),
    place('hat-sunhat', 108, surface='hung'),
  ]),
  place('salon-door', 120, 198),

  place('coat-stand', 270, 172, on=[place('coat', 0)]),
  place('salon-sofa', 510, 170, on=[place('cushion-yellow', -60, surface='seat left'), place('teddy-bear', 60, surface='seat right')]),
  place('reception-desk', 820, 166, on=[
    place('bellhop-bell', -96),
    place('closed-book', -26),
    place('telephone', 42),
    place('bouquet', 100),
  ]),
  place('styling-chair', 1330, 160, on=[place('newspaper', 0)]),
  place('salon-trolley', 1510, 168, on=[place('hair-pick', -50), place('rose', 0), place('hand-mirror', 50)]),
  place('styling-chair', 1930, 160, on=[place('notebook-with-decorative-cover', 0)]),
  place('salon-trolley', 2110, 168, on=[place('ribbon', -44), place('lipstick', 0), place('glasses', 46)]),
  // Each hair machine after its chair, so that its hood comes down in front of whoever sits there.
  place('hair-machine-chair', 1130, 160),
  place('hair-machine', 1130, 160),
  place('curl-machine-chair', 1740, 160),
  place('curl-machine', 1740, 160),
  // The basin before the washing chair, so that the chair's back, leaning to it, comes in front of its cabinet.
  place('wash-basin', 2470, 166),
  place('wash-chair', 2290, 166),
  place('colour-counter', 2925, 166, on=[
    place('dye-pink', -236),
    place('dye-blue', -170),
    place('dye-green', -104),
    place('dye-yellow', -38),
    place('dye-purple', 28),
    place('dye-red', 94),
    place('glitter-dye', 164),
    place('hairspray', 236),
  ]),
  place('clothes-hanger', 3260, 166, on=[place(102140, surface='hook')]),
  place('clothes-hanger', 3490, 166, on=[place(102152, surface='hook')]),
  place('vanity', 3660, 166, on=[
    place('gem-stone', -86),
    place('ring', -32),
    place('rosette', 36),
    place('folding-hand-fan', 90),
  ]),
  place('shoe-shelf', 3890, 166, on=[
    place('purse', -40, surface='top'),
    place('clutch-bag', 42, surface='top'),
    place('high-heeled-shoe', -38, surface='shelf 3'),
    place('womans-sandal', 38, surface='shelf 3'),
    place('ballet-shoes', -38, surface='shelf 2'),
    place('flat-shoe', 38, surface='shelf 2'),
    place('mans-shoe', -38, surface='shelf 1'),
    place('womans-boot', 38, surface='shelf 1'),
  ]),

  // The front of the room, from the back: what stands further up is further away.
  place('magazine-table', 640, 60, on=[place('cookie', -40), place('lollipop', 36)]),
  // A low table for the waiting room's drink, phone and hourglass, and a bag left on the pouf.
  place('display-table', 1000, 40, on=[place('hot-beverage', -66), place('mobile-phone', 6), place('hourglass-done', 70)]),
  place('pouf', 380, 50, on=[place('handbag', 0)]),
  place('basket', 2720, 40, on=[place('hibiscus', 0)]),
  place('hat-head', 1570, 60),
  place('glasses-stand', 2230, 14, on=[
    place('salon-sunglasses', -72),
    place('little-glasses', 0),
    place('salon-goggles', 72),
  ]),
  // The hats to try on the display head, on a table of their own.
  place('display-table', 1780, 40, on=[place('salon-top-hat', -56), place('womans-hat', 60)]),
  place('pouf', 3660, 40, on=[place('camera', 0)]),
  place('display-table', 3150, 40, on=[place('womans-clothes', -70), place('jeans', 0), place('shorts', 70)]),
  place('display-table', 3456, 40, on=[place('kimono', -62), place('one-piece-swimsuit', 16), place('crown', 80)]),
  // Gloves in a basket, clear of the drawer's button at the room's end.
  place('basket', 3790, 30, on=[place('gloves', 0)]),

  // Visitors: one in glasses and one in a hat, which a finger can take off, and the hairdresser.
  place('hairdresser', 2010, 20),
  place('librarian', 2580, 20),
  place('magician', 1420, 20),
  // A music box on the waiting room's floor.
  place('music-box', 500, 30),

  // Magic and make-believe: a television between the mirrors, the magician's hat and wand, and a perfume bottle in
  // the waiting room.
  place('wall-tv', 1540, 500, scale=[0.9, 0.9]),
  place('magic-hat', 1282, 34),
  place('salon-magic-wand', 1490, 90),
  place('perfume', 790, 40),
])
