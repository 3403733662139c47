// Characters, assembled from shared pieces: skin (tinted), face, hair in two tinted layers, and an outfit drawn here.
//
// A character's origin is the middle of its feet. Lengths are pixels with y up, as everywhere in the library; the
// pictures below are SVG, with y down, around the joint that each piece turns about.
//
// A child is a grown-up's body at `childBody` of its size with a head at `childHead`, so that one outfit fits both:
// the pieces of the body are the same pictures, and their nodes are smaller. Only the holding arm, the seated leg and
// the names of the body differ, which the rig reads.
local rt = import 'rt.libsonnet';
local accessories = import 'accessories.libsonnet';

local childBody = 0.7, childHead = 0.9;
// A child's arm pivots are larger than its arms, so that the rig's small anchors for a child reach its hands.
local childArmPivot = 1.6;

// Where the joints are on a grown-up of height 1, from the feet.
local joint = { hip: [17, 64], shoulder: [30, 118], neck: 126, headAbove: 52 };
// What the rig does with the hands, in an arm pivot's own space: anchors of the palms, and where the pictures put the
// hand (as the rig's anchor table has them, x to the left for the left arm).
local anchors = {
  adult: { empty: [-45, -20], holding: [-45, -25], rightEmpty: [45, -20], rightHolding: [45, -20] },
  child: { empty: [-14.4, -26.5], holding: [-17.5, -14], rightEmpty: [-14.1, -26.5], rightHolding: [-16, -16.6] },
};
local openHand = [-24.8, -46.6];  // The palm of the open arm, 28 degrees out, 53 from the shoulder.
local fist = { adult: [-41, -34], child: [-40, -32] };
// Where what a hand holds stands, from the shoulder of the left arm, for a height of 1: below the fist, which grips it
// low down, and out beside the body, so that the thing keeps clear of the face. Each arm pivot has a space of its own
// for the rig's anchors, moved and stretched so that the holding anchor comes out here and the empty one at the open
// hand.
local held = { adult: [-42, -60], child: [-32, -54] };
local handRadius = 14;

// The kinds of things that the slots of the face take; hats, masks and glasses are made with these.
local kind = { headgear: 30, faceMask: 31, blinder: 32 };

local skins = {
  porcelain: '#ffe4d0',
  peach: '#ffdcc0',
  rose: '#f6c9a0',
  honey: '#e8b48a',
  tan: '#dba579',
  caramel: '#c68a5e',
  brown: '#a9714b',
  cocoa: '#7c5038',
  ebony: '#5e3b2a',
};

// Hair is drawn at 88 % grey with white highlights: these tints make its colour.
local hairs = {
  black: '#45334d',
  dark: '#4f3630',
  brown: '#8a5a3c',
  chestnut: '#a8583a',
  auburn: '#c2572f',
  ginger: '#f29a4a',
  blond: '#ffd66a',
  ash: '#d8c8a0',
  grey: '#c9c6d4',
  white: '#f6f3fa',
  pink: '#ff9ec4',
  blue: '#6bb8f5',
  plum: '#8c5fa8',
};

// ---------------------------------------------------------------------------------------------------------------
// Pictures drawn here: SVG with y down, around a pivot.

local svg(box, body) =
  rt.svg(box[2] - box[0], box[3] - box[1], ['<g transform="translate(' + -box[0] + ' ' + -box[1] + ')">', body, '</g>'], pivot=[-box[0], -box[1]]);
local attr(name, value) = ' ' + name + '="' + value + '"';
local path(d, fill, extra='') = '<path d="' + d + '"' + attr('fill', fill) + extra + '/>';
local rect(x, y, w, h, r, fill, extra='') =
  '<rect' + attr('x', x) + attr('y', y) + attr('width', w) + attr('height', h) + attr('rx', r) + attr('fill', fill) + extra + '/>';
local ellipse(x, y, rx, ry, fill, extra='') =
  '<ellipse' + attr('cx', x) + attr('cy', y) + attr('rx', rx) + attr('ry', ry) + attr('fill', fill) + extra + '/>';
local line(d, color, width, extra='') =
  '<path d="' + d + '" fill="none"' + attr('stroke', color) + attr('stroke-width', width) + ' stroke-linecap="round" stroke-linejoin="round"' + extra + '/>';
local light(color) = rt.mix(color, rt.color.white, 0.35);

local bodyBox = [-62, -18, 62, 112], armBox = [-68, -18, 18, 68], legBox = [-24, -10, 24, 70];

