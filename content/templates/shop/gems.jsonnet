// The gem box in the toy aisle (2957) and its three gems (2958-2960). Put a green, a red and a blue gem in its
// slots, and the box turns into the jewelled crown and the necklace (under the ids that the game makes them by).
local rt = import 'lib/rt.libsonnet';
local c = rt.color;

local gold = '#ffc94d', goldShade = rt.shade('#ffc94d');

// The gem's facets in its own colours: base, shade, dark, light, lighter and lightest.
local gemColors = {
  green: ['#4cc35a', '#3f9e4a', '#2f7d3a', '#8ee67a', '#d4f7c8', '#e3fbd9'],
  red: ['#f2554d', '#d8433f', '#b02f3a', '#ff8f85', '#ffd0cb', '#ffe1dd'],
};
local gem(color) = if color == 'blue' then 'icon/gem-stone@64' else rt.recolor('icon/gem-stone@64', {
  '#00a6ed': gemColors[color][0], '#0084ce': gemColors[color][1], '#1c5cd7': gemColors[color][2],
  '#26eafc': gemColors[color][3], '#aeddff': gemColors[color][4], '#b4f6fc': gemColors[color][5],
});
local gemFill = { green: '#4cc35a', red: '#f2554d', blue: '#00a6ed' };
local gemLight = { green: '#d4f7c8', red: '#ffd0cb', blue: '#aeddff' };

// Where each slot's gem stands on the tray, from the box's foot.
local slotX = { green: -52, red: 0, blue: 52 }, trayHeight = 58;

local circle(x, y, r, fill) = '<circle cx="' + x + '" cy="' + y + '" r="' + r + '" fill="' + fill + '"/>';

// A jewel box, open: the lid stands up behind, and the tray shows a ring of each gem's colour where it goes.
local box = rt.svg(190, 120, [
  '<rect x="18" y="2" width="154" height="46" rx="14" fill="' + c.grape + '"/>',
  '<rect x="30" y="12" width="130" height="28" rx="10" fill="' + rt.shade(c.grape) + '"/>',
  '<path d="M10 56h170v46q0 16 -16 16h-138q-16 0 -16 -16Z" fill="' + c.pink + '"/>',
  '<path d="M10 100h170v2q0 16 -16 16h-138q-16 0 -16 -16Z" fill="' + rt.shade(c.pink) + '"/>',
  '<rect x="4" y="48" width="182" height="18" rx="9" fill="' + c.cream + '"/>',
  [
    local x = 95 + slotX[color];
    '<ellipse cx="' + x + '" cy="57" rx="24" ry="8" fill="' + gemFill[color] + '"/>'
    + '<ellipse cx="' + x + '" cy="57" rx="15" ry="4" fill="' + gemLight[color] + '"/>'
    for color in ['green', 'red', 'blue']
  ],
  '<rect x="83" y="74" width="24" height="22" rx="6" fill="' + gold + '"/>',
  circle(95, 85, 4, goldShade),
  '<path d="M40 92q-8 -8 0 -14q6 -4 10 2q4 -6 10 -2q8 6 0 14l-10 8Z" fill="' + c.white + '" opacity="0.7"/>',
  '<path d="M130 92q-8 -8 0 -14q6 -4 10 2q4 -6 10 -2q8 6 0 14l-10 8Z" fill="' + c.white + '" opacity="0.7"/>',
], pivot=[95, 118]);

local gemAt(color, x, y) = rt.use(gem(color), x, y, scale=0.6);

// A golden crown with one of each gem on its front. It stands left of where the box stood, the necklace right of it,
// so that both show where the box was.
local crown = rt.svg(330, 116, ['<g transform="translate(22 4)">',
  '<path d="M12 96l-8 -66l34 26l37 -50l37 50l34 -26l-8 66Z" fill="' + gold + '" stroke="' + gold + '" stroke-width="8" stroke-linejoin="round"/>',
  '<path d="M75 6l37 50l34 -26l-8 66h-63Z" fill="' + goldShade + '" opacity="0.45"/>',
  '<rect x="6" y="86" width="138" height="20" rx="8" fill="' + goldShade + '"/>',
  circle(4, 30, 7, c.white), circle(75, 6, 7, c.white), circle(146, 30, 7, c.white),
  gemAt('green', 36, 86), gemAt('red', 75, 92), gemAt('blue', 114, 86),
  '</g>',
], pivot=[178, 112]);

local necklace = rt.svg(320, 150, ['<g transform="translate(166 4)">',
  '<path d="M14 10q0 80 51 92q51 -12 51 -92" fill="none" stroke="' + gold + '" stroke-width="7" stroke-linecap="round"/>',
  [circle(x[0], x[1], 5, goldShade) for x in [[18, 46], [28, 72], [102, 72], [112, 46]]],
  gemAt('green', 36, 112), gemAt('red', 65, 130), gemAt('blue', 94, 112),
  '</g>',
], pivot=[160, 146]);

local tapSound(sound) = rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('shop/gems/' + sound), touchType: 'Up' });
local withSound(sound) = [rt.component('AudioSource'), tapSound(sound)];

[
  rt.furniture(2957, box, [rt.surface('tray', -90, 90, trayHeight, { defaultAll: false })], name='gem-box',
    components=[rt.component('GemBoxFunction', { Gem: ['#green slot', '#red slot', '#blue slot'] })] + withSound('box'),
    parts=[rt.node(color + ' slot', at=[slotX[color], trayHeight]) for color in ['green', 'red', 'blue']]),
] + [
  rt.item(2958 + i, gem(['green', 'red', 'blue'][i]), name=['green', 'red', 'blue'][i] + '-gem',
    components=[rt.component('GemstoneFunction', { T_Color: ['green', 'red', 'blue'][i] })] + withSound('gem'))
  for i in [0, 1, 2]
] + [
  rt.item(2956, crown, size=2, name='jewel-crown', touch=[-158, 0, -6, 112], components=withSound('treasure')),
  rt.item(2955, necklace, size=2, name='gem-necklace', touch=[6, 0, 138, 146], components=withSound('treasure')),
]
