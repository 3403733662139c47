// The living room's Christmas tree (under the id that the game knows it by) and the wall switch that lights it (3634).
// The tree is drawn in one place, so that its lights and the bulbs that they light up are the same points.
local rt = import 'lib/rt.libsonnet';
local c = rt.color;
local pi = 3.141592653589793;

local width = 260, height = 400, cx = width / 2, base = height - 4;
local leaf = '#7ccf6b', leafShade = rt.shade('#7ccf6b');
local pivot = [cx, base];
local starY = 34;  // The middle of the star on the top, which grows about it as it shines.

// A tier of branches: a rounded triangle, its right half in shade.
local tier(halfWidth, bottom, top) =
  local l = cx - halfWidth, r = cx + halfWidth;
  local outline = 'M' + (l + 14) + ' ' + bottom + 'Q' + l + ' ' + bottom + ' ' + (l + 8) + ' ' + (bottom - 10)
    + 'L' + (cx - 10) + ' ' + (top + 12) + 'Q' + cx + ' ' + (top - 2) + ' ' + (cx + 10) + ' ' + (top + 12)
    + 'L' + (r - 8) + ' ' + (bottom - 10) + 'Q' + r + ' ' + bottom + ' ' + (r - 14) + ' ' + bottom + 'Z';
  local shade = 'M' + cx + ' ' + (top + 4) + 'L' + (cx + 10) + ' ' + (top + 12) + 'L' + (r - 8) + ' ' + (bottom - 10)
    + 'Q' + r + ' ' + bottom + ' ' + (r - 14) + ' ' + bottom + 'L' + cx + ' ' + bottom + 'Z';
  ['<path d="' + outline + '" fill="' + leaf + '"/>', '<path d="' + shade + '" fill="' + leafShade + '"/>'];

// Three strings of bulbs that sag across the tiers, from the bottom up: the left end, the right end, the height.
local strings = [[52, 208, 300, 14], [72, 188, 210, 12], [94, 166, 128, 9]];
local bulbs = std.flattenArrays([
  local n = if s[0] < 60 then 8 else if s[0] < 80 then 6 else 4;
  [
    local t = (i + 0.5) / n;
    [s[0] + (s[1] - s[0]) * t, s[2] - 6 + s[3] * 4 * t * (1 - t)]
    for i in std.range(0, n - 1)
  ]
  for s in strings
]);
local bulbColors = [c.coral, c.sun, c.sky, c.pink, '#b6f09a', c.grape];
local stringPath(s) = 'M' + s[0] + ' ' + (s[2] - 6) + 'Q' + ((s[0] + s[1]) / 2) + ' ' + (s[2] - 6 + 2 * s[3]) + ' ' + s[1] + ' ' + (s[2] - 6);
local circle(x, y, r, fill, extra='') = '<circle cx="' + x + '" cy="' + y + '" r="' + r + '" fill="' + fill + '"' + extra + '/>';

local star(r, fill) =
  local point(i) =
    local a = pi / 2 + i * pi / 5, rr = if i % 2 == 0 then r else r * 0.48;
    std.toString(cx + rr * std.cos(a)) + ' ' + std.toString(starY - rr * std.sin(a));
  '<path d="M' + std.join('L', [point(i) for i in std.range(0, 9)]) + 'Z" fill="' + fill + '" stroke="' + fill
  + '" stroke-width="6" stroke-linejoin="round"/>';

// The pot it stands in, which stays still when the tree sways.
local pot = rt.svg(width, height, [
  '<rect x="' + (cx - 14) + '" y="326" width="28" height="40" rx="6" fill="' + c.wood + '"/>',
  '<path d="M' + (cx - 46) + ' 352h92l-8 40q-2 4 -8 4h-60q-6 0 -8 -4Z" fill="' + c.coral + '"/>',
  '<rect x="' + (cx - 52) + '" y="344" width="104" height="18" rx="8" fill="' + rt.shade(c.coral) + '"/>',
], pivot=pivot);

// The tree as it stands dark: trunk, tiers, baubles, and its bulbs unlit.
local tree = rt.svg(width, height, [
  '<rect x="' + (cx - 14) + '" y="326" width="28" height="30" rx="6" fill="' + c.wood + '"/>',
  tier(124, 336, 170),
  tier(98, 256, 96),
  tier(70, 176, 40),
  [circle(x[0], x[1], 10, x[2]) + circle(x[0] - 3, x[1] - 3, 3, c.white) for x in [
    [84, 322, c.sky], [150, 318, c.grape], [196, 308, c.coral], [108, 244, c.pink], [170, 236, c.sun],
    [126, 164, c.sky], [88, 160, c.coral],
  ]],
  ['<path d="' + stringPath(s) + '" fill="none" stroke="#5a9a4e" stroke-width="3" stroke-linecap="round"/>' for s in strings],
  [circle(b[0], b[1], 7, '#d8d0e4') for b in bulbs],
  star(24, '#e8c36a'),
], pivot=pivot);

