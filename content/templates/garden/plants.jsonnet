// The vegetable patch: seed packets, raised beds, a watering can, five kinds of plant in their stages, and the
// campfire. A packet held over a bed sows a sprout at one of the bed's three spots; the can, held over a plant, makes
// it grow one stage while it plays that stage's growth; the last stage bears fruit, picked one by one, and when the
// last is picked the plant goes and the bed is free again.
// Ids: the packets and the stages keep the numbers the game knows them by; the rest are 15200-15299.
local rt = import 'lib/rt.libsonnet';

local art(name) = 'garden/plants/' + name;

// The three spots of a bed, left to right, on its soil.
local spots = [[-55, 66], [0, 66], [55, 66]];

// A stage's growth into the next: this look shrinks away while the next one swells up in its place, with a few
// sparkles of water.
local growth(animation, seconds, from, into) =
  local sparkle(i, x, y) = {
    slots: [rt.slot('sparkle-' + i, rt.centered('fx/star'), at=[x, y], scale=0.4)],
    curves: { ['sparkle-' + i]: { times: [0.1 * i * seconds, (0.1 * i + 0.4) * seconds], scale: [0, 0.45], alpha: [1, 0], turn: [0, 90] } },
  };
  local sparkles = [sparkle(1, -26, 30), sparkle(2, 24, 50), sparkle(3, -6, 70), sparkle(4, 30, 18)];
  rt.node('growth', [rt.skeleton(
    [rt.slot('from', from), rt.slot('into', into)] + std.flattenArrays([s.slots for s in sparkles]),
    [rt.animation(animation, seconds, {
      from: { times: [0, 0.45 * seconds], scale: [1, 0.92], alpha: [1, 0] },
      into: { times: [0, 0.2 * seconds, 0.8 * seconds, seconds], ease: 'outBack', scale: [[1, 0.4], [1, 0.5], [1, 1.06], [1, 1]], alpha: [0, 1, 1, 1] },
    } + std.foldl(function(all, s) all + s.curves, sparkles, {}))],
  )]);

// A ripe plant that has lost its last fruit shrinks away.
local vanishing(seconds, look) = rt.node('growth', [rt.skeleton(
  [rt.slot('bare', look)],
  [rt.animation('xiaoshi', std.max(seconds, 0.3), { bare: { scale: [[1, 1], [1.08, 0.9], [0.2, 0]], alpha: [1, 1, 0] } })],
)]);

// A fruit on a plant: its picture, and a touch area around it.
local fruitPart(i, picture, at) = rt.node('fruit-' + i, [rt.box([-32, -32, 32, 32])], [rt.picture('look', rt.centered(picture))], at=at);

// The ripe look: the bare plant with its fruit on, as the growth into it shows.
local withFruit(bare, fruit, at) =
  local b = rt.bounds(bare);
  local x = -b.left, y = b.top;
  rt.svg(b.width, b.height, [rt.use(bare, x, y)] + [rt.use(rt.centered(fruit), x + p[0], y - p[1]) for p in at], pivot=[x, y]);

// A plant answers the can held over it, but lets a touch through to what stands behind it: it has a body, and no
// touch area of its own.
local body(look) = local b = rt.bounds(look); rt.node('body', [rt.box([b.left, b.bottom, b.right, b.top])]);

// One stage that grows into `next`: under the can in a raised bed by its growing case, or in a planting pit, which
// reads `next` from whichever case comes first and so lets a pit's plant keep out of the raised beds' pairings.
local growsInBed = 4058, growsInPit = 4096;
local stage(id, name, look, next, animation, seconds, nextLook, grows=growsInBed) =
  rt.furniture(id, look, name=name, touch=false, components=[rt.component('FunctionSprite', {})], parts=[body(look), growth(animation, seconds, look, nextLook)])
  + rt.cases([rt.case(grows, parameter=next)]);

// The last stage, with its fruit at `at`: each shows `fruit` and gives a unit of that icon's name, or of `gives`.
local ripe(id, name, look, fruit, at, vanishSeconds, gives=null) =
  rt.furniture(id, look, name=name, touch=false, components=[rt.component('FunctionSprite', {
    AllChildGame: ['#fruit-' + i for i in std.range(0, std.length(at) - 1)],
  })], parts=[body(look), vanishing(vanishSeconds, look)] + [fruitPart(i, fruit, at[i]) for i in std.range(0, std.length(at) - 1)])
  + rt.cases([rt.case(3062, parameter=[rt.id(if gives == null then std.split(std.split(fruit, '/')[1], '@')[0] else gives), std.length(at)])]);