// The cuts of the top, from the foot of the neck. Each covers the torso to its waist, below 72; the neckline dips so
// that the neck shows. A cut may have a shirt `under` it, in the outfit's trim, and `detail` drawn over its pattern.
local neckline = 'Q-30 -7 -24 -7H-13Q0 6 13 -7H24Q30 -7 30 -2';
local tee = 'M-30 -2' + neckline + 'Q38 14 38 68Q38 75 31 75H-31Q-38 75 -38 68Q-38 14 -30 -2Z';
local cuts = {
  tee: { shape: tee, bottom: 75 },
  dress: { shape: 'M-30 -2' + neckline + 'Q40 20 50 80Q51 87 44 87H-44Q-51 87 -50 80Q-40 20 -30 -2Z', bottom: 87 },
  long: { shape: 'M-30 -2' + neckline + 'Q38 14 40 94Q40 101 33 101H-33Q-40 101 -40 94Q-38 14 -30 -2Z', bottom: 101 },
  gown: { shape: 'M-30 -2' + neckline + 'Q44 24 58 104Q59 111 51 111H-51Q-59 111 -58 104Q-44 24 -30 -2Z', bottom: 111 },
  tunic: { shape: 'M-30 -2' + neckline + 'Q40 16 42 80Q42 87 35 87H-35Q-42 87 -42 80Q-40 16 -30 -2Z', bottom: 87 },
  tutu: { bottom: 78, shape: 'M-30 -2' + neckline + 'Q36 14 34 50L56 62Q62 70 52 72Q46 80 36 74Q28 82 18 76Q8 84 0 76Q-8 84 -18 76Q-28 82 -36 74Q-46 80 -52 72Q-62 70 -56 62L-34 50Q-36 14 -30 -2Z' },
  tank: { shape: 'M-24 -5L-13 -7Q0 12 13 -7L24 -5Q24 16 37 24Q38 44 38 68Q38 75 31 75H-31Q-38 75 -38 68Q-38 44 -37 24Q-24 16 -24 -5Z', bottom: 75 },
  jumper: {
    shape: 'M-30 -2' + neckline + 'Q42 12 41 60Q40 70 35 72V80H-35V72Q-40 70 -41 60Q-42 12 -30 -2Z', bottom: 80,
    detail(o):: rect(-35, 71, 70, 9, 3, rt.shade(o.color)) + line('M-26 73V78M-13 73V78M0 73V78M13 73V78M26 73V78', light(o.color), 2.5),
  },
  hoodie: {
    shape: 'M-32 -4Q-36 -18 -20 -16Q0 -6 20 -16Q36 -18 32 -4Q42 14 40 70Q40 78 33 78H-33Q-40 78 -40 70Q-42 14 -32 -4Z', bottom: 78,
    detail(o):: path('M-22 44H22L28 66Q28 70 24 70H-24Q-28 70 -28 66Z', rt.shade(o.color)) + line('M-6 2V18M6 2V18', o.trim, 2.5),
  },
  coat: {
    shape: 'M-30 -2' + neckline + 'Q42 16 48 96Q48 104 40 104H4L0 92L-4 104H-40Q-48 104 -48 96Q-42 16 -30 -2Z', bottom: 104,
    detail(o):: line('M0 4V90', rt.shade(o.color), 3) + std.join('', [ellipse(x, y, 3.6, 3.6, o.trim) for x in [-9, 9] for y in [22, 40, 58]]),
  },
  cape: {
    shape: 'M-30 -2' + neckline + 'Q52 26 62 86Q62 92 55 92H-55Q-62 92 -62 86Q-52 26 -30 -2Z', bottom: 92,
    detail(o):: path('M-7 6L-22 92H22L7 6Z', o.trim) + ellipse(0, 5, 6, 6, o.accent),
  },
  kimono: {
    shape: 'M-30 -2' + neckline + 'Q44 6 44 96Q44 102 38 102H-38Q-44 102 -44 96Q-44 6 -30 -2Z', bottom: 102,
    detail(o):: line('M-14 -5L12 46M14 -5L4 14', o.trim, 7) + rect(-44, 44, 88, 16, 2, o.accent) + path('M6 50L22 40V66Z', rt.shade(o.accent)),
  },
  jacket: {
    under: tee, bottom: 75,
    shape: 'M-34 -4Q-28 -8 -22 -8H-14L0 24L14 -8H22Q28 -8 34 -4Q40 6 40 66Q40 72 34 72H8L0 30L-8 72H-34Q-40 72 -40 66Q-40 6 -34 -4Z',
    detail(o):: path('M-14 -8L0 24L-8 30L-22 0Z', rt.shade(o.color)) + path('M14 -8L0 24L8 30L22 0Z', rt.shade(o.color)) + rect(-30, 48, 14, 10, 3, rt.shade(o.color)),
  },
  smock: {
    shape: 'M-30 -2' + neckline + 'Q34 10 36 22Q52 60 52 80Q50 86 44 86H-44Q-50 86 -52 80Q-52 60 -36 22Q-34 10 -30 -2Z', bottom: 86,
    detail(o):: line('M-36 22Q0 30 36 22', rt.shade(o.color), 3) + line('M-22 30V44M-8 32V46M8 32V46M22 30V44', rt.shade(o.color), 2),
  },
  pinafore: {
    under: tee, bottom: 92,
    shape: 'M-22 -2H-12V26H12V-2H22V30Q44 52 50 86Q50 92 44 92H-44Q-50 92 -50 86Q-44 52 -22 30Z',
    detail(o):: ellipse(-17, 3, 3.5, 3.5, o.accent) + ellipse(17, 3, 3.5, 3.5, o.accent) + rect(-12, 40, 24, 14, 4, rt.shade(o.color)),
  },
  jumpsuit: {
    shape: 'M-30 -2' + neckline + 'Q40 14 40 84Q40 88 36 88H7Q3 80 0 80Q-3 80 -7 88H-36Q-40 88 -40 84Q-40 14 -30 -2Z', bottom: 88,
    detail(o):: line('M0 4V70', rt.shade(o.color), 3) + rect(-40, 52, 80, 7, 2, rt.shade(o.color)),
  },
  poncho: {
    under: tee, bottom: 75,
    shape: 'M-24 -7H-13Q0 6 13 -7H24Q36 8 64 60Q66 68 58 68H-58Q-66 68 -64 60Q-36 8 -24 -7Z',
    detail(o):: std.join('', [rect(x - 2.5, 66, 5, 10, 2.5, o.accent) for x in [-52, -40, -28, -16, -4, 8, 20, 32, 44]])
                + line('M-44 42H44', o.accent, 5) + line('M-30 22H30', o.trim, 4),
  },
  puffer: {
    shape: 'M-30 -2' + neckline + 'Q46 10 44 40Q46 62 40 74Q38 80 30 80H-30Q-38 80 -40 74Q-46 62 -44 40Q-46 10 -30 -2Z', bottom: 80,
    detail(o):: line('M-42 22Q0 28 42 22M-44 42Q0 48 44 42M-42 62Q0 68 42 62', rt.shade(o.color), 3) + line('M0 4V78', o.trim, 3),
  },
  tailcoat: {
    under: tee, bottom: 100,
    shape: 'M-30 -2' + neckline + 'Q40 14 40 58L36 100Q34 104 28 102L10 62H-10L-28 102Q-34 104 -36 100L-40 58Q-40 14 -30 -2Z',
    detail(o):: path('M-13 -6L-2 30L-14 36L-24 0Z', rt.shade(o.color)) + path('M13 -6L2 30L14 36L24 0Z', rt.shade(o.color))
                + ellipse(-6, 46, 3.2, 3.2, o.trim) + ellipse(6, 46, 3.2, 3.2, o.trim),
  },
  sundress: {
    shape: 'M-22 -4H-15L-12 14H12L15 -4H22L24 18Q38 26 40 40Q48 70 54 90Q54 96 48 96H-48Q-54 96 -54 90Q-48 70 -40 40Q-38 26 -24 18Z', bottom: 96,
    detail(o):: line('M-38 38Q0 46 38 38', o.trim, 4),
  },
  robe: {
    shape: 'M-30 -2' + neckline + 'Q44 14 44 100Q44 108 36 108H-36Q-44 108 -44 100Q-44 14 -30 -2Z', bottom: 108,
    detail(o):: line('M-13 -5Q-10 30 8 56M13 -5Q14 20 6 36', o.trim, 8) + rect(-44, 50, 88, 8, 3, o.accent) + line('M8 58L2 84M8 58L16 82', o.accent, 5),
  },
  spacesuit: {
    shape: 'M-14 -7Q0 6 14 -7H34Q42 -6 43 2Q48 40 44 80Q44 86 36 86H-36Q-44 86 -44 80Q-48 40 -43 2Q-42 -6 -34 -7Z', bottom: 86,
    detail(o):: ellipse(0, -4, 22, 7, o.trim) + rect(-17, 18, 34, 22, 6, o.trim)
                + ellipse(-8, 29, 3.5, 3.5, rt.color.coral) + ellipse(0, 29, 3.5, 3.5, rt.color.leaf) + ellipse(8, 29, 3.5, 3.5, rt.color.sun),
  },
  peplum: {
    bottom: 84,
    shape: 'M-30 -2' + neckline + 'Q36 14 34 54Q48 62 50 76Q46 82 38 80Q32 86 22 80Q12 86 0 80Q-12 86 -22 80Q-32 86 -38 80Q-46 82 -50 76Q-48 62 -34 54Q-36 14 -30 -2Z',
    detail(o):: line('M-34 54Q0 60 34 54', rt.shade(o.color), 3),
  },
  tabard: {
    under: tee, bottom: 98,
    shape: 'M-24 -6H-13Q0 6 13 -6H24V92Q24 98 18 98H-18Q-24 98 -24 92Z',
    detail(o):: path('M-12 20H12V36Q12 48 0 54Q-12 48 -12 36Z', o.accent) + line('M0 24V48M-7 32H7', o.trim, 3),
  },
};

