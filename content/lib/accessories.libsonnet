// What characters wear on their faces: hats, face masks and glasses. Each is a picture whose pivot is the middle of
// its foot, drawn for a grown-up's head, because a worn one stands with its foot at its slot: a hat's on the top of
// the head, a mask's at the chin, a pair of glasses' 22 px below the middle of the head, so that their lenses, 16 px
// above their foot, sit on the eyes.
//
// The head, as the slots see it: 120 px wide, from 54 above its middle to 54 below, with its ears 10 below the middle
// and 60 to either side, and its eyes 6 below the middle and 24 to either side.
local rt = import 'rt.libsonnet';
local c = rt.color;

local attr(name, value) = ' ' + name + '="' + value + '"';
local path(d, fill, extra='') = '<path d="' + d + '"' + attr('fill', fill) + extra + '/>';
local rect(x, y, w, h, r, fill, extra='') =
  '<rect' + attr('x', x) + attr('y', y) + attr('width', w) + attr('height', h) + attr('rx', r) + attr('fill', fill) + extra + '/>';
local circle(x, y, r, fill, extra='') = '<ellipse' + attr('cx', x) + attr('cy', y) + attr('rx', r) + attr('ry', r) + attr('fill', fill) + extra + '/>';
local ellipse(x, y, rx, ry, fill, extra='') =
  '<ellipse' + attr('cx', x) + attr('cy', y) + attr('rx', rx) + attr('ry', ry) + attr('fill', fill) + extra + '/>';
local line(d, color, width, extra='') =
  '<path d="' + d + '" fill="none"' + attr('stroke', color) + attr('stroke-width', width) + ' stroke-linecap="round" stroke-linejoin="round"' + extra + '/>';
local shade = rt.shade;
local light(color) = rt.mix(color, c.white, 0.4);
local star(x, y, r, fill) =
  local p(i, radius) = [x + radius * std.sin(i * 3.14159265 / 5), y - radius * std.cos(i * 3.14159265 / 5)];
  local points = [p(i, if i % 2 == 0 then r else r * 0.45) for i in std.range(0, 9)];
  path('M' + std.join('L', [std.toString(q[0]) + ' ' + std.toString(q[1]) for q in points]) + 'Z', fill, ' stroke="' + fill + '" stroke-width="2" stroke-linejoin="round"');

// A picture `width` wide and `height` high above its foot, drawn around its pivot with y down.
local standing(width, height, body) = rt.svg(width, height, ['<g transform="translate(' + width / 2 + ' ' + height + ')">', body, '</g>'], pivot=[width / 2, height]);

// ---------------------------------------------------------------------------------------------------------------
// Hats, from the foot of the hat at the top of the head.

