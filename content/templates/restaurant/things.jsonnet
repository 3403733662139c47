// What the restaurant serves and keeps, to be picked up: dishes, cakes, fruit and vegetables, and a few odds and ends.
// Ids: 12100-12199.
local rt = import 'lib/rt.libsonnet';

// What some of them do, by the type codes of their function cases.
local cases = import 'cases.libsonnet';

local icon(id, name, size, kind='thing', unitName=null) =
  rt.item(id, 'icon/' + name + '@' + size, kind=kind, name=unitName)
  + (if name in cases then rt.cases(cases[name]) else {});

[
  // Dining room
  icon(12100, 'hamburger', 70, 'food'),
  icon(12101, 'french-fries', 64, 'food'),
  icon(12102, 'cup-with-straw', 68, 'drink'),
  icon(12103, 'spaghetti', 70, 'food'),
  icon(12104, 'pizza', 66, 'food'),
  icon(12105, 'baby-bottle', 60, 'drink'),
  icon(12106, 'bouquet', 72),
  icon(12107, 'bubble-tea', 66, 'drink'),
  icon(12108, 'sandwich', 64, 'food'),
  icon(12109, 'green-salad', 64, 'food'),
  icon(12110, 'sushi', 64, 'food'),
  icon(12111, 'balloon', 84),
  icon(12112, 'shopping-bags', 76),

  // Counter
  // Its candles' flames shine by themselves, so that they burn after dark as well.
  rt.item(12113, 'icon/birthday-cake@90', kind='food', parts=[
    rt.picture('flames', 'restaurant/cake-flames', at=[0, 74]) { layer: 'Glow' },
  ]),
  icon(12114, 'lollipop', 64, 'food'),
  icon(12115, 'soft-ice-cream', 68, 'food'),
  icon(12116, 'cupcake', 64, 'food'),
  icon(12117, 'shortcake', 66, 'food'),
  icon(12118, 'doughnut', 64, 'food'),
  icon(12119, 'croissant', 64, 'food'),
  icon(12120, 'pie', 70, 'food'),
  icon(12121, 'custard', 66, 'food'),
  icon(12122, 'hot-dog', 68, 'food'),
  icon(12123, 'waffle', 62, 'food'),
  // The bell on the counter (and on the salon's desk): a tap rings it, and it bounces.
  local bell = 'icon/bellhop-bell@60';
  rt.item(12124, bell, components=[rt.component('FunctionSprite', { Effect: '#ring' })], parts=[
    rt.node('ring', [rt.skeleton([rt.slot('bell', bell, at=[0, 26])], [
      rt.animation('ring', 1, { bell: { times: [0, 0.1, 0.25, 0.4, 0.55, 1], scale: [[1, 1], [1.12, 0.86], [0.95, 1.08], [1.04, 0.96], [1, 1], [1, 1]], turn: [0, 6, -5, 3, 0, 0] } }),
    ])], active=false),
  ]) + rt.cases([rt.case(1032, sound='restaurant/bell')]),
  icon(12125, 'package', 76),

  // Kitchen
  icon(12126, 'pineapple', 80, 'food'),
  icon(12127, 'watermelon', 68, 'food'),
  icon(12128, 'cheese-wedge', 60, 'food'),
  icon(12129, 'butter', 60, 'food'),
  icon(12130, 'egg', 60, 'food'),
  icon(12131, 'cut-of-meat', 62, 'food'),
  icon(12132, 'cucumber', 60, 'food'),
  icon(12133, 'strawberry', 60, 'food'),
  icon(12134, 'grapes', 60, 'food'),
  icon(12135, 'lemon', 60, 'food'),
  icon(12136, 'salt', 60),
  icon(12137, 'onion', 60, 'food'),
  icon(12138, 'bowl-with-spoon', 66),
  icon(12139, 'cooking', 72, 'food'),
  icon(12140, 'steaming-bowl', 68, 'food'),
  icon(12141, 'seedling', 60),
  icon(12142, 'carrot', 64, 'food'),
  icon(12143, 'ear-of-corn', 66, 'food'),
  icon(12144, 'tomato', 60, 'food'),
  icon(12145, 'broccoli', 64, 'food'),
  icon(12146, 'bell-pepper', 60, 'food'),
  icon(12147, 'eggplant', 62, 'food'),
  icon(12148, 'potato', 60, 'food'),
  icon(12149, 'takeout-box', 64),
  icon(12150, 'baguette-bread', 70, 'food'),

  // Raw things to cook, and what they and the other foods make together.
  icon(12151, 'meat-on-bone', 68, 'food', unitName='restaurant-meat-on-bone'),
  icon(12152, 'popcorn', 62, 'food', unitName='restaurant-popcorn'),
  icon(12153, 'sheaf-of-rice', 70, 'food', unitName='restaurant-sheaf-of-rice'),
  icon(12154, 'cooked-rice', 64, 'food', unitName='restaurant-cooked-rice'),
  icon(12155, 'fish', 66, 'food', unitName='restaurant-fish'),
  icon(12156, 'shrimp', 60, 'food', unitName='restaurant-shrimp'),
  icon(12157, 'fried-shrimp', 62, 'food', unitName='restaurant-fried-shrimp'),
  icon(12158, 'chocolate-bar', 60, 'food', unitName='restaurant-chocolate-bar'),
  icon(12159, 'hot-beverage', 62, 'drink', unitName='restaurant-hot-beverage'),
  icon(12160, 'leafy-green', 64, 'food', unitName='restaurant-leafy-green'),
  icon(12161, 'flatbread', 66, 'food', unitName='restaurant-flatbread'),
  icon(12162, 'curry-rice', 68, 'food', unitName='restaurant-curry-rice'),
  icon(12163, 'rice-ball', 60, 'food', unitName='restaurant-rice-ball'),
  icon(12164, 'taco', 64, 'food', unitName='restaurant-taco'),
  icon(12165, 'burrito', 64, 'food', unitName='restaurant-burrito'),
  icon(12166, 'stuffed-flatbread', 66, 'food', unitName='restaurant-stuffed-flatbread'),
  icon(12167, 'pancakes', 66, 'food', unitName='restaurant-pancakes'),
  icon(12168, 'cookie', 60, 'food', unitName='restaurant-cookie'),
  icon(12169, 'ice-cream', 64, 'food', unitName='restaurant-ice-cream'),
  icon(12170, 'dumpling', 62, 'food', unitName='restaurant-dumpling'),
  icon(12171, 'tangerine', 60, 'food', unitName='restaurant-tangerine'),
  icon(12172, 'banana', 62, 'food', unitName='restaurant-banana'),
  icon(12173, 'green-apple', 60, 'food', unitName='restaurant-green-apple'),

  // The mop: wiped over a stain, it fades it away. It listens on its picture, which wakes after the unit has its
  // touch.
  rt.item(12174, 'restaurant/mop', name='mop', parts=[rt.node('head', [rt.box([-44, 0, 44, 96], { isTrigger: true })])])
  + {
    children: [
      if c.name == 'sprite' then c {
        components+: [rt.component('CleanStainTool', { goTouch: '#drag', colid: '#head' })],
      } else c
      for c in super.children
    ],
  },
]
