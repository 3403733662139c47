// The home: bedroom, living room, kitchen and bathroom side by side. Its furniture stands with its origin at the middle
// of its foot; surfaces are measured from there.
// Ids: 11000-11099 walls and furniture (loose things are in home/things.jsonnet, devices in home/devices.jsonnet).
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

// The windows' sills are painted on the walls.
local sills = [
  rt.surface('bedroom sill', 452, 748, 458),
  rt.surface('living sill', 1472, 1768, 458),
  rt.surface('kitchen sill', 2615, 2845, 458),
  rt.surface('bathroom sill', 3685, 3915, 478),
];

// A sleeper's foot goes where its length from the pillow ends, a little above the mattress; its head lies on the
// pillow, at the left or, with `headRight`, at the right.
local adultLength = 250, childLength = 190, pillow = 12, lying = 30;
local bed(name, left, right, height, headRight=false) =
  local foot(length) = if headRight then std.max(right - pillow - length, left + pillow) else std.min(left + pillow + length, right - pillow);
  rt.seat(name, left, right, height, adult=[foot(adultLength), height + lying], child=[foot(childLength), height + lying]);

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);

// What a character does on a piece of furniture: its furniture case, of a kind that no touch plays.
local furnitureCase(number, sound=null) = rt.cases([rt.case(std.parseInt('3' + number), sound=sound)]);
local sitOn = furnitureCase(73);          // sits down on it
local standOn = furnitureCase(89);        // stands on it as it is
local bathe = furnitureCase(50, 'home/bath-song');  // stands in it, behind its side, to a song
local sleepIn = furnitureCase(72);        // lies down, head left, when nothing at all lies there
local sleepHeadRight = furnitureCase(109);  // lies down, head right, when nobody lies there
local childrenSleepIn = furnitureCase(128);  // a child lies down, head right; a grown-up does not fit
local sleepOnFoldingBed = furnitureCase(101);  // lies down, head left, when nobody lies there

// The sofa bed: a tap on the sofa or its bed turns one into the other, while nobody is on either. The bed stands this
// far right of and below the sofa.
local sofaBed = 1467, sofaBedPart = 1468;
local bedPartAt = [1, -29];
local sofaBedSwap(isSofa) = rt.component('SofaBedSpecial', {
  sofaID: sofaBed, bedID: sofaBedPart, isSofa: isSofa, goTouchs: ['#drag'], touchType: ['Up'],
});
local sofaBedPicture = rt.recolor('home/sofa', {
  '#40a8a2': rt.shade(rt.color.grape),
  '#3fbfb0': rt.color.grape,
  '#79d2c8': rt.mix(rt.color.grape, rt.color.white, 0.45),
});
// The bed part slides out of the seat, and back in.
local unfolding = rt.node('unfolding', [rt.skeleton(
  [rt.slot('bed part', 'home/sofa-bed-mattress', at=bedPartAt)],
  [
    // Played at 0.6 and 0.66 of their speed, for the 0.6 and 0.66 s that the sofa waits.
    rt.animation('0-1', 0.35, { 'bed part': { move: [[0, 60], [0, 0]], scale: [[0.9, 0.3], [1, 1]], alpha: [0.4, 1] } }),
    rt.animation('1-0', 0.42, { 'bed part': { move: [[0, 0], [0, 60]], scale: [[1, 1], [0.9, 0.3]], alpha: [1, 0.4] } }),
  ],
)], active=false);

// The toilet's water: it swirls down while flushing, and settles when stopped.
local flushWater = rt.node('flush water', [rt.skeleton(
  [
    rt.slot('swirl', 'home/flush-swirl', at=[0, 80], fields={ visible: false }),
    rt.slot('drop left', 'home/flush-drop', at=[-22, 96], fields={ visible: false }),
    rt.slot('drop right', 'home/flush-drop', at=[20, 100], fields={ visible: false }),
  ],
  [
    rt.animation('shui', 2, {
      swirl: { visible: [1], turn: [0, -180, -360, -540, -720], scale: [[0.6, 0.6], [1, 1], [1, 1], [0.7, 0.7], [0.3, 0.3]], alpha: [0.3, 1, 1, 0.8, 0] },
      'drop left': { visible: [1], move: [[0, 0], [-10, 30], [-18, 10], [-20, -20]], alpha: [1, 1, 0.6, 0] },
      'drop right': { visible: [1], move: [[0, 0], [12, 34], [20, 8], [22, -24]], alpha: [1, 1, 0.6, 0] },
    }),
    rt.animation('kai', 0.3, { swirl: { visible: [1], scale: [[0.5, 0.5], [0.2, 0.2]], alpha: [0.6, 0] } }),
  ],
)]);