local hats = {
  chef: standing(110, 100, [
    path('M-38 -20Q-64 -44 -40 -66Q-34 -94 -10 -86Q6 -100 22 -86Q48 -92 44 -64Q64 -44 38 -20Z', c.white),
    line('M-16 -28Q-20 -50 -12 -66M16 -28Q20 -50 12 -66M0 -28V-70', shade(c.white), 3),
    rect(-42, -26, 84, 26, 8, c.white), rect(-42, -8, 84, 8, 4, shade(c.white)),
  ]),
  helmet: standing(152, 86, [
    ellipse(0, -8, 74, 9, shade(c.coral)),
    path('M-52 -10Q-54 -80 0 -82Q54 -80 52 -10Z', c.coral),
    path('M-8 -80Q0 -86 8 -80V-12H-8Z', shade(c.coral)),
    path('M0 -56L14 -50L12 -34L0 -26L-12 -34L-14 -50Z', c.sun),
    ellipse(-26, -58, 10, 6, light(c.coral), ' opacity="0.6"'),
  ]),
  crown: standing(112, 70, [
    path('M-48 0L-54 -58L-28 -32L0 -68L28 -32L54 -58L48 0Z', c.sun, ' stroke="' + c.sun + '" stroke-width="6" stroke-linejoin="round"'),
    rect(-50, -16, 100, 16, 5, shade(c.sun)),
    circle(-30, -8, 5, c.coral), circle(0, -8, 5, c.teal), circle(30, -8, 5, c.sky),
    circle(0, -70, 6, c.pink), circle(-54, -60, 5, c.pink), circle(54, -60, 5, c.pink),
  ]),
  party: standing(84, 112, [
    path('M-36 -2L0 -94L36 -2Q0 6 -36 -2Z', c.pink, ' stroke="' + c.pink + '" stroke-width="4" stroke-linejoin="round"'),
    line('M-24 -30L24 -36M-13 -60L13 -64', c.sun, 7),
    circle(-10, -14, 4, c.white), circle(14, -18, 4, c.white), circle(2, -46, 4, c.white),
    circle(0, -98, 11, c.teal), circle(-4, -102, 4, light(c.teal)),
  ]),
  cowboy: standing(164, 70, [
    path('M-78 -18Q-72 4 0 2Q72 4 78 -18Q60 -8 0 -10Q-60 -8 -78 -18Z', shade(c.wood)),
    path('M-42 -12Q-46 -62 -22 -64Q0 -52 22 -64Q46 -62 42 -12Z', c.wood),
    rect(-43, -26, 86, 10, 3, c.ink),
    path('M-22 -60Q0 -48 22 -60', 'none', ' stroke="' + shade(c.wood) + '" stroke-width="4" stroke-linecap="round"'),
  ]),
  sunhat: standing(176, 62, [
    ellipse(0, -12, 86, 13, c.sun),
    ellipse(0, -10, 86, 9, shade(c.sun), ' opacity="0.55"'),
    path('M-44 -16Q-46 -60 0 -60Q46 -60 44 -16Z', c.sun),
    rect(-45, -30, 90, 12, 4, c.pink),
    circle(34, -26, 9, c.white), circle(34, -26, 4, c.coral),
  ]),
  beanie: standing(112, 96, [
    path('M-48 -14Q-52 -80 0 -80Q52 -80 48 -14Z', c.teal),
    line('M-30 -24Q-34 -58 -20 -72M0 -24V-78M30 -24Q34 -58 20 -72', shade(c.teal), 3),
    rect(-54, -26, 108, 26, 10, shade(c.teal)),
    line('M-40 -20V-6M-24 -20V-6M-8 -20V-6M8 -20V-6M24 -20V-6M40 -20V-6', light(c.teal), 4),
    circle(0, -82, 14, c.white), circle(-4, -86, 5, c.cream),
  ]),
  cap: standing(150, 70, [
    path('M-50 -8Q-48 -66 4 -66Q52 -64 52 -8Z', c.sky),
    path('M22 -14Q66 -18 86 -4Q74 4 22 -2Z', shade(c.sky)),
    line('M4 -64V-10', shade(c.sky), 3), circle(4, -66, 6, c.sun),
    rect(-52, -14, 104, 12, 5, shade(c.sky)),
  ]),
  tophat: standing(124, 104, [
    ellipse(0, -8, 60, 9, shade(c.ink)),
    rect(-36, -100, 72, 94, 8, c.ink),
    rect(-37, -34, 74, 16, 3, c.coral),
    rect(-24, -92, 8, 52, 4, light(c.ink), ' opacity="0.45"'),
  ]),
  wizard: standing(132, 128, [
    ellipse(0, -8, 64, 10, shade(c.grape)),
    path('M-42 -12Q-20 -44 -6 -118Q8 -100 30 -96Q14 -80 18 -44Q30 -20 42 -12Q0 -2 -42 -12Z', c.grape),
    star(-8, -42, 10, c.sun), star(14, -74, 7, c.sun), circle(-14, -78, 3, c.sun), circle(18, -24, 3, c.sun),
  ]),
  pirate: standing(160, 72, [
    path('M-76 -20Q-60 -68 0 -70Q60 -68 76 -20Q40 -30 0 -6Q-40 -30 -76 -20Z', c.ink),
    path('M-76 -20Q-40 -30 0 -6Q40 -30 76 -20Q40 -20 0 2Q-40 -20 -76 -20Z', c.sun),
    circle(0, -44, 12, c.white), circle(-4, -46, 3, c.ink), circle(4, -46, 3, c.ink), rect(-6, -36, 12, 6, 3, c.white),
  ]),
  hardhat: standing(152, 74, [
    ellipse(0, -9, 74, 9, shade(c.sun)),
    path('M-52 -12Q-52 -70 0 -72Q52 -70 52 -12Z', c.sun),
    path('M-10 -70Q0 -74 10 -70V-14H-10Z', light(c.sun)),
    line('M-34 -20Q-36 -50 -22 -62M34 -20Q36 -50 22 -62', shade(c.sun), 4),
  ]),
};