// A sprout, the first stage of every line, with the seed leaves of its own plant ("tomato-sprout": 'sprout-tomato');
// the watermelon's broad oval pair is the plain 'sprout'.
local sproutLook(name) = local plant = std.split(name, '-')[0]; art(if plant == 'watermelon' then 'sprout' else 'sprout-' + plant);
local sprout(id, name, next, animation, seconds, nextLook, grows) = stage(id, name, sproutLook(name), next, animation, seconds, nextLook, grows);

// A plant line: sprout, stages and the ripe stage, each with its id, look and how long growing into it takes.
local line(sproutId, sproutName, stages, ripeStage, grows=growsInBed) =
  local all = stages + [ripeStage];
  local lookOf(i) = if i == std.length(all) - 1 then withFruit(ripeStage.look, ripeStage.fruit, ripeStage.at) else all[i].look;
  [sprout(sproutId, sproutName, all[0].id, all[0].animation, all[0].seconds, lookOf(0), grows)]
  + [
    stage(all[i].id, all[i].name, all[i].look, all[i + 1].id, all[i + 1].animation, all[i + 1].seconds, lookOf(i + 1), grows)
    for i in std.range(0, std.length(stages) - 1)
  ]
  + [ripe(ripeStage.id, ripeStage.name, ripeStage.look, ripeStage.fruit, ripeStage.at, ripeStage.vanish, std.get(ripeStage, 'gives'))];

local st(id, name, look, animation, seconds, picture=null) = { id: id, name: name, look: if picture == null then art(look) else picture, animation: animation, seconds: seconds };
local rp(id, name, look, animation, seconds, fruit, at, vanish) = st(id, name, look, animation, seconds) + { fruit: fruit, at: at, vanish: vanish };

// A packet of seeds that sows `sprout`, with a picture of what grows from it.
local packet(id, name, picture) =
  rt.item(id, art('seeds-' + name), name=name + '-seeds', parts=[rt.picture('what', rt.centered(picture), at=[0, 38])])
  + rt.cases([rt.case(5061, parameter=rt.id(name + '-sprout'))]);

