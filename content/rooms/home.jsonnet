// The home as it is before anyone has played in it: bedroom 0-1150, living room -2400, kitchen -3300, bathroom -4000.
// Back to front; x and y in pixels from the room's bottom left. Its units are in templates/room.jsonnet (10000-10399),
// templates/home.jsonnet (11000-11099) and templates/home/things.jsonnet (11100-11199), with a monster from
// templates/monsters.jsonnet.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('home', [
  place('room-sky', 0, 375),
  place('home-walls', 0, 375, on=[
    place('alarm-clock', 548, surface='bedroom sill'),
    place('potted-plant', 676, surface='bedroom sill'),
    place('cactus', 1554, surface='living sill'),
    place('tulip', 1690, surface='living sill'),
    place('herb', 2670, surface='kitchen sill'),
    place('sunflower', 2790, surface='kitchen sill'),
    place('spiral-shell', 3738, surface='bathroom sill'),
    place('soap', 3862, surface='bathroom sill'),
  ]),

  place('rug-round', 620, 30),
  place('rug-striped', 1660, 26),
  place('bath-mat', 3770, 70),

  place('drawn-curtains-pink', 600, 420),
  place('drawn-curtains-coral', 1620, 420),
  place('picture-rainbow', 360, 450),
  place('picture-cat', 1872, 548),
  place('picture-boat', 3570, 600),
  place('wall-clock', 2280, 580),
  place('shelf-short', 2065, 520, on=[place('pet-budgie', -44), place('telephone', 62)]),
  place('pendant-teal', 3216, 598),
  place('kitchen-cupboard', 3000, 458, on=[
    place('jar', -72, surface='shelf 2'),
    place('canned-food', 0, surface='shelf 2'),
    place('beverage-box', 72, surface='shelf 2'),
    place('mug-teal', -76, surface='shelf 1'),
    place('mug-yellow', -4, surface='shelf 1'),
    place('glass-of-milk', 74, surface='shelf 1'),
  ]),
  place('mirror-cabinet', 3414, 436),
  place('towel-rail', 3570, 470),
  place('front-door', 2280, 198),

  // The Christmas tree stands in the corner by the living room's window, behind the bookcase and the sofa, and its
  // switch is on the wall under the window, above the sofa's back (templates/home/christmas.jsonnet).
  place('christmas-tree', 1462, 176),
  place('tree-switch', 1640, 392),

  place('wardrobe', 160, 170, on=[
    place('violin', -76, surface='top'),
    place('luggage', 0, surface='top'),
    place('hat-party', 78, surface='top'),
    place('sundress-113', -50, surface='rail'),
    place('hoodie-103', 50, surface='rail'),
    place('kimono-99-folded', -50, surface='shelf'),
    place('tee-98-folded', 50, surface='shelf'),
    place('running-shoe', -56, surface='shoes'),
    place('socks', 4, surface='shoes'),
    place('billed-cap', 62, surface='shoes'),
  ]),
  place('bed', 490, 160),
  place('bedside-table', 728, 168, on=[place('bedside-lamp', 0)]),
  place('bunk-bed', 960, 164, on=[place('teddy-bear', -70, surface='bed upper'), place('sauropod', 40, surface='bed upper')]),
  place('bookcase', 1296, 172, on=[
    place('globe-showing-europe-africa', -80, surface='top'),
    place('trophy', -20, surface='top'),
    place('desk-lamp', 60, surface='top'),
    place('nesting-dolls', 34, surface='shelf 3'),
    place('books', -56, surface='shelf 2'),
    place('sailboat', 16, surface='shelf 2'),
    place('game-die', -14, surface='shelf 1'),
    place('artist-palette', 56, surface='shelf 1'),
  ]),
  place('sofa-bed', 1620, 160),
  place('floor-lamp', 1848, 172),
  // The little video player stands on the television's stand, its fish film laid on its lid.
  place('tv-stand', 2036, 168, on=[
    place('television-set', -46, surface='top'),
    place('video-player', 103, surface='top', on=[place('fish-cassette', 0)]),
    place('video-game', -36, surface='shelf'),
    place('headphone', 38, surface='shelf'),
  ]),
  place('fridge', 2506, 164, on=[place('honey-pot', -36, surface='top'), place('radio', 28, surface='top')]),
  place('home-sink-counter', 2724, 166, on=[place('sponge', -90), place('cup-blue', 82)]),
  place('home-stove', 2933, 166, on=[place('pot-of-food', -41), place('teapot', 43)]),
  place('home-counter', 3077, 166, on=[place('bread', 0)]),
  place('washer', 3218, 166, on=[place('lotion-bottle', -34), place('scarf', 32)]),
  place('basin', 3420, 168, on=[place('toothbrush', 56)]),
  place('toilet', 3584, 164, on=[place('roll-of-paper', 0, surface='top')]),
  place('bath', 3822, 150, on=[place('duck', 0)]),

  // The front of the room, from the back: what stands further up is further away.
  place('blank-page', 1180, 20),
  // The kitchen's bin, in front of the counter at the kitchen's end (templates/home/bin.jsonnet).
  place('kitchen-bin', 3040, 118),
  place('thong-sandal', 3836, 70),
  place('step-stool', 3460, 70),
  place('toy-cupboard', 2410, 58, on=[place('locomotive', 0, surface='shelf'), place('drum', 0, surface='bottom')]),
  place('pet-bed', 2230, 56),
  place('coffee-table', 1600, 52, on=[place('rocket-disc', -64), place('mug-coral', 6), place('popcorn', 70)]),
  place('basket', 3170, 50),
  place('cushion-pink', 1440, 40),
  place('cushion-yellow', 1510, 34),
  place('instant-camera', 1762, 30),
  place('bone', 2330, 40),
  place('broom', 3350, 40),
  place('toy-box', 200, 36, on=[place('robot', -42), place('rocket', 40)]),
  place(11067, 75, 40),
  place('settee', 1210, 64, on=[place('guitar', -54), place('puzzle-piece', 50)]),
  place('trundle-bed', 1210, 64),
  place('cot', 490, 34, on=[place('glowing-star', 0)]),
  place('yarn', 2130, 36),
  place('home-chair', 2560, 34),
  place('home-chair', 2940, 34),
  place('water-bucket', 3580, 34),
  place('soccer-ball', 390, 30),
  place('magic-cup-ball', 300, 64),
  place('magic-cup-star', 680, 64),
  place('crystal-ball', 240, 40),
  place('armchair', 1868, 24, on=[place('cushion-star', 0)]),
  place('dining-table', 2750, 22, on=[
    place('tray', -52, on=[place('red-apple', -34), place('banana', 32)]),
    place('cookie', 18),
    place('plate-blue', 88, on=[place('pancakes', 0)]),
  ]),

  // Toys that answer a touch.
  place(11271, 345, 96),
  place('dollhouse', 1010, 100),
  place('rocking-horse', 856, 36),
  place('wobbly-penguin', 1228, 14),
  place('face-ball', 590, 30),
  place('open-book', 946, 30),
  place('tumbling-chick', 1012, 26),
  place('toy-car', 1302, 22),
  place('sparkle-popper', 1376, 36),

  // The family at home, and what they dress up in.
  place('mask-cat', 1646, 12),
  place('glasses-hearts', 3660, 24),
  place('toddler-sunny', 780, 24),
  place('granny', 1066, 20),
  place('boy-stripes', 3720, 20),
  // A monster plays in the living room, in front of the television.
  place('monster-gloop', 2030, 30),

  // The pets, their beds and their treats, from the living room to the bathroom door (templates/home/pets.jsonnet).
  // The puppy naps in its basket until someone picks it up.
  place('pet-basket', 3290, 16, on=[place('pet-dog', 0)]),
  place('pet-cat', 2180, 26),
  place('pet-rabbit', 2478, 20),
  place('wrapped-gift', 1990, 40),
  place('fish', 2290, 20),
  place(12142, 2700, 40),
  place(12143, 1930, 22),

  // A music box, a toy unicorn and a toy plane on the kitchen floor, that answer a touch.
  place('dancer-music-box', 3022, 24),
  place('toy-unicorn', 3102, 24),
  place('toy-plane', 3162, 24),
])