// Every other bulb lit, with its glow around it.
local lights(from) = rt.svg(width, height, [
  '<defs>' + std.join('', [
    '<radialGradient id="g' + i + '"><stop offset="0" stop-color="' + bulbColors[i] + '" stop-opacity="0.8"/><stop offset="1" stop-color="' + bulbColors[i] + '" stop-opacity="0"/></radialGradient>'
    for i in std.range(0, std.length(bulbColors) - 1)
  ]) + '</defs>',
  [
    local color = i % std.length(bulbColors);
    circle(bulbs[i][0], bulbs[i][1], 20, 'url(#g' + color + ')') + circle(bulbs[i][0], bulbs[i][1], 8, bulbColors[color])
    + circle(bulbs[i][0] - 2, bulbs[i][1] - 2, 2, c.white)
    for i in std.range(0, std.length(bulbs) - 1)
    if i % 2 == from
  ],
], pivot=pivot);

local starGlow = rt.svg(width, height, [
  '<defs><radialGradient id="s"><stop offset="0" stop-color="#fff4b0" stop-opacity="0.9"/><stop offset="1" stop-color="#ffc94d" stop-opacity="0"/></radialGradient></defs>',
  circle(cx, starY, 54, 'url(#s)'),
  star(26, c.sun),
  star(12, '#fff4b0'),
], pivot=[cx, starY]);

local dark = { visible: false };
// The dark tree, and over it what lights up, which shines by itself at night.
local treeSkeleton = rt.skeleton([
  rt.slot('lights-a', lights(0), fields=dark),
  rt.slot('lights-b', lights(1), fields=dark),
  rt.slot('star', starGlow, at=[0, base - starY], fields=dark),
], [
  // The lights come on one string after the other, and the star last.
  rt.animation('guan-kai', 0.9, {
    'lights-a': { visible: [1], alpha: [0, 1, 1, 1] },
    'lights-b': { visible: [1], alpha: [0, 0, 1, 1] },
    star: { visible: [1], alpha: [0, 0, 0, 1], scale: [1, 1, 1.25, 1] },
  }),
  rt.animation('kai-guan', 0.4, { 'lights-a': { visible: [1], alpha: [1, 0] }, 'lights-b': { visible: [1], alpha: [1, 0] }, star: { visible: [1], alpha: [1, 0] } }),
  // Lit, the two halves of the bulbs twinkle in turn and the star breathes.
  rt.animation('daiji', 1.6, {
    'lights-a': { visible: [1], alpha: [1, 0.35, 1] },
    'lights-b': { visible: [1], alpha: [0.35, 1, 0.35] },
    star: { visible: [1], alpha: [1, 1, 1], scale: [1, 1.08, 1] },
  }),
]);

// The switch: a plate on the wall with a round button; while the tree is lit the button glows.
local plate = rt.svg(84, 84, [
  '<rect x="2" y="2" width="80" height="80" rx="18" fill="' + rt.shade(c.white) + '"/>',
  '<rect x="2" y="2" width="80" height="74" rx="18" fill="' + c.white + '"/>',
], pivot=[42, 42]);
local button = rt.svg(64, 64, [
  '<circle cx="32" cy="34" r="30" fill="' + rt.shade(c.leaf) + '"/>',
  '<circle cx="32" cy="31" r="30" fill="' + c.leaf + '"/>',
  rt.use('icon/christmas-tree@40', 32, 52),
], pivot=[32, 32]);
local glow = rt.svg(120, 120, [
  '<defs><radialGradient id="h"><stop offset="0.45" stop-color="#fff4b0" stop-opacity="1"/><stop offset="1" stop-color="#ffc94d" stop-opacity="0"/></radialGradient></defs>',
  '<circle cx="60" cy="60" r="60" fill="url(#h)"/>',
], pivot=[60, 60]);

[
  // Its switch lights it; a tap on the branches makes them sway and jingle. The touch keeps clear of the sill's
  // plants to its right.
  rt.furniture(3633, pot, touch=[-110, 60, 56, 380], name='christmas-tree', components=[
    rt.component('ChristmasTree', { tree: '#branches/tree' }),
    rt.component('BoSwing', { trans: '#branches', goTouch: '#drag', touchType: 'Up', arrRotateZ: [3, -2.5, 1.5, -0.8, 0], speed: 24 }),
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('home/christmas/jingle'), touchType: 'Up' }),
  ], parts=[rt.node('branches', children=[
    rt.picture('dark', tree),
    rt.node('tree', [treeSkeleton]) { layer: 'Glow' },
  ])]),

  rt.furniture(3634, plate, touch=false, name='tree-switch', components=[rt.component('ChristmasTreeBtn')], parts=[
    rt.picture('openLight', glow, active=false) { layer: 'Glow' },
    rt.picture('openBtn', button, components=[
      rt.circle(36),
      rt.component('ObjectStateComponent'),
      rt.component('AudioSource'),
      rt.component('BoAudio', {
        ado: '#openBtn', goTouch: '#openBtn',
        clipOpen: rt.sound('home/christmas/lights-on'), clipClose: rt.sound('home/christmas/lights-off'),
      }),
    ]) { layer: 'Drag' },
  ]),
]