[
  packet(1212, 'tomato', 'icon/tomato@36'),
  packet(1214, 'redbud', 'icon/cherry-blossom@36'),
  packet(1216, 'watermelon', 'icon/watermelon@36'),
  packet(5902, 'flower', 'icon/tulip@36'),
  packet(5903, 'strawberry', 'icon/strawberry@36'),
  // Seed potatoes go into the planting pits in front of the raised beds.
  packet(5584, 'potato', 'icon/potato@36'),

  line(15200, 'tomato-sprout', [st(1501, 'young-tomato-plant', 'tomato-plant-1', '0-1', 1.35), st(1134, 'flowering-tomato-plant', 'tomato-plant-2', '1-2', 1.35)],
       rp(1502, 'tomato-plant', 'tomato-plant-3', '2-3', 1.0, 'icon/tomato@40', [[-26, 62], [22, 84], [-12, 112]], 1.0)),
  line(15201, 'redbud-sprout', [st(1495, 'redbud-sapling', 'redbud-1', '0-1', 0.78), st(1205, 'young-redbud', 'redbud-2', '1-2', 0.85)],
       rp(1115, 'redbud', 'redbud-3', '2-3', 1.0, 'icon/cherry-blossom@40', [[-38, 146], [34, 138], [2, 170]], 0.3)),
  line(15202, 'watermelon-sprout', [st(1485, 'watermelon-seedling', 'melon-plant-1', '0-1', 0.8), st(1486, 'flowering-watermelon', 'melon-plant-2', '1-2', 1.17)],
       // Whole melons on the vine; a picked one comes as a slice, ready to eat.
       rp(1136, 'watermelon-vine', 'melon-plant-3', '2-3', 1.35, art('whole-melon'), [[-48, 26], [46, 26]], 0.3) + { gives: 'watermelon' }),
  line(15203, 'flower-sprout', [st(5897, 'flower-shoot', 'flower-bush-1', '0-1', 0.46)],
       rp(5914, 'flower-bush', 'flower-bush-2', '1-2', 2.0, 'icon/tulip@44', [[-28, 96], [2, 118], [28, 88]], 0)),
  line(15204, 'strawberry-sprout', [st(5896, 'strawberry-seedling', 'strawberry-plant-1', '0-1', 0.5)],
       rp(5913, 'strawberry-plant', 'strawberry-plant-2', '1-2', 1.0, 'icon/strawberry@36', [[-42, 20], [44, 22], [2, 30]], 0)),

  // The potatoes of the planting pits: the plant flowers, and the potatoes come up out of the soil.
  line(15209, 'potato-sprout', [st(5585, 'young-potato-plant', null, '0-1', 0.6, 'garden/pits/potato-plant-1'), st(5586, 'leafy-potato-plant', null, '1-2', 1.66, 'garden/pits/potato-plant-2')],
       rp(5587, 'potato-plant', null, '2-3', 1.66, 'icon/potato@40', [[-34, 12], [2, 8], [36, 14]], 0) + { look: 'garden/pits/potato-plant-3' }, grows=growsInPit),

  // A raised bed: one plant at a time, at the spot its packet sows.
  rt.furniture(15205, art('planter'), name='raised-bed',
               components=[rt.component('FunctionSprite', { AllChildGame: ['#spot-' + i for i in std.range(0, 2)] })],
               parts=[rt.node('spot-' + i, at=spots[i]) for i in std.range(0, 2)])
  + rt.cases([rt.case(4060)]),

  // The watering can tips forward and pours while it is held, and a plant under it grows.
  rt.item(15206, art('watering-can'), name='watering-can',
          components=[rt.component('FunctionSprite', { AllChildGame: ['#sprite/water'] })])
  + {
    children: [
      if c.name == 'sprite' then c { children+: [rt.node('water', [rt.component('ParticleSystem', {
        sprites: [rt.sprite('fx/drop')],
        startColor: '#6bb8f5e0',
        rate: 26,
        area: [0.08, 0.03],
        direction: -15,
        spread: 18,
        speed: [0.6, 0.9],
        lifetime: [0.55, 0.75],
        size: [0.4, 0.6],
        gravity: [0, -4],
        fade: 0.3,
        inWorld: true,
      })], at=[72, 72], active=false)] } else c
      for c in super.children
    ],
  }
  + rt.cases([rt.case(2078), rt.case(2049, sound='garden/watering', parameter='单次'), rt.case(5059)]),

  // The campfire: a tap lights it or puts it out; an ice block on a burning fire melts.
  rt.furniture(15207, art('campfire'), [rt.surface('logs', -56, 56, 30)], name='campfire',
               components=[rt.component('FunctionSprite', {})],
               parts=[
                 rt.node('embers', [rt.skeleton(
                   [rt.slot('smoke-' + i, rt.centered('fx/puff'), at=[-14 + 14 * i, 40], scale=0.5) for i in std.range(0, 2)],
                   [rt.animation('animation', 1.6, {
                     ['smoke-' + i]: { times: [0.15 * i, 0.15 * i + 1.2], move: [[-14 + 14 * i, 40], [-20 + 20 * i, 130]], scale: [0.4, 1.1], alpha: [0.9, 0] }
                     for i in std.range(0, 2)
                   })],
                 )]),
                 rt.node('flames', [rt.skeleton(
                   [rt.slot('outer', art('flame-outer'), at=[0, 26]), rt.slot('middle', art('flame-middle'), at=[0, 26]), rt.slot('core', art('flame-core'), at=[0, 26])]
                   + [rt.slot('spark-' + i, art('ember'), at=[-20 + 20 * i, 60]) for i in std.range(0, 2)],
                   [rt.animation('animation', 0.9, {
                     outer: { scale: [[1, 1], [1.08, 0.92], [0.94, 1.08], [1, 1]], turn: [0, -3, 3, 0] },
                     middle: { scale: [[1, 1], [0.92, 1.1], [1.06, 0.94], [1, 1]], turn: [0, 4, -3, 0] },
                     core: { scale: [[1, 1], [1.1, 0.9], [0.9, 1.12], [1, 1]] },
                   } + {
                     ['spark-' + i]: { times: [0.3 * i, 0.3 * i + 0.6], move: [[-20 + 20 * i, 60], [-26 + 26 * i, 130]], alpha: [1, 0] }
                     for i in std.range(0, 2)
                   }, )],
                 )]),
               ])
  + rt.cases([rt.case(1090, sound='garden/campfire'), rt.case(4082), rt.case(481)]),

  // A picnic cool box: whatever is laid on its lid turns to ice, which the campfire melts again. A tap on it shivers.
  // The lid's area reaches down over the whole box and up over its handle, so that a thing let go anywhere on it or
  // just above it freezes; what is not frozen stands on the lid, the line measured from the area's bottom.
  rt.furniture(15208, 'garden/cool-box', [rt.node('lid', [
    rt.box([-80, -110, 80, 70]),
    rt.component('PlatformComponent', { isLine: true, linePos: 1.10 }),
  ], at=[0, 116], layer='Platform')], name='cool-box')
  + rt.cases([rt.case(4080), rt.case(1007, sound='restaurant/freeze')]),
]