local patterns = {
  plain(color):: '',
  stripes(color):: '<pattern id="p" width="14" height="17" patternUnits="userSpaceOnUse">' + rect(0, 4, 14, 7, 0, color) + '</pattern>',
  thin(color):: '<pattern id="p" width="10" height="10" patternUnits="userSpaceOnUse">' + rect(0, 4, 10, 3, 0, color) + '</pattern>',
  dots(color):: '<pattern id="p" width="16" height="16" patternUnits="userSpaceOnUse">' + ellipse(4, 4, 3.5, 3.5, color) + ellipse(12, 12, 3.5, 3.5, color) + '</pattern>',
  checks(color):: '<pattern id="p" width="16" height="16" patternUnits="userSpaceOnUse">' + rect(0, 0, 8, 8, 0, color, ' opacity="0.6"') + rect(8, 8, 8, 8, 0, color, ' opacity="0.6"') + '</pattern>',
  hearts(color):: '<pattern id="p" width="20" height="20" patternUnits="userSpaceOnUse">' + path('M10 15L5 10A3 3 0 0 1 10 6A3 3 0 0 1 15 10Z', color) + '</pattern>',
  stars(color):: '<pattern id="p" width="22" height="22" patternUnits="userSpaceOnUse">' + path('M11 4L13 9L18 9L14 12L15.5 17L11 14L6.5 17L8 12L4 9L9 9Z', color) + '</pattern>',
  zigzag(color):: '<pattern id="p" width="16" height="18" patternUnits="userSpaceOnUse">' + line('M0 9L4 5L8 9L12 5L16 9', color, 3) + '</pattern>',
};

