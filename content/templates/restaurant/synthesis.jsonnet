// What two of the restaurant's foods make when one is dropped onto the other: the result takes the place of the
// one below. A raw thing counts as what it cooks into, so raw meat on a bun makes a hot dog as cooked meat does.
local rt = import 'lib/rt.libsonnet';

local combine(a, b, result) = rt.row('SynthesisConfig', { unitA: a, unitB: b, result: result });
local cooksInto(raw, cooked) = rt.row('Stock2FinishedProduct', { source: raw, result: cooked });

[
  cooksInto('potato', 'french-fries'),
  cooksInto('egg', 'cooking'),
  cooksInto('ear-of-corn', 'restaurant-popcorn'),
  cooksInto('cut-of-meat', 'restaurant-meat-on-bone'),
  cooksInto('restaurant-sheaf-of-rice', 'restaurant-cooked-rice'),
  cooksInto('restaurant-fish', 'sushi'),
  cooksInto('restaurant-shrimp', 'restaurant-fried-shrimp'),
  cooksInto('restaurant-green-apple', 'pie'),
  cooksInto('restaurant-chocolate-bar', 'restaurant-hot-beverage'),
  cooksInto('restaurant-leafy-green', 'green-salad'),

  // Breads
  combine('baguette-bread', 'restaurant-meat-on-bone', 'hot-dog'),
  combine('bread', 'restaurant-meat-on-bone', 'hamburger'),
  combine('bread', 'cheese-wedge', 'sandwich'),
  combine('bread', 'cooking', 'sandwich'),
  combine('bread', 'green-salad', 'sandwich'),
  combine('bread', 'butter', 'croissant'),
  combine('restaurant-flatbread', 'restaurant-meat-on-bone', 'restaurant-taco'),
  combine('restaurant-flatbread', 'restaurant-fried-shrimp', 'restaurant-taco'),
  combine('restaurant-flatbread', 'restaurant-cooked-rice', 'restaurant-burrito'),
  combine('restaurant-flatbread', 'green-salad', 'restaurant-stuffed-flatbread'),

  // Vegetables, rice and meat
  combine('cucumber', 'tomato', 'green-salad'),
  combine('broccoli', 'carrot', 'green-salad'),
  combine('tomato', 'cheese-wedge', 'pizza'),
  combine('bell-pepper', 'cheese-wedge', 'pizza'),
  combine('tomato', 'restaurant-meat-on-bone', 'spaghetti'),
  combine('carrot', 'restaurant-meat-on-bone', 'pot-of-food'),
  combine('onion', 'carrot', 'steaming-bowl'),
  combine('onion', 'restaurant-meat-on-bone', 'restaurant-dumpling'),
  combine('restaurant-cooked-rice', 'carrot', 'restaurant-curry-rice'),
  combine('restaurant-cooked-rice', 'salt', 'restaurant-rice-ball'),

  // Sweets, and a meal to take away
  combine('cooking', 'butter', 'restaurant-pancakes'),
  combine('cooking', 'glass-of-milk', 'custard'),
  combine('restaurant-hot-beverage', 'butter', 'restaurant-cookie'),
  combine('soft-ice-cream', 'strawberry', 'restaurant-ice-cream'),
  combine('cupcake', 'strawberry', 'shortcake'),
  combine('hamburger', 'french-fries', 'takeout-box'),
]