// The jack-in-the-box as it springs: the box stays, the lid flies open and the clown comes out on his spring.
local jackInTheBox = rt.node('jack', [rt.skeleton(
  [
    rt.slot('box', 'home/jack-box-open'),
    rt.slot('spring', 'home/jack-spring', at=[0, 64], fields={ visible: false }),
    rt.slot('head', 'home/jack-head', at=[0, 62], fields={ visible: false }),
    rt.slot('lid', 'home/jack-lid', at=[-36, 62]),
  ],
  [
    rt.animation('pop', 1.2, {
      lid: { turn: [0, 120, 110, 120, 0] },
      spring: { visible: [1, 1, 1, 1, 0], scale: [[1, 0.1], [1, 1.2], [1, 0.9], [1, 1], [1, 0.1]] },
      head: { visible: [1, 1, 1, 1, 0], move: [[0, 0], [0, 70], [0, 52], [0, 60], [0, 0]] },
    }),
    rt.animation('spin', 1.4, {
      lid: { turn: [0, 120, 120, 120, 0] },
      spring: { visible: [1, 1, 1, 1, 0], scale: [[1, 0.1], [1, 1], [1, 1], [1, 1], [1, 0.1]] },
      head: { visible: [1, 1, 1, 1, 0], move: [[0, 0], [0, 58], [0, 58], [0, 58], [0, 0]], turn: [0, 0, 180, 360, 360] },
    }),
    rt.animation('wobble', 1.4, {
      lid: { turn: [0, 120, 120, 120, 120, 0] },
      spring: { visible: [1, 1, 1, 1, 1, 0], scale: [[1, 0.1], [1, 1], [1, 1], [1, 1], [1, 1], [1, 0.1]], turn: [0, 0, 18, -18, 0, 0] },
      head: { visible: [1, 1, 1, 1, 1, 0], move: [[0, 0], [0, 58], [18, 56], [-18, 56], [0, 58], [0, 0]], turn: [0, 0, -20, 20, 0, 0] },
    }),
  ],
)]);

// The magic bed's look: night-blue wood and a starry grape quilt.
local magicBed = rt.recolor('home/bed', {
  '#c39368': rt.shade('#6b5bd6'), '#dba56b': '#6b5bd6', '#ff7a6b': rt.color.grape, '#ec7369': rt.shade(rt.color.grape),
  '#ffbcb5': rt.color.sun, '#ffcadf': rt.mix(rt.color.grape, rt.color.white, 0.55),
});
// A cup beside the magic bed, which waits for one thing.
local magicCup(id, name, color, target) = rt.item(id, rt.svg(72, 64, [
  '<path d="M6 8h60q0 48 -30 52t-30 -52Z" fill="' + rt.shade(color) + '"/>',
  '<path d="M6 8h56q-2 44 -28 48t-28 -48Z" fill="' + color + '"/>',
  '<rect x="2" y="2" width="68" height="12" rx="6" fill="' + rt.shade(color) + '"/>',
  '<path d="M36 26l4 8l9 1l-7 6l2 9l-8 -5l-8 5l2 -9l-7 -6l9 -1Z" fill="#fffdf8" opacity="0.85"/>',
], pivot=[36, 62]), name=name, surfaces=[rt.surface('inside', -30, 30, 40)],
  components=[rt.component('SlmCup', { platformComponent: '#Platform/inside', targetId: target })]);

// The toilet's lid: a tap on it lifts it against the cistern or drops it over the seat. It stands lifted at first.
local toiletLid = rt.node('lid', [rt.skeleton(
  [
    rt.slot('lid up', 'home/toilet-lid-up', at=[0, 86]),
    rt.slot('lid down', 'home/toilet-lid-down', at=[0, 84], fields={ visible: false }),
  ],
  [
    rt.animation('open', 0.3, { 'lid up': { visible: [1], scale: [[1, 0.2], [1, 1]] }, 'lid down': { visible: [0] } }),
    rt.animation('shut', 0.3, { 'lid up': { visible: [1, 1, 0], scale: [[1, 1], [1, 0.2], [1, 0.2]] }, 'lid down': { visible: [0, 0, 1] } }),
  ],
)]);

// The inside shows when the door is opened.
local shut(surface) = surface { active: false };