// Things worn on the top, over its pattern. Each takes the outfit and gives SVG.
local extras = {
  buttons(o):: std.join('', [ellipse(0, y, 3.2, 3.2, o.trim) for y in [16, 31, 46, 61]]),
  pocket(o):: rect(-30, 26, 16, 14, 4, rt.shade(o.color)),
  pockets(o):: rect(-30, 44, 16, 14, 4, rt.shade(o.color)) + rect(14, 44, 16, 14, 4, rt.shade(o.color)),
  collar(o):: path('M-14 -6L0 8L-4 14L-22 2Z', o.trim) + path('M14 -6L0 8L4 14L22 2Z', o.trim),
  lapels(o):: path('M-13 -6L0 30L-10 34L-22 0Z', rt.shade(o.color)) + path('M13 -6L0 30L10 34L22 0Z', rt.shade(o.color)),
  shirt(o):: path('M-13 -6H13L0 30Z', o.trim),
  tie(o):: path('M-4 4H4L6 34L0 42L-6 34Z', o.accent) + path('M-5 -2H5L3 5H-3Z', rt.shade(o.accent)),
  bow(o):: path('M0 2L-12 -5V9ZM0 2L12 -5V9Z', o.accent) + ellipse(0, 2, 3.5, 3.5, rt.shade(o.accent)),
  belt(o):: rect(-38, 56, 76, 8, 3, o.accent) + rect(-6, 55, 12, 10, 3, o.trim),
  zip(o):: line('M0 2V72', o.trim, 3),
  bands(o):: rect(-38, 40, 76, 7, 2, o.trim) + rect(-38, 56, 76, 7, 2, o.trim),
  cross(o):: rect(12, 14, 16, 5, 1.5, o.accent) + rect(17.5, 8.5, 5, 16, 1.5, o.accent),
  badge(o):: path('M20 12L24 20L32 21L26 27L28 35L20 31L12 35L14 27L8 21L16 20Z', o.accent),
  heart(o):: path('M0 46L-13 33A7 7 0 0 1 0 24A7 7 0 0 1 13 33Z', o.accent),
  star(o):: path('M0 18L5 30L18 31L8 39L11 52L0 45L-11 52L-8 39L-18 31L-5 30Z', o.accent),
  apron(o):: path('M-24 14H24V80Q24 86 18 86H-18Q-24 86 -24 80Z', o.trim) + line('M-20 14L-12 -4M20 14L12 -4', o.trim, 4) + rect(-12, 48, 24, 14, 4, rt.shade(o.trim)),
  bib(o):: rect(-22, 24, 44, 52, 6, o.accent) + line('M-18 26L-20 -4M18 26L20 -4', o.accent, 7) + ellipse(-16, 30, 3, 3, o.trim) + ellipse(16, 30, 3, 3, o.trim) + rect(-10, 36, 20, 12, 3, rt.shade(o.accent)),
  vest(o):: path('M-30 -2L-10 -6L-2 40L-8 74H-31Q-38 74 -38 67Q-38 14 -30 -2Z', o.accent) + path('M30 -2L10 -6L2 40L8 74H31Q38 74 38 67Q38 14 30 -2Z', o.accent),
  sash(o):: path('M-30 0L34 60L26 70L-34 10Z', o.accent),
  ermine(o):: rect(-31, -8, 62, 12, 6, o.trim) + std.join('', [ellipse(x, -2, 2, 3, rt.color.ink) for x in [-20, 0, 20]]) + rect(-4, 4, 8, 100, 4, o.trim),
  stripe(o):: rect(-38, 30, 76, 10, 0, o.accent),
  number(o):: ellipse(0, 34, 13, 13, o.trim) + rect(-2.5, 26, 5, 16, 2, o.accent),
  scarf(o):: path('M-26 -6H26Q30 4 20 8H-20Q-30 4 -26 -6Z', o.accent) + rect(8, 4, 10, 26, 4, o.accent),
  cardigan(o):: line('M0 -2V74', rt.shade(o.color), 4) + std.join('', [ellipse(5, y, 2.6, 2.6, o.trim) for y in [14, 28, 42, 56]]),
  lace(o):: std.join('', [ellipse(x, 74, 5, 4, o.trim) for x in [-30, -20, -10, 0, 10, 20, 30]]),
  hood(o):: path('M-28 -6Q0 16 28 -6Q34 2 24 10Q0 24 -24 10Q-34 2 -28 -6Z', rt.shade(o.color)) + line('M-6 12V26M6 12V26', o.trim, 2.5),
  flower(o):: std.join('', [ellipse(18 + 5 * std.cos(a * 1.2566), 20 + 5 * std.sin(a * 1.2566), 3.6, 3.6, o.accent) for a in [0, 1, 2, 3, 4]]) + ellipse(18, 20, 3, 3, o.trim),
  rays(o):: std.join('', [rect(-38, y, 76, 4, 0, o.trim) for y in [22, 38, 54]]),
  anchor(o):: line('M0 22V46M-9 40Q0 50 9 40M-6 26H6', o.accent, 3.5),
  wrench(o):: line('M14 24L26 36', o.accent, 5) + ellipse(12, 22, 6, 6, o.accent),
  brush(o):: std.join('', [ellipse(-20 + 10 * i, 60 - 6 * (i % 2), 4, 4, [rt.color.coral, rt.color.sun, rt.color.sky, rt.color.leaf][i]) for i in [0, 1, 2, 3]]),
};

// The top, with its neck at the pivot.
local top(o) =
  local cut = cuts[o.cut];
  local pattern = patterns[o.pattern](o.patternColor);
  svg(bodyBox, [
    if pattern == '' then '' else '<defs>' + pattern + '</defs>',
    if 'under' in cut then path(cut.under, o.trim) else '',
    path(cut.shape, o.color),
    if pattern == '' then '' else path(cut.shape, 'url(#p)'),
    // A little shade along the hem gives the top its roundness.
    rect(-62, cut.bottom - 6, 124, 6, 0, rt.shade(o.color), ' opacity="0.5" clip-path="url(#c)"'),
    '<clipPath id="c">' + path(cut.shape, '#000') + '</clipPath>',
    if 'detail' in cut then cut.detail(o) else '',
    [extras[e](o) for e in o.extras],
  ]);

// Sleeves: on the open arm, or rolled up to the elbow on a holding arm.
local sleeve(o, curved) =
  if o.sleeves == 'none' then null
  else if curved then
    // Along both holding arms, which reach out 56 degrees from hanging, on average.
    local to = if o.sleeves == 'long' then [-21, 14] else [-13, 9];
    svg(armBox, [
      line('M0 -5L' + to[0] + ' ' + to[1], o.color, 25),
      if o.sleeves == 'long' then line('M' + (to[0] - 6) + ' ' + (to[1] - 9) + 'L' + (to[0] + 6) + ' ' + (to[1] + 9), rt.shade(o.color), 7) else '',
    ])
  else
    local length = if o.sleeves == 'long' then 55 else 35;
    svg(armBox, [
      '<g transform="rotate(28)">',
      rect(-12.5, -12, 25, length, 12.5, o.color),
      if o.sleeves == 'long' then rect(-12.5, length - 19, 25, 7, 3.5, rt.shade(o.color)) else '',
      '</g>',
    ]);

