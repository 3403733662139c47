// What the shop sells, to be picked up: fruit and vegetables, ice cream, groceries, bread and cakes, sweets and toys.
// Ids: 13100-13199.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);

[
  // Fresh food
  icon(13100, 'green-apple', 60, 'food'),
  icon(13101, 'pear', 62, 'food'),
  icon(13102, 'peach', 60, 'food'),
  icon(13103, 'tangerine', 60, 'food'),
  icon(13104, 'mango', 62, 'food'),
  icon(13105, 'kiwi-fruit', 60, 'food'),
  icon(13106, 'melon', 66, 'food'),
  icon(13107, 'avocado', 60, 'food'),
  icon(13108, 'cherries', 60, 'food'),
  icon(13109, 'blueberries', 60, 'food'),
  icon(13110, 'coconut', 62, 'food'),
  icon(13111, 'leafy-green', 64, 'food'),
  icon(13112, 'garlic', 60, 'food'),
  icon(13113, 'lime', 60, 'food'),
  icon(13114, 'pea-pod', 62, 'food'),
  icon(13115, 'chestnut', 60, 'food'),
  icon(13116, 'ice-cream', 66, 'food'),
  icon(13117, 'shaved-ice', 64, 'food'),

  // Aisles
  icon(13118, 'bento-box', 64, 'food'),
  icon(13119, 'rice-ball', 60, 'food'),
  icon(13120, 'peanuts', 60, 'food'),
  icon(13121, 'cooked-rice', 64, 'food'),
  icon(13122, 'teacup-without-handle', 60, 'drink'),
  icon(13123, 'hot-beverage', 62, 'drink'),
  // The crown has a gift bag of its own, and the keyboard is wrapped in gold.
  icon(13124, 'crown', 64) + rt.cases([rt.case(1044, parameter=13200)]),
  icon(13125, 'magic-wand', 66),
  icon(13126, 'ribbon', 62),
  icon(13127, 'yo-yo', 60),
  icon(13128, 'joystick', 60),
  icon(13129, 'crayon', 60),
  icon(13130, 'maracas', 66),
  icon(13131, 'trumpet', 72),
  icon(13132, 'accordion', 70),
  icon(13133, 'basketball', 62),
  icon(13134, 'volleyball', 62),
  icon(13135, 'baseball', 60),
  icon(13136, 'tennis', 60),
  icon(13137, 'kite', 84),
  icon(13138, 'roller-skate', 66),
  icon(13139, 'party-popper', 62),
  icon(13140, 'confetti-ball', 62),
  icon(13141, 'sunglasses', 62),
  icon(13142, 'skateboard', 96),
  icon(13143, 'kick-scooter', 104),

  // Bakery and checkout
  icon(13144, 'bagel', 62, 'food'),
  icon(13145, 'pretzel', 64, 'food'),
  icon(13146, 'flatbread', 66, 'food'),
  icon(13147, 'moon-cake', 60, 'food'),
  icon(13148, 'fortune-cookie', 60, 'food'),
  icon(13149, 'candy', 60, 'food'),
  icon(13150, 'chocolate-bar', 62, 'food'),
  icon(13151, 'dango', 64, 'food'),
  icon(13152, 'coin', 60),
  icon(13153, 'receipt', 60),
  icon(13154, 'label', 60),

  // Gifts
  icon(13155, 'flying-disc', 64),
  // The bag and the umbrella hang on the rack.
  icon(13156, 'backpack', 72) + rt.cases([rt.case(5009)]),
  icon(13157, 'closed-umbrella', 92) + rt.cases([rt.case(5009)]),
  icon(13158, 'musical-keyboard', 84) + rt.cases([rt.case(1071, parameter=13201)]),
  icon(13159, 'star', 62),
]
