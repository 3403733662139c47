// The function cases of the restaurant's loose things, by the name of their icon. Raw things brown on the grill;
// fruit fed to the juice machine comes out as juice.
local rt = import 'lib/rt.libsonnet';

local brownOnGrill = rt.case(5017);
local juice(drink) = rt.case(5112, parameter=rt.id(drink));
// A drink served full stays full while it is held, so whoever it is held to drinks from it.
local fullWhileHeld = rt.case(2124);

{
  'cut-of-meat': [brownOnGrill],
  egg: [brownOnGrill],
  fish: [brownOnGrill],
  shrimp: [brownOnGrill],
  potato: [brownOnGrill],
  'ear-of-corn': [brownOnGrill],
  'baguette-bread': [brownOnGrill],
  flatbread: [brownOnGrill],

  tangerine: [juice('orange-juice')],
  strawberry: [juice('strawberry-juice')],
  grapes: [juice('grape-juice')],
  lemon: [juice('lemonade')],
  watermelon: [juice('watermelon-juice')],
  banana: [juice('banana-milkshake')],

  'cup-with-straw': [fullWhileHeld],
  'bubble-tea': [fullWhileHeld],
  'hot-beverage': [fullWhileHeld],
}