// Legs and shoes: straight, or seated with the knee forward.
local shoe(o, seated) =
  local c = o.shoeColor, sole = rt.shade(o.shoeColor);
  if seated then
    (if o.shoes == 'boots' then rect(-13.5, 32, 27, 28, 9, c) else '')
    + rect(-15, 45, 30, 16, 8, c) + rect(-13, 55, 26, 6, 3, sole)
    + (if o.shoes == 'trainers' then rect(-15, 53, 30, 4, 2, rt.color.white) else '')
  else
    (if o.shoes == 'boots' then rect(-16, 30, 30, 34, 9, c) else '')
    + rect(-19, 46, 34, 18, 9, c) + rect(-19, 59, 34, 5, 2.5, sole)
    + (if o.shoes == 'trainers' then rect(-19, 55, 34, 4, 2, rt.color.white) + ellipse(-6, 51, 3, 2, rt.color.white) else '')
    + ellipse(-9, 50, 5, 2.5, light(c), ' opacity="0.7"');
local leg(o, seated) =
  local c = o.legColor;
  svg(legBox, [
    if seated then
      (if o.legs == 'long' then rect(-12.5, 12, 25, 36, 11, c) + rect(-12.5, 40, 25, 6, 3, rt.shade(c)) else '')
      + (if o.legs == 'tights' then rect(-11.5, 12, 23, 42, 10, c) else '')
      + (if o.legs != 'bare' then rect(-15, -10, 30, if o.legs == 'shorts' then 33 else 39, 15, c) else '')
      + (if o.legs == 'long' || o.legs == 'tights' then ellipse(0, 21, 10, 4, rt.shade(c)) else '')
    else
      (if o.legs == 'long' then rect(-13, -10, 26, 62, 10, c) + rect(-13, 46, 26, 6, 3, rt.shade(c)) else '')
      + (if o.legs == 'shorts' then rect(-13.5, -10, 27, 34, 10, c) + rect(-13.5, 18, 27, 6, 3, rt.shade(c)) else '')
      + (if o.legs == 'tights' then rect(-12.5, -10, 25, 66, 11, c) else ''),
    shoe(o, seated),
  ]);

// An outfit: what `character` wears, and what a dress table row names. `color` is the top's; the rest may be left out.
// A picture that draws another one mirrored, with its pivot at (x, y), turned by `turn` degrees anticlockwise.
local mirrored(picture, x, y, scale, turn=0) =
  local m = rt.bounds(picture);
  '<use href="sprite:' + picture + '" x="' + m.left + '" y="' + -m.top + '" width="' + m.width + '" height="' + m.height
  + '" transform="translate(' + x + ' ' + y + ') rotate(' + -turn + ') scale(' + -scale + ' ' + scale + ')"/>';

// The garment of an outfit as it hangs from a hanger: the top with its sleeves, the trousers below it, no shoes. Its
// foot is the middle of the picture's bottom, and the top of its hook is its top, as a rail wants.
local hanging(o, pictures) =
  local s = 0.66, neck = 28, width = 124, height = 116;
  local hip = neck + 62 * s;
  local legLength = { long: 58, shorts: 26, tights: 62, bare: 0 }[o.legs];
  local legWidth = if o.legs == 'tights' then 23 else 26;
  local trouser(x) =
    if legLength == 0 then ''
    else rect(x - legWidth * s / 2, hip - 8, legWidth * s, legLength * s + 8, 9, o.legColor)
         + (if o.legs == 'tights' then '' else rect(x - legWidth * s / 2, hip + legLength * s - 5, legWidth * s, 5, 2.5, rt.shade(o.legColor)));
  rt.svg(width, height, [
    '<g transform="translate(' + width / 2 + ' 0)">',
    line('M-34 ' + (neck + 6) + 'L0 ' + (neck - 8) + 'L34 ' + (neck + 6), rt.shade(rt.color.wood), 6),
    trouser(-17 * s), trouser(17 * s),
    if pictures.hand == null then '' else rt.use(pictures.hand, -30 * s, neck + 8 * s, -6, s) + mirrored(pictures.hand, 30 * s, neck + 8 * s, s, 6),
    rt.use(pictures.body, 0, neck, 0, s),
    line('M0 ' + (neck - 8) + 'V13Q0 4 7 4Q14 4 14 11', rt.color.ink, 4),
    '</g>',
  ], pivot=[width / 2, height]);

