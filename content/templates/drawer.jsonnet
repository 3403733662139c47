// The character drawer, template 20: a wooden tray below the room that slides into view when its button is
// pressed, with every character who is not standing in the room, and a second button that picks who is shown.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local c = rt.color;

// Where the drawer hangs below the room's camera, in pixels: its buttons show in the room's bottom right corner, and
// its tray fills the two units that the camera comes down by when it is open.
local origin = [0, -490, -100];
local tray = { width: 200, height: 220, middle: 25 };
local buttonX = 592, buttonY = 180;

// ---------------------------------------------------------------------------------------------------------------
// Pictures. SVG with y down.

local hex(color, at) = std.parseHex(std.substr(color, at, 2)) / 255;

// Skin and hair are drawn in greys, which the game tints; a picture of its own tints them here the same way.
local tint(id, color) =
  '<filter id="' + id + '" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="'
  + std.join(' ', std.map(std.toString, [hex(color, 1), 0, 0, 0, 0, 0, hex(color, 3), 0, 0, 0, 0, 0, hex(color, 5), 0, 0, 0, 0, 0, 1, 0]))
  + '"/></filter>';
local tinted(id, color, picture, x=0, y=0) =
  [tint(id, color), '<g filter="url(#' + id + ')">', rt.use(picture, x, y), '</g>'];

// A head and shoulders as the cast draws them, around the middle of the head, in the head's own pixels.
local bust(p) =
  local id = p.id, hair = 'characters/hair/' + p.hair[0], hairTint = cast.hairs[p.hair[1]], skin = cast.skins[p.skin];
  local face(name, dy) = rt.use('characters/face/' + name, 0, dy);
  [
    '<g transform="translate(' + p.at[0] + ' ' + p.at[1] + ') scale(' + p.scale + ')">',
    '<rect x="-58" y="50" width="116" height="90" rx="44" fill="' + p.shirt + '"/>',
    '<path d="M-22 50Q0 70 22 50Z" fill="' + rt.shade(p.shirt) + '"/>',
    if p.hair[0] == 'buzz' then [] else tinted(id + 'l', hairTint, hair + '-later'),
    tinted(id + 's', skin, 'characters/head'),
    face('cheeks', 24),
    face(p.eyes, 6),
    face('nose', 18),
    face(p.mouth, 30),
    if p.hair[0] == 'bald' then [] else tinted(id + 'f', hairTint, hair + '-front'),
    if 'over' in p then p.over else [],
    '</g>',
  ];

// Round glasses, at the eyes.
local glasses = [
  '<circle cx="-24" cy="6" r="17" fill="none" stroke="' + c.coral + '" stroke-width="5"/>',
  '<circle cx="24" cy="6" r="17" fill="none" stroke="' + c.coral + '" stroke-width="5"/>',
  '<path d="M-8 4Q0 -1 8 4" fill="none" stroke="' + c.coral + '" stroke-width="5" stroke-linecap="round"/>',
];
// A builder's hard hat, over the hair.
local hardHat = [
  '<path d="M-56 -34Q-56 -96 0 -96Q56 -96 56 -34Z" fill="' + c.sun + '"/>',
  '<rect x="-8" y="-98" width="16" height="64" rx="8" fill="' + rt.shade(c.sun) + '"/>',
  '<rect x="-74" y="-42" width="148" height="18" rx="9" fill="' + rt.shade(c.sun) + '"/>',
  '<path d="M-36 -62Q-30 -80 -14 -86" fill="none" stroke="' + c.white + '" stroke-width="6" stroke-linecap="round" opacity="0.8"/>',
];

// A round button as the room panel's: a shadow, a white rim, a coloured face and what it shows, kept on its face.
local roundButton(color, face) = rt.svg(88, 93, [
  '<defs><clipPath id="face"><circle r="37"/></clipPath></defs>',
  '<g transform="translate(44 44)">',
  '<circle cy="5" r="44" fill="' + rt.mix(color, c.ink, 0.3) + '"/>',
  '<circle r="44" fill="' + c.white + '"/>',
  '<circle r="37" fill="' + color + '"/>',
  '<g clip-path="url(#face)">', face, '</g>',
  '</g>',
], pivot=[44, 44]);

local chevron(up) =
  '<path d="' + (if up then 'M-15 -2L0 -17L15 -2' else 'M-15 -17L0 -2L15 -17') + '" fill="none" stroke="' + c.white
  + '" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>';
// Two little people below the chevron: who comes up out of the drawer.
local person(x) = ['<circle cx="' + x + '" cy="9" r="7" fill="' + c.white + '"/>',
                   '<path d="M' + (x - 11) + ' 30Q' + (x - 11) + ' 18 ' + x + ' 18Q' + (x + 11) + ' 18 ' + (x + 11) + ' 30Z" fill="' + c.white + '"/>'];

local openPicture = roundButton(c.teal, [chevron(true), person(-11), person(11)]);
local closePicture = roundButton(c.teal, [chevron(false), '<rect x="-20" y="10" width="40" height="10" rx="5" fill="' + c.white + '"/>']);

local one(p) = bust(p { at: [0, -4], scale: 0.42 });
local badge(icon) = rt.use(icon, 20, 26);