// ---------------------------------------------------------------------------------------------------------------
// Face masks, from the chin: they cover the whole head, and the character looks out through two holes.

local eyeHoles = 'M-35 -46a11 12 0 1 0 22 0a11 12 0 1 0 -22 0ZM13 -46a11 12 0 1 0 22 0a11 12 0 1 0 -22 0Z';
local faceShape = 'M-72 -44Q-72 -114 0 -116Q72 -114 72 -44Q70 6 0 4Q-70 6 -72 -44Z';
local mask(width, height, back, face, front) =
  standing(width, height, [back, path(faceShape + eyeHoles, face, ' fill-rule="evenodd"'), front]);
local muzzle(color) = ellipse(0, -20, 26, 18, color);
local nose(color) = path('M-8 -32Q0 -38 8 -32Q6 -24 0 -22Q-6 -24 -8 -32Z', color);
local smile(color) = line('M-10 -16Q0 -8 10 -16', color, 3);
local whiskers = line('M-26 -24H-50M-26 -18L-48 -10M26 -24H50M26 -18L48 -10', c.ink, 2.5);
local rim(color) = line('M-35 -46a11 12 0 1 0 22 0a11 12 0 1 0 -22 0M13 -46a11 12 0 1 0 22 0a11 12 0 1 0 -22 0', color, 3);

local masks = {
  cat: mask(152, 148,
            path('M-58 -84L-50 -142L-18 -108ZM58 -84L50 -142L18 -108Z', c.sun)
            + path('M-50 -96L-46 -128L-28 -106ZM50 -96L46 -128L28 -106Z', c.pink),
            c.sun,
            muzzle(c.cream) + nose(c.pink) + smile(c.ink) + whiskers + rim(shade(c.sun))),
  bear: mask(152, 140,
             circle(-48, -104, 22, c.wood) + circle(48, -104, 22, c.wood) + circle(-48, -104, 11, light(c.wood)) + circle(48, -104, 11, light(c.wood)),
             c.wood,
             muzzle(light(c.wood)) + nose(c.ink) + smile(c.ink) + rim(shade(c.wood))),
  frog: mask(152, 142,
             circle(-36, -108, 24, c.leaf) + circle(36, -108, 24, c.leaf) + circle(-36, -112, 12, c.white) + circle(36, -112, 12, c.white)
             + circle(-36, -112, 6, c.ink) + circle(36, -112, 6, c.ink),
             c.leaf,
             line('M-30 -18Q0 0 30 -18', shade(c.leaf), 5) + circle(-6, -32, 2.5, shade(c.leaf)) + circle(6, -32, 2.5, shade(c.leaf))
             + ellipse(-40, -22, 8, 5, c.pink, ' opacity="0.7"') + ellipse(40, -22, 8, 5, c.pink, ' opacity="0.7"') + rim(shade(c.leaf))),
  bunny: mask(152, 190,
              ellipse(-26, -140, 15, 44, c.white) + ellipse(26, -140, 15, 44, c.white) + ellipse(-26, -136, 7, 32, c.pink) + ellipse(26, -136, 7, 32, c.pink),
              c.white,
              muzzle(c.cream) + nose(c.pink) + rect(-7, -16, 14, 10, 3, c.white, ' stroke="' + shade(c.white) + '" stroke-width="2"')
              + whiskers + ellipse(-40, -24, 8, 5, c.pink, ' opacity="0.7"') + ellipse(40, -24, 8, 5, c.pink, ' opacity="0.7"') + rim(shade(c.white))),
  lion: mask(172, 164,
             path(std.join('', ['M' + std.toString(84 * std.sin(i * 3.14159265 / 9)) + ' ' + std.toString(-58 - 84 * std.cos(i * 3.14159265 / 9)) + 'a20 20 0 1 0 0.1 0' for i in std.range(0, 17)]), c.coral)
             + circle(0, -58, 80, c.coral),
             c.sun,
             muzzle(light(c.sun)) + nose(c.ink) + smile(c.ink) + whiskers + rim(shade(c.sun))),
  panda: mask(152, 140,
              circle(-48, -104, 20, c.ink) + circle(48, -104, 20, c.ink),
              c.white,
              path('M-44 -46a20 18 0 1 0 40 0a20 18 0 1 0 -40 0ZM4 -46a20 18 0 1 0 40 0a20 18 0 1 0 -40 0Z' + eyeHoles, c.ink, ' fill-rule="evenodd"')
              + muzzle(c.cream) + nose(c.ink) + smile(c.ink)),
};

