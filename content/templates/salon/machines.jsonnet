// The salon's two hair machines, each hung on the wall over a chair of its own. The arrows on the panel step the
// round screen through the machine's styles; a press on the hood lowers it over the chair, and whoever sits there
// comes out with the style on the screen. Machines 2031 (pink, long styles) and 3573 (grape, short styles), chairs
// 14400 and 14401. Machine and chair stand with their origins together, at the chair's foot.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local c = rt.color;
local node = rt.node, picture = rt.picture;
local n(x) = std.toString(x);
local light(color) = rt.mix(color, c.white, 0.45);

// The chair is the salon's styling chair in the machine's colour. Its zone "hairChairBox" lies where a sitter's head
// is, so that the lowered hood reaches it.
local chairColours(colour) = {
  '#40a8a2': rt.shade(colour),
  '#3fbfb0': colour,
  '#8cd9d0': light(colour),
  '#5cc9bc': rt.mix(colour, c.white, 0.2),
};
local seatHeight = 100;
local chair(id, name, colour) =
  rt.furniture(id, rt.recolor('salon/styling-chair', chairColours(colour)), [
    rt.seat('seat', -54, 54, seatHeight,
            adult=[0, seatHeight - cast.seatDrop.adult], child=[0, seatHeight - cast.seatDrop.child]),
  ], name=name, parts=[
    node('hairChairBox', [rt.box([-40, 226, 40, 270], { isTrigger: true })], key=true),
  ]) + rt.cases([rt.case(373)]);

// The preview of a style: a smiling head with that hair, in one warm brown, so that only the shape changes.
local previewHair = { base: '#a8583a', shade: '#8f4a32', deep: '#6e3a2a', shine: '#d98a62' };
local previewSkin = '#f6c9a0';
local hairColours = {
  '#e0e0e0': previewHair.base,
  '#d2d0d6': previewHair.shade,
  '#aaa6b4': previewHair.deep,
  '#ffffff': previewHair.shine,
};
local skinColours = { '#ffffff': previewSkin, '#f4f2f6': previewSkin, '#e6e3ec': rt.shade(previewSkin) };
local hairLayer(style, layer) =
  local file = 'characters/hair/' + style + '-' + layer;
  if layer == 'front' && style == 'bald' || layer == 'later' && style == 'buzz' then []
  else [rt.use(rt.recolor(file, hairColours), 106, 120)];
local preview(style) = rt.svg(212, 240, [
  hairLayer(style, 'later'),
  rt.use(rt.recolor('characters/head', skinColours), 106, 120),
  rt.use('characters/face/cheeks', 106, 144),
  rt.use('characters/face/眼睛1', 106, 126),
  rt.use('characters/face/nose', 106, 138),
  rt.use('characters/face/mouth-smile', 106, 150),
  hairLayer(style, 'front'),
]);

local styles = {
  '1': ['bob', 'long', 'wavy', 'ponytail', 'pigtails', 'braids', 'bun', 'puffs'],
  '2': ['curls', 'curls-short', 'crop', 'topknot', 'quiff', 'side-part', 'buzz', 'bald'],
};
local previewName(style) = 'hair-' + style;

// The hood hangs from the panel on a rod that slides into it. Its pivot is the middle of its rim.
local hoodWidth = 168, hoodHeight = 104, rodLength = 110;
local hood(colour, crest) =
  local w = hoodWidth, h = hoodHeight, top = rodLength;
  rt.svg(w + 8, top + h + 14, [
    '<g transform="translate(' + n(w / 2 + 4) + ' ' + n(top + h + 6) + ')">',
    // The rod, and the joint where it meets the dome.
    '<rect x="-8" y="' + n(-h - top) + '" width="16" height="' + n(top + 8) + '" rx="6" fill="#c5cdd6"/>',
    '<rect x="-8" y="' + n(-h - top) + '" width="6" height="' + n(top + 8) + '" rx="3" fill="#e8eef3"/>',
    '<rect x="-20" y="' + n(-h - 8) + '" width="40" height="18" rx="9" fill="' + rt.shade(colour) + '"/>',
    // The dome, its shade and its shine.
    '<path d="M' + n(-w / 2) + ' 0C' + n(-w / 2) + ' ' + n(-h * 1.3) + ' ' + n(w / 2) + ' ' + n(-h * 1.3) + ' ' + n(w / 2) + ' 0Z" fill="' + colour + '"/>',
    '<path d="M' + n(w / 2 - 30) + ' -6C' + n(w / 2 - 20) + ' -50 ' + n(w / 2 - 40) + ' -80 ' + n(w / 2 - 70) + ' -92C' + n(w / 2 - 14) + ' -84 ' + n(w / 2) + ' -40 ' + n(w / 2) + ' 0Z" fill="' + rt.shade(colour) + '"/>',
    '<path d="M-52 -34Q-48 -70 -14 -84" fill="none" stroke="' + light(colour) + '" stroke-width="9" stroke-linecap="round"/>',
    // The rim, with its air holes.
    '<rect x="' + n(-w / 2 - 4) + '" y="-14" width="' + n(w + 8) + '" height="20" rx="10" fill="' + rt.shade(colour) + '"/>',
    ['<circle cx="' + n(x) + '" cy="-4" r="3.5" fill="' + light(colour) + '"/>' for x in [-60, -36, -12, 12, 36, 60]],
    // The big button that brings it down, with its arrow.
    '<circle cx="0" cy="-52" r="25" fill="' + c.white + '"/>',
    '<circle cx="0" cy="-52" r="19" fill="' + crest + '"/>',
    '<path d="M-9 -60L9 -60L0 -42Z" fill="' + c.white + '" stroke="' + c.white + '" stroke-width="5" stroke-linejoin="round"/>',
    '</g>',
  ], pivot=[w / 2 + 4, top + h + 6]);