local groupPictures = [
  // Everybody: a grown-up behind a grandmother and a child.
  roundButton(c.sun, [
    bust({ id: 'c', at: [0, -10], scale: 0.27, skin: 'tan', hair: ['crop', 'dark'], eyes: '眼睛1', mouth: 'mouth-grin', shirt: c.coral }),
    bust({ id: 'a', at: [-19, 8], scale: 0.25, skin: 'peach', hair: ['bun', 'grey'], eyes: 'eyes-small', mouth: 'mouth-smile', shirt: c.grape, over: glasses }),
    bust({ id: 'b', at: [19, 11], scale: 0.23, skin: 'cocoa', hair: ['puffs', 'black'], eyes: 'eyes-wide', mouth: 'mouth-grin', shirt: c.pink }),
  ]),
  // Children at school age: a schoolchild with a satchel.
  roundButton(c.leaf, [
    one({ id: 'a', skin: 'honey', hair: ['pigtails', 'ginger'], eyes: 'eyes-wide', mouth: 'mouth-grin', shirt: c.sky }),
    badge('icon/backpack@34'),
  ]),
  // Grown-ups at work: a builder in a hard hat.
  roundButton(c.sky, [
    one({ id: 'a', skin: 'brown', hair: ['crop', 'black'], eyes: 'eyes-small', mouth: 'mouth-smile', shirt: '#ff9a4d', over: hardHat }),
  ]),
  // Grandparents: grey hair and round glasses.
  roundButton(c.grape, [
    one({ id: 'a', skin: 'rose', hair: ['bun', 'white'], eyes: 'eyes-small', mouth: 'mouth-smile', shirt: c.pink, over: glasses }),
  ]),
  // Toddlers: a small head with a wisp of hair, and a baby's bottle.
  roundButton(c.pink, [
    bust({ id: 'a', at: [-7, 0], scale: 0.38, skin: 'porcelain', hair: ['bald', 'blond'], eyes: 'eyes-wide', mouth: 'mouth-oh', shirt: c.sun,
           over: ['<path d="M-6 -52Q-2 -70 12 -64Q2 -62 4 -52" fill="' + cast.hairs.blond + '"/>'] }),
    rt.use('icon/baby-bottle@34', 23, 28, turn=-20),
  ]),
];

// The tray, one tile of it: the back wall with its boards, and the shelf that the characters stand on.
local trayTile = rt.svg(tray.width, tray.height, [
  '<rect width="200" height="220" fill="' + rt.mix(c.wood, c.cream, 0.55) + '"/>',
  '<rect x="98" y="18" width="4" height="160" fill="' + rt.mix(c.wood, c.cream, 0.35) + '"/>',
  '<rect width="200" height="18" fill="' + rt.shade(c.wood) + '"/>',
  '<rect y="18" width="200" height="5" fill="' + rt.mix(rt.shade(c.wood), c.ink, 0.2) + '" opacity="0.35"/>',
  '<rect y="172" width="200" height="20" fill="' + rt.mix(c.wood, c.cream, 0.3) + '"/>',
  '<rect y="192" width="200" height="28" fill="' + c.wood + '"/>',
  '<rect y="212" width="200" height="8" fill="' + rt.shade(c.wood) + '"/>',
]);

// ---------------------------------------------------------------------------------------------------------------
// The unit.

local button(name, picture, z) = rt.node(name, [
  rt.renderer(picture),
  rt.circle(44),
], at=[buttonX, buttonY, z], layer='Drag');

[
  rt.unit(20, 'character-drawer', components=[
    rt.component('UnitPlatformComponent'),
    rt.component('AddPlayerViewComponent', {
      dragContent: '#tray',
      trContent: '#Platform/content',
      sprContent: '#tray',
      goShowAdd: '#show',
      goChangeAdd: '#change',
      goDragContent: '#tray',
      sprShowAdd: '#show',
      sprChangeAdd: '#change',
      spShowAddOpen: rt.sprite(openPicture),
      spShowAddClose: rt.sprite(closePicture),
      rcPlayer: '#',
      spChangeAdds: [rt.sprite(picture) for picture in groupPictures],
      posXShowAdd: buttonX / 100,
      posXChangeAdd: (buttonX - 130) / 100,
    }),
  ], children=[
    rt.node('tray', [
      rt.renderer(trayTile, { drawMode: 'tiled', size: [0, 0] }),
      rt.box([-tray.width / 2, -tray.height / 2, tray.width / 2, tray.height / 2]),
    ], at=[0, tray.middle], layer='Drag'),
    // What is dropped on the open drawer lands here, beside the characters.
    rt.node('Platform', key=true, children=[
      rt.node('content', [
        rt.box([-tray.width / 2, tray.middle - tray.height / 2, tray.width / 2, tray.middle + tray.height / 2], { enabled: false }),
        rt.component('PlatformComponent', { defaultAll: true }),
      ], at=[0, 0, -1], layer='Platform'),
    ]),
    // The group button first, so that the open button covers it while the drawer is closed.
    button('change', groupPictures[0], 0),
    button('show', openPicture, -0.1),
  ]) { position: rt.units(origin[0:2]) + [origin[2]] },
]