[
  rt.background(11000, 'home-walls', ['home/wall-1', 'home/wall-2', 'home/wall-3', 'home/wall-4'], sunHeight=588, surfaces=sills),

  // Flat on the floor: they take no touch, so that what is dropped on them is drawn over them.
  rt.furniture(11001, 'home/rug-round', touch=false),
  rt.furniture(11002, 'home/rug-striped', touch=false),
  rt.furniture(11003, 'home/bath-mat', touch=false),

  // On the walls; the curtains, the cupboard, the mirror cabinet and the door are in home/devices.jsonnet.
  // A tap on the rainbow shows the next picture, and after the last the rainbow comes back.
  rt.furniture(11006, 'home/picture-rainbow', components=[rt.component('FunctionSprite', { AllChildGame: ['#other picture'] })],
    parts=[rt.picture('other picture', 'home/frame/sunny-hills', active=false)])
  + rt.cases([rt.case(1029, sound='home/frame', parameter=['相框-山', '相框-房子'])]),
  rt.pictures({ '相框-山': 'home/frame/sunny-hills', '相框-房子': 'home/frame/little-house' }),
  rt.furniture(11007, 'home/picture-cat'),
  rt.furniture(11008, 'home/picture-boat'),
  rt.furniture(11011, 'home/towel-rail'),

  // Against the back wall.
  rt.furniture(11013, 'home/wardrobe', [
    rt.surface('top', -120, 120, 408),
    // Garments hang here; anywhere else they are folded up.
    rt.rail('rail', -98, 98, 348, { types: [rt.kind.hangingGarment], deTypes: [rt.kind.food, rt.kind.drink] }),
    rt.surface('shelf', -98, 98, 204),
    rt.surface('shoes', -98, 98, 92),
  ]),
  // The big bed turns magic while a crystal ball lies in one of its cups and a star in the other.
  rt.furniture(11014, 'home/bed', [bed('bed', -134, 134, 104)], components=[rt.component('MagicBed', {
    sprBed: '#sprite', spNormal: rt.sprite('home/bed'), spMagic: rt.sprite(magicBed), masks: [],
  })]) + sleepIn,
  // A settee with a trundle bed in its base: a tap slides the bed out in front of it, and back in while nobody lies
  // on it.
  rt.furniture(11065, 'home/settee', [seat('seat', -100, 100, 80)], name='settee',
               parts=[rt.picture('valance', 'home/settee-valance', at=[0, 8])],
               components=[rt.component('SofaBed', {
                 childID: 11066, hierarchy: 0, hierarchyNext: 1, shade: '#valance', goTouchs: ['#drag'], touchType: ['Up'],
               })]) + sitOn,
  rt.unit(11066, 'trundle-bed', [rt.component('UnitPlatformComponent'), rt.component('AudioSource', { clip: rt.sound('home/sofa-bed') })], [
    rt.picture('sprite', 'home/trundle-bed', key=true),
    rt.node('slide', [rt.component('DragPhysics')], at=[0, -34]),
    rt.node('Platform', children=[bed('bed', -96, 96, 52)], key=true, active=false),
  ], size=10, touch=[-104, 14, 104, 66]) + sleepOnFoldingBed,
  // A surprise box: each tap springs its clown one of three ways, picked at random, to its tune.
  rt.item(11067, 'home/jack-box', name='surprise-box', parts=[jackInTheBox],
          components=[
            rt.component('AudioSource', { clip: rt.sound('home/jack-pop') }),
            rt.component('BooAgentia', { skeletonNames: ['pop', 'spin', 'wobble'], skeleton: '#jack', goTouchs: ['#drag'], touchType: ['Up'] }),
          ]),
  magicCup(11061, 'magic-cup-ball', rt.color.teal, 11063),
  magicCup(11062, 'magic-cup-star', rt.color.pink, 11064),
  rt.item(11063, 'icon/crystal-ball@56', name='crystal-ball'),
  rt.item(11064, 'icon/glowing-star@56', name='glowing-star'),
  rt.furniture(11015, 'home/bedside-table', [rt.surface('top', -48, 48, 116)], movable=true),
  rt.furniture(11016, 'home/bunk-bed', [bed('bed lower', -84, 138, 94, headRight=true), bed('bed upper', -138, 138, 314, headRight=true)])
  + sleepHeadRight,
  rt.furniture(11017, 'home/bookcase', [
    rt.surface('top', -112, 112, 404),
    rt.surface('shelf 3', -34, 94, 280),
    rt.surface('shelf 2', -94, 52, 170),
    rt.surface('shelf 1', -52, 94, 60),
  ]),
  rt.furniture(11018, 'home/sofa', [seat('seat left', -146, -49, 84), seat('seat middle', -49, 49, 84), seat('seat right', 49, 146, 84)])
  + sitOn,
  // Its shade shines by itself, so that the lamp is lit after dark.
  rt.furniture(11019, 'home/floor-lamp', movable=true, parts=[
    rt.node('bulb', at=[0, 270], key=true),
    rt.picture('lit', 'home/floor-lamp-lit', at=[0, 280]) { layer: 'Glow' },
  ]),
  rt.furniture(11020, 'home/tv-stand', [rt.surface('top', -148, 148, 142), rt.surface('shelf', -72, 72, 24)]),
  rt.furniture(11022, 'home/fridge', [
    rt.surface('top', -66, 66, 372),
    shut(rt.surface('inside 3', -68, 60, 248)),
    shut(rt.surface('inside 2', -68, 60, 138)),
    shut(rt.surface('inside 1', -68, 60, 24)),
  ], front=rt.picture('door', 'home/fridge-door', at=[0, 4])),
  rt.furniture(11023, 'home/sink-counter', [rt.surface('top', -125, 125, 170)], name='home-sink-counter'),
  rt.furniture(11024, 'home/stove', [rt.surface('hob', -78, 78, 178)], name='home-stove'),
  rt.furniture(11025, 'home/counter', [rt.surface('top', -60, 60, 170)], name='home-counter'),
  rt.furniture(11027, 'home/basin', [rt.surface('top', -86, 86, 136)]),
  // The toilet: a sitter stays on its seat, anything else dropped there is flushed away at once. While the lid is up,
  // the button on the cistern sets the water swirling, and stops it.
  rt.furniture(11028, 'home/toilet', [seat('seat', -46, 46, 86), rt.surface('top', -48, 48, 196)],
               parts=[
                 toiletLid,
                 flushWater,
                 rt.node('flush button', [rt.box([4, 140, 58, 190]), rt.component('ObjectStateComponent')], layer='Drag'),
                 rt.node('lid button', [rt.box([-46, 70, 46, 136]), rt.component('ObjectStateComponent')], layer='Drag'),
               ],
               components=[
                 rt.component('AudioSource', { clip: rt.sound('home/flush') }),
                 rt.component('BoSke', { ske: '#lid', goTouch: '#lid button', openSkeName: 'open', closeSkeName: 'shut', isOpen: true }),
                 rt.component('BoClosesTool', {
                   skeClosesTool: '#flush water', adoClosesTool: '#', goTouch: '#flush button', platfomComponent: '#Platform/seat',
                 }),
               ]) + sitOn,
  // Whoever bathes stands in the water, behind the tub's side and its foam. It fills when a bucket is carried over it.
  rt.furniture(11029, 'home/bath', [rt.seat('rim and seat', -146, 116, 122, adult=[-20, 30], child=[-20, 62])], 
               front=rt.picture('front', 'home/bath-front', children=[rt.picture('water', 'home/bath-water')]),
               components=[rt.component('BoBathtub', { goTouch: '#drag', goWater: '#mask/water' })])
  + bathe,
  rt.item(11060, 'icon/bucket@76', name='water-bucket', components=[rt.component('BoBucket', { goTouch: '#drag' })]),

  // In the room, to be moved about.
  rt.furniture(11030, 'home/toy-box', [rt.surface('top', -82, 82, 96)], movable=true),
  rt.furniture(11031, 'home/rocking-horse', [seat('seat', -40, 22, 100)], movable=true) + sitOn,
  rt.furniture(11032, 'home/coffee-table', [rt.surface('top', -102, 102, 72)], movable=true),
  rt.furniture(11033, 'home/armchair', [seat('seat', -51, 51, 84)], movable=true) + sitOn,
  // A pet laid in it falls asleep; it takes pets only.
  rt.furniture(11034, 'home/pet-bed', [rt.surface('top', -54, 54, 22, { types: [rt.kind.pet], defaultAll: false })], movable=true) + sleepIn,
  // It faces right; a mirrored one faces left.
  rt.furniture(11035, 'home/chair', [seat('seat', -28, 48, 86)], movable=true, name='home-chair') + sitOn,
  // Plates, food and toys go on the table; pets, monsters, people and chairs do not.
  rt.furniture(11036, 'home/dining-table', [rt.surface('top', -138, 138, 138, {
    deTypes: [rt.kind.pet, rt.kind.character, rt.kind.furniture],
  })], movable=true),
  // A child stands on it to reach the basin.
  rt.furniture(11037, 'home/step-stool', [rt.seat('top', -40, 40, 58)], movable=true) + standOn,
  rt.furniture(sofaBed, sofaBedPicture, [seat('seat left', -146, -49, 84), seat('seat middle', -49, 49, 84), seat('seat right', 49, 146, 84)],
               name='sofa-bed',
               parts=[unfolding], components=[rt.component('FunctionSprite', { Effect: '#unfolding' }), sofaBedSwap(true)])
  + rt.cases([rt.case(373), rt.case(3057, sound='home/sofa-bed')]),
  rt.furniture(sofaBedPart, 'home/sofa-bed-mattress', [bed('bed', -150, 150, 96)], name='sofa-bed-mattress',
               components=[sofaBedSwap(false)]) + sleepOnFoldingBed,
  rt.furniture(11038, 'home/cot', [bed('bed', -104, 104, 70, headRight=true)], movable=true) + childrenSleepIn,
]