// The wall panel, which holds the round screen between its two arrows.
local panelWidth = 240, panelHeight = 122, panelMiddle = 478;
local panel(colour, crest) =
  local w = panelWidth, h = panelHeight;
  rt.svg(w + 8, h + 8, [
    '<g transform="translate(' + n(w / 2 + 4) + ' ' + n(h / 2 + 4) + ')">',
    '<rect x="' + n(-w / 2) + '" y="' + n(-h / 2) + '" width="' + n(w) + '" height="' + n(h) + '" rx="34" fill="' + rt.shade(colour) + '"/>',
    '<rect x="' + n(-w / 2) + '" y="' + n(-h / 2) + '" width="' + n(w) + '" height="' + n(h - 8) + '" rx="34" fill="' + colour + '"/>',
    '<path d="M' + n(-w / 2 + 30) + ' ' + n(-h / 2 + 14) + 'h60" fill="none" stroke="' + light(colour) + '" stroke-width="7" stroke-linecap="round"/>',
    '</g>',
  ]);
// The round screen, which shines at night as the room's television does.
local screen(crest) = rt.svg(120, 120, [
  '<circle cx="60" cy="60" r="58" fill="' + c.white + '"/>',
  '<circle cx="60" cy="60" r="52" fill="' + c.cream + '"/>',
  '<circle cx="60" cy="60" r="52" fill="' + light(crest) + '" opacity="0.35"/>',
]);
local arrow(colour, side) =
  rt.svg(64, 84, [
    '<g transform="translate(32 42)' + (if side > 0 then ' scale(-1 1)' else '') + '">',
    '<rect x="-28" y="-38" width="56" height="76" rx="20" fill="' + rt.shade(colour) + '"/>',
    '<rect x="-28" y="-38" width="56" height="70" rx="20" fill="' + colour + '"/>',
    '<path d="M8 -18L-12 -3L8 12Z" fill="' + c.white + '" stroke="' + c.white + '" stroke-width="8" stroke-linejoin="round"/>',
    '</g>',
  ]);

// The hood sits at 0.77 of its holder's height, and goes down to 0.33; the holder is scaled so that it comes down far
// enough to cover a sitter's crown.
local holderScale = 2, hoodRestY = 325;
local machine(id, name, number, colour, crest) =
  rt.unit(id, name, kind='thing', children=[
    node('hood holder', scale=holderScale, at=[0, hoodRestY - holderScale * 77], children=[
      picture('sprite', hood(colour, crest), at=[0, 77], scale=1 / holderScale, key=true, children=[
        node('boxMid', [rt.box([-hoodWidth / 2, 0, hoodWidth / 2, hoodHeight])], key=true),
      ]),
    ]),
    picture('panel', panel(colour, crest), at=[0, panelMiddle]),
    // Shows the first style until the machine shows the one it starts at.
    picture('screen', screen(crest), at=[0, panelMiddle + 2]) + { layer: 'Glow' },
    picture('head', preview(styles[n(number)][0]), at=[0, panelMiddle + 2], scale=0.46, key=true) + { layer: 'Glow' },
    picture('boxLeft', arrow(crest, -1), at=[-86, panelMiddle - 6], key=true, components=[rt.box([-30, -40, 30, 40])]),
    picture('boxRight', arrow(crest, 1), at=[86, panelMiddle - 6], key=true, components=[rt.box([-30, -40, 30, 40])]),
  ]);

[
  chair(14400, 'hair-machine-chair', c.pink),
  chair(14401, 'curl-machine-chair', c.grape),
  machine(2031, 'hair-machine', 1, c.pink, c.coral),
  machine(3573, 'curl-machine', 2, c.grape, c.sky),
  rt.pictures({ [previewName(style)]: preview(style) for style in styles['1'] + styles['2'] }, folder='Hair'),
]
+ [
  rt.row('HairConfig', { num: std.parseInt(number), img: previewName(style), order: cast.hairId(style) })
  for number in ['1', '2']
  for style in styles[number]
]