// The garment of an outfit folded up, seen from above at a slant: the top lies with its front up and its hem folded
// under, so that its neckline, trim, pattern and what is worn on it show, foreshortened; the back and the sleeves fold
// in at the sides, a shade darker. The trousers, folded below, show their legs' kind; a skirt lies alone.
local folded(o) =
  local width = 92, height = 46;
  local cut = cuts[o.cut];
  local pattern = patterns[o.pattern](o.patternColor);
  local trousers = o.legs != 'bare';
  local top = if trousers then 3 else 8, bottom = if trousers then 35 else 42;
  local block = 'M-42 ' + (top + 6) + 'Q-42 ' + top + ' -36 ' + top + 'H36Q42 ' + top + ' 42 ' + (top + 6) + 'V' + (bottom - 6)
                + 'Q42 ' + bottom + ' 36 ' + bottom + 'H-36Q-42 ' + bottom + ' -42 ' + (bottom - 6) + 'Z';
  // From the shoulders to below the belt, in the height of the fold.
  local squash = (bottom - top) / 74;
  local back = rt.shade(o.color);
  local folds = {
    long: rect(-42, top + 4, 11, bottom - top - 4, 4, o.color) + rect(-42, bottom - 8, 11, 6, 3, back)
          + rect(31, top + 4, 11, bottom - top - 4, 4, o.color) + rect(31, bottom - 8, 11, 6, 3, back),
    short: path('M-42 ' + (top + 4) + 'L-30 ' + top + 'V' + (top + 14) + 'L-42 ' + (top + 16) + 'Z', o.color)
           + path('M42 ' + (top + 4) + 'L30 ' + top + 'V' + (top + 14) + 'L42 ' + (top + 16) + 'Z', o.color),
    none: '',
  };
  // Where the sides are folded in under the front, and the hem under the whole.
  local creases = (if o.sleeves == 'long' then '' else line('M-31 ' + (top + 16) + 'V' + (bottom - 3) + 'M31 ' + (top + 16) + 'V' + (bottom - 3), back, 2, ' opacity="0.6"'))
                  + line('M-40 ' + (bottom - 2.5) + 'H40', back, 2.5, ' opacity="0.5"');
  local legs = {
    long: rect(-38, 30, 76, 16, 6, o.legColor) + rect(-38, 40, 76, 6, 3, rt.shade(o.legColor))
          + line('M-19 36V40M19 36V40', rt.shade(o.legColor), 2),
    shorts: rect(-32, 30, 64, 14, 6, o.legColor) + rect(-32, 38, 64, 6, 3, rt.shade(o.legColor)) + line('M0 36V44', rt.shade(o.legColor), 2),
    tights: rect(-36, 30, 72, 16, 8, o.legColor) + line('M-26 38H26', light(o.legColor), 2, ' opacity="0.8"'),
  };
  rt.svg(width, height, [
    '<g transform="translate(' + width / 2 + ' 0)">',
    if pattern == '' then '' else '<defs>' + pattern + '</defs>',
    '<clipPath id="f">' + path(block, '#000') + '</clipPath>',
    if trousers then legs[o.legs] else '',
    path(block, back),
    '<g clip-path="url(#f)">',
    '<g transform="translate(0 ' + (top + 8 * squash) + ') scale(1 ' + squash + ')">',
    if 'under' in cut then path(cut.under, o.trim) else '',
    path(cut.shape, o.color),
    if pattern == '' then '' else path(cut.shape, 'url(#p)'),
    if 'detail' in cut then cut.detail(o) else '',
    [extras[e](o) for e in o.extras],
    '</g>',
    creases,
    folds[o.sleeves],
    '</g>',
    // Lace at the hem, which is folded under, peeps out below the fold.
    if std.member(o.extras, 'lace') then std.join('', [ellipse(x, bottom - 1, 4.6, 3.2, o.trim) for x in [-36, -27, -18, -9, 0, 9, 18, 27, 36]]) else '',
    '</g>',
  ], pivot=[width / 2, height]);

local outfit(o) =
  local full = {
    cut: 'tee', pattern: 'plain', patternColor: rt.color.white, extras: [], sleeves: 'short',
    trim: rt.color.white, accent: rt.color.coral,
    legs: 'long', legColor: rt.color.sky, shoes: 'shoes', shoeColor: rt.color.ink,
  } + o;
  local pictures = {
    body: top(full),
    hand: sleeve(full, false),
    curveHand: sleeve(full, true),
    foot: leg(full, false),
    curveFoot: leg(full, true),
  };
  full {
    body:: pictures.body,
    hand:: pictures.hand,
    curveHand:: pictures.curveHand,
    foot:: pictures.foot,
    curveFoot:: pictures.curveFoot,
    hanging:: hanging(full, pictures),
    folded:: folded(full),
  };

// ---------------------------------------------------------------------------------------------------------------
// Hair styles: each is a unit whose parts "front" and "later" show its pictures, so that a salon can lend them.

local hairStyles = [
  'bun', 'curls', 'curls-short', 'long', 'wavy', 'crop', 'puffs', 'bob', 'ponytail', 'pigtails', 'braids', 'buzz',
  'bald', 'topknot', 'quiff', 'side-part',
];
local hasFront(style) = style != 'bald';
local hasLater(style) = style != 'buzz';
local hairPicture(style, layer) =
  if layer == 'front' && !hasFront(style) || layer == 'later' && !hasLater(style) then null
  else 'characters/hair/' + style + '-' + layer;
local firstHairId = 100100;
local hairId(style) = firstHairId + std.find(style, hairStyles)[0];

local hairStyleUnit(style) = rt.unit(hairId(style), 'hair-' + style, children=[
  rt.picture('later', hairPicture(style, 'later'), key=true),
  rt.picture('front', hairPicture(style, 'front'), key=true),
]);

// Faces: where each part sits on the head, from its middle.
local face = {
  eyes: [0, -6],
  mouth: [0, -30],
  nose: [0, -18],
  blusher: [0, -24],
  wrinkle: [0, 0],
  eyebrow: [0, 10],
  mustache: { mustache: [0, -23], beard: [0, -12] },
};

// The built-in pictures that the rig asks for, by the names it asks with.
local rigPictures = rt.pictures({
  '成人-左手拿': 'characters/arm-holding',
  '小孩左手弯': 'characters/arm-bent',
  '成人-左脚坐': 'characters/leg-seated',
  '小孩左脚弯': 'characters/leg-seated-child',
}) + rt.pictures({ '眼睛2': 'characters/face/eyes-closed', '眼睛3': 'characters/face/eyes-closed-lashes' }, folder='Picture/Eyes')
+ rt.pictures({
  '嘴巴2': 'characters/face/mouth-2',
  '嘴巴3': 'characters/face/mouth-3',
  '吃': 'characters/face/mouth-eat',
  '睡觉大嘴巴': 'characters/face/mouth-sleep',
}, folder='Picture/Mouth');

// ---------------------------------------------------------------------------------------------------------------
// A character.

local ages = {
  // Body size, head size, and the height of the whole.
  adult: { adult: true, height: 1 },
  elder: { adult: true, height: 0.97 },
  teen: { adult: true, height: 0.9 },
  child: { adult: false, height: 1 },
  toddler: { adult: false, height: 0.84 },
};

local scaled(v, s) = [v[0] * s, v[1] * s];
local plus(a, b) = [a[0] + b[0], a[1] + b[1]];

