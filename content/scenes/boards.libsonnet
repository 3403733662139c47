// The board of a dialog, drawn at the size it is shown: a sun-yellow frame round a papered wall, with bunting along
// its top and a strip of meadow along its foot, as in the rooms and on the map. The top right corner is left plain
// for the close button.
local rt = import 'lib/rt.libsonnet';
local c = rt.color;

local shadeDepth = 8;
local frame = 12;
local flags = [c.coral, c.sun, c.leaf, c.teal, c.sky, c.grape, c.pink];
local closeRoom = 96;  // The width kept free of bunting at the right, for the close button.

local n(x) = std.toString(x);
local rect(x, y, width, height, radius, fill, extra='') =
  '<rect x="' + n(x) + '" y="' + n(y) + '" width="' + n(width) + '" height="' + n(height) + '" rx="' + n(radius)
  + '" fill="' + fill + '"' + extra + '/>';
local path(d, fill, extra='') = '<path d="' + d + '" fill="' + fill + '"' + extra + '/>';

// Pennants hanging from a string that sags between `left` and `right`; `drop` is a pennant's length.
local pennants(left, right, top, sag, drop) =
  local count = std.max(4, std.floor((right - left) / (drop * 1.7)));
  local at(t) = [left + (right - left) * t, top + 4 * sag * t * (1 - t)];
  [
    path('M' + n(left) + ' ' + n(top) + 'Q' + n((left + right) / 2) + ' ' + n(top + 2 * sag) + ' ' + n(right) + ' ' + n(top),
         'none', ' stroke="' + rt.shade(c.wood) + '" stroke-width="3" stroke-linecap="round"'),
  ] + [
    local a = at(i / count), b = at((i + 1) / count), tip = at((i + 0.5) / count);
    local color = flags[i % std.length(flags)];
    path('M' + n(a[0] + 5) + ' ' + n(a[1] + 1) + 'L' + n(b[0] - 5) + ' ' + n(b[1] + 1) + 'L' + n(tip[0]) + ' ' + n(tip[1] + drop) + 'z',
         color, ' stroke="' + color + '" stroke-width="4" stroke-linejoin="round"')
    for i in std.range(0, count - 1)
  ];

// A daisy with its stalk, standing at (x, y).
local daisy(x, y, petals, scale=1) =
  ['<g transform="translate(' + n(x) + ' ' + n(y) + ') scale(' + n(scale) + ')">',
   path('M0 0V-16', 'none', ' stroke="' + rt.shade(c.leaf) + '" stroke-width="3" stroke-linecap="round"'),
   path('M0 -6q8 -8 12 -2q-6 6 -12 2z', rt.shade(c.leaf)),
   [rect(-3.5, -31, 7, 12, 3.5, petals, ' transform="rotate(' + n(72 * k) + ' 0 -20)"') for k in std.range(0, 4)],
   '<circle cy="-20" r="4.5" fill="' + c.sun + '"/>',
   '</g>'];

// A meadow strip along the paper's foot, with a tuft of flowers in each bottom corner.
local meadow(left, right, bottom, height, radius) =
  local top = bottom - height;
  local bumps = std.max(6, std.floor((right - left) / 70));
  local step = (right - left) / bumps;
  // Grass whose edge rises and falls, `even` and `odd` pixels high by turns.
  local wave(y, even, odd, fill) =
    path('M' + n(left) + ' ' + n(bottom) + 'V' + n(y)
         + std.join('', ['q' + n(step / 2) + ' ' + n(-(if i % 2 == 0 then even else odd)) + ' ' + n(step) + ' 0' for i in std.range(0, bumps - 1)])
         + 'V' + n(bottom) + 'z', fill);
  [
    '<g clip-path="url(#paper)">',
    wave(top + 6, 10, 6, rt.mix(c.leaf, c.white, 0.35)),
    wave(top + 14, 7, 10, c.leaf),
    '</g>',
    daisy(left + radius * 0.6, top + 12, c.coral, 1.4),
    daisy(left + radius * 0.6 + 26, top + 16, c.pink, 1.1),
    daisy(right - radius * 0.6, top + 12, c.pink, 1.4),
    daisy(right - radius * 0.6 - 26, top + 16, c.sky, 1.1),
  ];

{
  // `size` is the whole board, its shade included. `bunting` may say how far its pennants hang (`pennant`) and how far
  // its string dips in the middle (`sag`), both less where the dialog's pictures come close to the top.
  board(size, bunting={})::
    local hanging = { pennant: 24, sag: 10 } + bunting;
    local width = size[0], height = size[1] - shadeDepth;
    local radius = 52, inner = radius - frame + 1;
    local paper = { left: frame, top: frame, width: width - 2 * frame, height: height - 2 * frame };
    local stripe = 28;
    rt.svg(width, size[1], [
      '<defs><clipPath id="paper">', rect(paper.left, paper.top, paper.width, paper.height, inner, '#fff'), '</clipPath></defs>',
      rect(0, shadeDepth, width, height, radius, c.wood),
      rect(0, 0, width, height, radius, c.sun),
      // The frame's one highlight, along its top left.
      path('M' + n(frame / 2) + ' ' + n(radius + 10) + 'A' + n(radius - frame / 2) + ' ' + n(radius - frame / 2) + ' 0 0 1 '
           + n(radius + 10) + ' ' + n(frame / 2) + 'H' + n(width * 0.32), 'none',
           ' stroke="' + rt.mix(c.sun, c.white, 0.55) + '" stroke-width="5" stroke-linecap="round"'),
      rect(paper.left, paper.top, paper.width, paper.height, inner, c.cream),
      // Wallpaper: pale stripes, as on a room's walls.
      '<g clip-path="url(#paper)">',
      [rect(paper.left + stripe * (2 * i + 0.5), paper.top, stripe, paper.height, 0, rt.mix(c.cream, c.white, 0.6))
       for i in std.range(0, std.floor(paper.width / (2 * stripe)))],
      '</g>',
      pennants(paper.left + inner * 0.45, width - closeRoom, paper.top + 5, hanging.sag, hanging.pennant),
      meadow(paper.left, paper.left + paper.width, paper.top + paper.height, 26, inner),
    ]),
}
