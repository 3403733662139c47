// What the salon's visitors use and try on, to be picked up: combs and bottles, make-up, flowers, shoes, bags, hats
// and jewels, and something to read or drink while waiting.
// Ids: 14100-14199.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing', rename=null) = rt.item(id, 'icon/' + name + '@' + size, kind=kind, name=rename);
// Hats, bags and the tie hang on the hat rack's pegs.
local hangs(id, name, size) = icon(id, name, size) + rt.cases([rt.case(59)]);

[
  // Waiting room
  icon(14100, 'newspaper', 66),
  icon(14101, 'notebook-with-decorative-cover', 62),
  icon(14102, 'closed-book', 60),
  icon(14103, 'mobile-phone', 60),
  icon(14104, 'hourglass-done', 62),
  icon(14105, 'rose', 64),
  icon(14106, 'hibiscus', 62),
  icon(14107, 'cherry-blossom', 60),
  icon(14108, 'coat', 84),
  hangs(14109, 'handbag', 72),

  // Hairdressing
  icon(14110, 'hair-pick', 64),
  icon(14111, 'mirror', 66, rename='hand-mirror'),
  icon(14112, 'bubbles', 64),
  icon(14114, 'lipstick', 60),
  icon(14115, 'folding-hand-fan', 66),
  icon(14116, 'gem-stone', 60),
  icon(14117, 'ring', 60),
  icon(14118, 'rosette', 66),
  icon(14120, 'blossom', 60),
  icon(14121, 'hyacinth', 64),
  // These sit on the glasses stand.
  icon(14122, 'glasses', 64) + rt.cases([rt.case(5099)]),
  rt.item(14141, 'icon/sunglasses@64', name='salon-sunglasses') + rt.cases([rt.case(5099)]),
  rt.item(14142, 'icon/goggles@64', name='salon-goggles') + rt.cases([rt.case(5099)]),
  rt.item(14143, 'icon/glasses@56', name='little-glasses') + rt.cases([rt.case(5099)]),
  icon(14123, 'camera', 64),

  // Boutique
  icon(14125, 'high-heeled-shoe', 66),
  icon(14126, 'womans-sandal', 64),
  icon(14127, 'ballet-shoes', 64),
  icon(14128, 'flat-shoe', 64),
  icon(14129, 'mans-shoe', 66),
  icon(14130, 'womans-boot', 66),
  hangs(14131, 'purse', 62),
  hangs(14132, 'clutch-bag', 64),
  icon(14133, 'womans-clothes', 72),
  icon(14134, 'kimono', 80),
  icon(14135, 'jeans', 80),
  icon(14136, 'shorts', 66),
  icon(14137, 'gloves', 62),
  hangs(14138, 'necktie', 70),
  icon(14139, 'one-piece-swimsuit', 72),
  hangs(14140, 'graduation-cap', 64),
]