// The parts of the head and the body are off the layer of surfaces: only a drop onto the character looks for them, and
// nothing let go above a character comes to rest on its face.
local bodyPart(name, tag, centre, size, fields, z, key=null) = rt.node(name, [
  rt.box([-size[0] / 2, -size[1] / 2, size[0] / 2, size[1] / 2]),
  rt.component('PlatformComponent', fields),
], at=[centre[0], centre[1], z], tag=tag, key=key);

local character(id, c, outfitIndex) =
  local age = ages[c.age];
  local k = age.height * (if 'height' in c then c.height else 1);
  local b = (if age.adult then 1 else childBody) * k, h = (if age.adult then 1 else childHead) * k;
  local hands = if age.adult then anchors.adult else anchors.child;
  local o = outfit(c.outfit);
  local skin = skins[c.skin];
  local hairTint = hairs[c.hair[1]];
  local style = c.hair[0];
  local headAt = [0, (joint.neck * (if age.adult then 1 else childBody) + joint.headAbove * (if age.adult then 1 else childHead)) * k];
  local shoulder(side) = [side * joint.shoulder[0] * b, joint.shoulder[1] * b];
  local hip(side) = [side * joint.hip[0] * b, joint.hip[1] * b];
  local facePart(name, picture, offset, fields={}) =
    rt.picture(name, picture, at=plus(headAt, scaled(offset, h)), scale=h, key=true, fields=fields);
  // An arm's anchor space, in its pivot's: the offset and the stretch that take the rig's holding anchor to `held` and
  // its empty anchor to the open hand. Along an axis on which the two anchors agree, both go to `held`.
  local reach(side) =
    local holding = if side < 0 then hands.holding else hands.rightHolding;
    local empty = if side < 0 then hands.empty else hands.rightEmpty;
    local pivot = if age.adult then 1 else childArmPivot;
    local flipX = if side > 0 && age.adult then -1 else 1;
    local target = held[if age.adult then 'adult' else 'child'];
    local wantHolding = [flipX * target[0] / pivot, target[1] / pivot];
    local drawn = (if age.adult then 1 else childBody) / pivot;
    local wantEmpty = [flipX * openHand[0] * drawn, openHand[1] * drawn];
    local axis(i) =
      local stretch = if holding[i] == empty[i] then 1 else (wantHolding[i] - wantEmpty[i]) / (holding[i] - empty[i]);
      { stretch: stretch, offset: wantHolding[i] - stretch * holding[i] };
    { scale: [axis(0).stretch, axis(1).stretch], offset: [axis(0).offset, axis(1).offset] };
  // A grown-up's right arm mirrors its pictures; a child's mirrors its pivot, as the rig's anchors expect.
  local arm(side) =
    local name = if side < 0 then 'left' else 'right';
    local mirrorPivot = side > 0 && !age.adult, mirrorPictures = side > 0 && age.adult;
    local empty = if side < 0 then hands.empty else hands.rightEmpty;
    local pivot = if age.adult then b else childArmPivot * k;
    local drawn = b / pivot;
    rt.node(name + 'HandRoot', at=shoulder(side), scale=if mirrorPivot then [-pivot, pivot] else pivot, key=true, children=[
      rt.picture(name + 'Hand', 'characters/arm', scale=if mirrorPictures then [-drawn, drawn] else drawn, key=true, fields={ color: skin }),
      rt.picture('_' + name + 'Hand', o.hand, scale=if mirrorPictures then [-drawn, drawn] else drawn, key=true),
      rt.node(name + 'Reach', at=reach(side).offset, scale=reach(side).scale, children=[rt.node(name + 'Pos', at=empty, key=true)]),
    ]);
  local legNode(side) =
    local name = if side < 0 then 'left' else 'right';
    rt.node(name + 'FootRoot', at=hip(side), scale=if side > 0 then [-b, b] else b, key=true, children=[
      rt.picture(name + 'Foot', 'characters/leg', key=true, fields={ color: skin }),
      rt.picture('_' + name + 'Foot', o.foot, key=true),
    ]);
  // A palm waits at its arm's empty anchor; its collider covers the open hand there and the fist when it holds.
  local palm(side) =
    local name = if side < 0 then 'left' else 'right';
    local flip(v) = [-v[0], v[1]];
    local space = reach(side);
    local stretched(v) = [space.offset[0] + space.scale[0] * v[0], space.offset[1] + space.scale[1] * v[1]];
    local anchor(v) = scaled(if side > 0 && !age.adult then flip(stretched(v)) else stretched(v), if age.adult then b else childArmPivot * k);
    local drawn(v) = scaled(if side > 0 then flip(v) else v, b);
    local empty = anchor(if side < 0 then hands.empty else hands.rightEmpty);
    local holding = anchor(if side < 0 then hands.holding else hands.rightHolding);
    local points = [
      plus(drawn(openHand), scaled(empty, -1)),
      plus(drawn(fist[if age.adult then 'adult' else 'child']), scaled(holding, -1)),
    ];
    local r = handRadius * b + 4 * k;
    rt.node(name + 'Palm', [
      rt.box([
        std.min(points[0][0], points[1][0]) - r,
        std.min(points[0][1], points[1][1]) - r,
        std.max(points[0][0], points[1][0]) + r,
        std.max(points[0][1], points[1][1]) + r,
      ]),
      // Nobody holds a person, a creature or a chair in one hand.
      rt.component('PlatformComponent', { defaultAll: true, deTypes: [rt.kind.character, rt.kind.pet, rt.kind.furniture] }),
    ], at=plus(shoulder(side), empty), layer='Platform', tag=name + 'HandCollider', key=true);
  local top = headAt[1] + 66 * h;
  rt.unit(id, c.name, kind='character', movable=true, touch=[-50 * b - 12 * k, 0, 50 * b + 12 * k, top], components=[
    rt.component('UnitPlatformComponent'),
  ], children=[
    rt.picture('later', hairPicture(style, 'later'), at=headAt, scale=h, key=true, fields={ color: hairTint }),
    legNode(-1),
    legNode(1),
    arm(-1),
    arm(1),
    rt.picture('body', if age.adult then 'characters/成人-身体' else 'characters/child-body', at=[0, joint.neck * b], scale=b, key=['body', 'sprite'], fields={ color: skin }),
    rt.picture('_body', o.body, at=[0, joint.neck * b], scale=b, key=true, components=[rt.component('IndexComponent', { index: outfitIndex })]),
    rt.picture('head', 'characters/head', at=headAt, scale=h, key=true, fields={ color: skin }),
    facePart('blusher', if 'cheeks' in c then c.cheeks else 'characters/face/cheeks', face.blusher),
    facePart('wrinkle', if 'wrinkles' in c && c.wrinkles then 'characters/face/wrinkles' else null, face.wrinkle),
    facePart('eye', 'characters/face/' + c.eyes, face.eyes),
    facePart('eyebrow', if 'brows' in c && c.brows then 'characters/face/brows' else null, face.eyebrow, { color: hairTint }),
    facePart('nose', 'characters/face/' + (if 'nose' in c then c.nose else 'nose'), face.nose),
    facePart('mustache', if 'mustache' in c then 'characters/face/' + c.mustache else null,
             if 'mustache' in c then face.mustache[c.mustache] else face.mustache.mustache, { color: hairTint }),
    facePart('mouth', 'characters/face/' + c.mouth, face.mouth),
    // Listed also as "Hair": a drop of dye that touches the character finds its hair so.
    rt.picture('front', hairPicture(style, 'front'), at=headAt, scale=h, key=['front', 'Hair'], fields={ color: hairTint }),
    // The slots of the face: what is worn there stands with its foot at these points, as `accessories` draws it.
    facePart('faceMask', if 'mask' in c then accessories.masks[c.mask] else null, [0, -52]),
    facePart('blinder', if 'glasses' in c then accessories.glasses[c.glasses] else null, [0, -22]),
    facePart('_hat', if 'hat' in c then accessories.hats[c.hat] else null, [0, 44]),
    rt.node('root', key=true, children=[
      rt.node('Platform', key=true, children=[palm(-1), palm(1)]),
      bodyPart('body part', 'bodyCollider', [0, 95 * b], [84 * b, 84 * b], { types: [rt.kind.hangingGarment], defaultAll: false }, -0.001, key='bodyCollider'),
      bodyPart('mouth part', 'mouthCollider', plus(headAt, scaled([0, -33], h)), scaled([56, 38], h), { types: [rt.kind.food, rt.kind.drink], defaultAll: false }, -0.002),
      // Below the point 0.5 above the chin from which a mask that is taken off falls.
      bodyPart('mask part', 'faceMaskCollider', plus(headAt, scaled([0, -30], h)), scaled([100, 42], h), { types: [kind.faceMask], defaultAll: false }, -0.002),
      bodyPart('blinder part', 'blinderCollider', plus(headAt, scaled([0, -4], h)), scaled([112, 32], h), { types: [kind.blinder], defaultAll: false }, -0.002),
      bodyPart('hat part', 'hatCollider', plus(headAt, scaled([0, 52], h)), scaled([124, 48], h), { types: [kind.headgear], defaultAll: false }, -0.002),
    ]),
  ]);