// ---------------------------------------------------------------------------------------------------------------
// Glasses, from their foot: the lenses' middles are 16 px above it and 24 px to either side.

local frames(lens, bridge, color) = standing(116, 40, [lens(-24), lens(24), bridge, line('M-40 -20L-56 -24M40 -20L56 -24', color, 4)]);
local glasses = {
  round: frames(function(x) circle(x, -16, 13, c.white, ' fill-opacity="0.25" stroke="' + c.coral + '" stroke-width="5"'),
                line('M-11 -18Q0 -24 11 -18', c.coral, 4), c.coral),
  square: frames(function(x) rect(x - 15, -30, 30, 27, 7, c.white, ' fill-opacity="0.25" stroke="' + c.ink + '" stroke-width="5"'),
                 line('M-9 -20H9', c.ink, 4), c.ink),
  sunglasses: frames(function(x) path('M' + (x - 16) + ' -28H' + (x + 16) + 'Q' + (x + 16) + ' -2 ' + x + ' -2.5Q' + (x - 16) + ' -2 ' + (x - 16) + ' -28Z', c.ink)
                                 + ellipse(x - 6, -20, 4, 3, c.white, ' opacity="0.6"'),
                     line('M-8 -26H8', c.ink, 4), c.ink),
  hearts: frames(function(x) path('M' + x + ' -3L' + (x - 15) + ' -17A8 8 0 0 1 ' + x + ' -29A8 8 0 0 1 ' + (x + 15) + ' -17Z', c.pink, ' fill-opacity="0.55" stroke="' + c.pink + '" stroke-width="4" stroke-linejoin="round"'),
                 line('M-9 -22Q0 -26 9 -22', c.pink, 4), c.pink),
  stars: standing(116, 44, [star(-24, -18, 17, c.sun), star(24, -18, 17, c.sun), circle(-24, -17, 7, c.sky, ' opacity="0.6"'), circle(24, -17, 7, c.sky, ' opacity="0.6"'),
                            line('M-10 -20H10', c.sun, 4), line('M-41 -20L-56 -24M41 -20L56 -24', c.sun, 4)]),
  goggles: standing(132, 40, [line('M-64 -18H64', c.teal, 7),
                              ellipse(-24, -16, 17, 13, c.sky, ' fill-opacity="0.5" stroke="' + c.teal + '" stroke-width="5"'),
                              ellipse(24, -16, 17, 13, c.sky, ' fill-opacity="0.5" stroke="' + c.teal + '" stroke-width="5"'),
                              ellipse(-30, -20, 4, 3, c.white, ' opacity="0.7"'), ellipse(18, -20, 4, 3, c.white, ' opacity="0.7"')]),
};

{
  hats:: hats,
  masks:: masks,
  glasses:: glasses,
  // The order in which their units are numbered.
  hatNames:: ['chef', 'helmet', 'crown', 'party', 'cowboy', 'sunhat', 'beanie', 'cap', 'tophat', 'wizard', 'pirate', 'hardhat'],
  maskNames:: ['cat', 'bear', 'frog', 'bunny', 'lion', 'panda'],
  glassesNames:: ['round', 'square', 'sunglasses', 'hearts', 'stars', 'goggles'],
}
