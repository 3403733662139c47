// What the restaurant serves and keeps, to be picked up: dishes, cakes, fruit and vegetables, and a few odds and ends.
// Ids: 12100-12199.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);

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
  icon(12113, 'birthday-cake', 90, 'food'),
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
  icon(12124, 'bellhop-bell', 60),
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
]