// The dress table: row i of `outfits` is the table's row at place `first + i`, with its two garments (the hanging form,
// which is put on and hung up, and the folded form) and its five pictures. Places go up to 261, the prisoner's.
local firstRowId = 1000, firstHanging = 102000, firstFolded = 103000;
local pictureIds = { body: 110000, hand: 111000, foot: 112000, curveHand: 113000, curveFoot: 114000 };
local dressRows(outfits, names, first) = std.flattenArrays([
  local place = first + i, o = outfits[i];
  local part(key) = if o[key] == null then 0 else pictureIds[key] + place;
  [
    rt.row('DressConfig', {
      Id: firstRowId + place,
      hitch: firstHanging + place,
      fold: firstFolded + place,
      body: part('body'),
      hand: part('hand'),
      foot: part('foot'),
      curveHand: part('curveHand'),
      curveFoot: part('curveFoot'),
    }),
    // Touched on the garment itself, so that two hang side by side on a wardrobe's rail.
    rt.item(firstHanging + place, o.hanging, kind='hangingGarment', name=names[i], touch=[-44, 0, 44, rt.bounds(o.hanging).height]),
    rt.item(firstFolded + place, o.folded, kind='foldedGarment', name=names[i] + '-folded'),
  ] + [rt.dressPart(pictureIds[key] + place, o[key]) for key in std.objectFields(pictureIds) if o[key] != null]
  for i in std.range(0, std.length(outfits) - 1)
]);

{
  kind:: kind,
  skins:: skins,
  hairs:: hairs,
  hairStyles:: hairStyles,
  hairId:: hairId,
  outfit:: outfit,
  firstCharacterId:: 100000,

  // How far below a seat's line a sitting character's origin goes, for a grown-up and a child of height 1.
  seatDrop:: { adult: joint.hip[1], child: joint.hip[1] * childBody },

  // The characters of `rows`, from `first` on, in order; a row's outfit takes the same place in `outfits`.
  characters(rows, first=100000):: [character(first + i, rows[i], i) for i in std.range(0, std.length(rows) - 1)],
  // The outfits of those rows, in the dress table's order.
  outfits(rows):: [outfit(row.outfit) for row in rows],
  // The dress table's rows from place `first` on: the outfits of `descriptions` and their garments, called `names`.
  dressRows(descriptions, names, first=0):: dressRows([outfit(d) for d in descriptions], names, first),
  // The id of the hanging garment of the outfit at a place of the dress table, and of its folded one.
  hangingId(place):: firstHanging + place,
  foldedId(place):: firstFolded + place,

  // The hair styles, and the pictures that the rig takes from the built-in resources.
  shared:: [hairStyleUnit(style) for style in hairStyles] + rigPictures,
}
