// The planting pits in front of the raised beds, with the shovel and the watering can that work them, and the flower
// beds that give a bouquet for the third flower laid on them. A seed held over an empty pit goes in at once; the can
// held over it grows what is planted there, stage by stage; the shovel held over a pit fills it in or digs it out.
// Ids: the seed in the soil and the bouquet keep the numbers the game knows them by; the rest are 15300-15319.
local rt = import 'lib/rt.libsonnet';

local art(name) = 'garden/pits/' + name;

local seedInSoil = 3282, bouquet = 5211;

// The pits, left to right, at the bottom of their holes.
local pitXs = [-110, 0, 110], pitY = 22;
local pitName(i) = 'pit-' + i;

// A pit takes only the seed put into it; what grows from the seed is placed there by the pit itself.
local pit(i) = rt.platform(
  pitName(i),
  [-34, -8, 34, 42],
  { isLine: true, linePos: 0.08, defaultAll: false, idArr: [seedInSoil] },
  [rt.component('Pit', { shade: '#Platform/' + pitName(i) + '/soil' })],
  [rt.picture('soil', rt.centered(art('pit-soil')), at=[0, 6], active=false)],
) + { position: [pitXs[i] / 100, pitY / 100, 0] };

// A flower bed with a plant label at its back, which shows the one flower that it takes.
local labelledBed(flower) = rt.svg(150, 84, [
  rt.use(art('flower-bed'), 75, 82),
  '<g transform="translate(75 56)">',
  '<rect x="-3" y="-6" width="6" height="14" rx="2" fill="#b9824f"/>',
  '<rect x="-15" y="-30" width="30" height="28" rx="5" fill="#b9824f"/>',
  '<rect x="-12.5" y="-27.5" width="25" height="23" rx="3.5" fill="#fffdf8"/>',
  '</g>',
  rt.use('icon/' + flower + '@20', 75, 50),
], pivot=[75, 82]);

// A flower bed that counts one kind of flower, and blooms with it while one lies there.
local flowerBed(id, flower) =
  local picture = 'icon/' + flower + '@34';
  local spots = [[-50, 22], [-24, 34], [24, 34], [50, 22]];
  rt.furniture(id, labelledBed(flower), [rt.surface('soil', -60, 60, 24, { defaultAll: false, idArr: [rt.id(flower)] })],
               name=flower + '-bed', touch=false,
               components=[rt.component('FlowerFloor', { targetId: rt.id(flower), ske: '#bloom', platformComponent: '#Platform/soil' })],
               parts=[rt.node('bloom', [rt.skeleton(
                 [rt.slot('flower-' + i, rt.centered(picture), at=spots[i]) for i in std.range(0, 3)],
                 [rt.animation('bloom', 2.4, {
                   ['flower-' + i]: { times: [0, 0.3 * i + 0.3, 0.3 * i + 1.2, 2.4], scale: [0, 0, 1, 1], turn: [0, -8, 6, 0] }
                   for i in std.range(0, 3)
                 })],
                 fields={ animation: 'bloom', loop: false },
               )], active=false)]);

[
  rt.item(seedInSoil, art('seed-in-soil'), name='planted-seed'),

  rt.furniture(15300, art('pit-bed'), [pit(i) for i in std.range(0, 2)], name='pit-bed', touch=false,
               components=[rt.component('PitComponent', {
                 pits: ['#Platform/' + pitName(i) for i in std.range(0, 2)],
                 colliders: ['#Platform/' + pitName(i) for i in std.range(0, 2)],
               })]),

  rt.item(15301, art('shovel'), name='shovel', kind=24),

  // Its spout is at the left, so tipped forward it pours down in front of it. It is the picture that tips: the can
  // itself is turned upright as it is picked up.
  rt.item(15302, art('watering-can'), name='pit-watering-can')
  + {
    children: [
      if c.name == 'sprite' then c {
        components+: [rt.component('Kettle', { water: '#sprite/water', goTouch: '#drag', colid: '#sprite/spout' })],
        children+: [
        rt.node('water', [rt.component('ParticleSystem', {
          sprites: [rt.sprite('fx/drop')],
          startColor: '#6bb8f5e0',
          rate: 26,
          area: [0.08, 0.03],
          direction: -165,
          spread: 18,
          speed: [0.6, 0.9],
          lifetime: [0.55, 0.75],
          size: [0.4, 0.6],
          gravity: [0, -4],
          fade: 0.3,
          inWorld: true,
        }), rt.component('AudioSource', { clip: rt.sound('garden/watering'), loop: true, playOnCreate: true })], at=[-72, 72], active=false),
        rt.node('spout', [rt.box([-20, -60, 20, 0])], at=[-72, 60]),
      ] } else c
      for c in super.children
    ],
  },

  flowerBed(15303, 'tulip'),
  flowerBed(15304, 'sunflower'),
  flowerBed(15305, 'hyacinth'),

  rt.item(bouquet, 'icon/bouquet@72', name='flower-bed-bouquet'),
]
