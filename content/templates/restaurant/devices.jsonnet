// The restaurant's machines and what goes with them: juice taps and the glasses they fill, bottles that pour, the
// freezer and its ice block, the grill, the bin and the juice machine that drinks fruit and puts out juice.
// Ids: 12040-12069; the ice block, the juice machine's output spot and its mouths keep the ids that the game knows.
local rt = import 'lib/rt.libsonnet';

local c = rt.color;

// Type codes: the leading digit says when a case runs (1 tap, 4 touched by a dragged unit, 5 dragged onto one).
local tap(case) = 1000 + case;
local touched(case) = 4000 + case;
local dragged(case) = 5000 + case;

// Case numbers, as the game knows them.
local dispenser = 2, hotDispenser = 117, fillUnderHotDispenser = 118, fillUnderDispenser = 3, pourTarget = 4, pourBottle = 5, soundOnce = 7, bin = 13, grill = 16,
      brown = 17, freezer = 80, eatingMachine = 111, feedMachine = 112;

// A bottle's parameter: the colour it pours, cold (1) or hot (2), and 1 to tip it to the left.
local cold = 1, hot = 2, leftwards = 1;

local juiceColors = {
  orange: '#ffa43c',
  strawberry: '#ff7fa8',
  grape: '#9a62d6',
  lemon: '#ffe04d',
  watermelon: '#ff5f5f',
  banana: '#fff0a8',
  milk: '#fffdf8',
  cocoa: '#9a5f45',
};
local hex(color) = std.substr(color, 1, 6);

// A juice tap: the tank shows its juice, the badge its fruit. A tap turns the stream on and off; a glass held under
// it fills. A hot tap's glass steams.
local juiceTap(id, name, juice, fruit, hot=false) =
  local stream = rt.picture('stream', 'restaurant/stream', at=[0, 100], components=[rt.animator([
    rt.state('0', 0.2, { '': { alpha: [0] } }),
    rt.state('1', 0.25, { '': { alpha: [1], scale: [[1, 0.2], [1, 1]] } }),
  ])]);
  local case = if hot then hotDispenser else dispenser;
  rt.furniture(id, rt.recolor('restaurant/dispenser', { '#ffa43c': juice, '#ffb95f': rt.mix(juice, c.white, 0.3) }),
               name=name, parts=[stream, rt.picture('badge', 'icon/' + fruit + '@34', at=[0, 158])])
  + rt.cases([
    rt.case(touched(case), sound='restaurant/pour', parameter=hex(juice)),
    rt.case(tap(case), sound='restaurant/pour', parameter=hex(juice)),
  ]);

// A glass: its liquid is tinted by what fills it, and emptied by whoever drinks it.
local glass(id, name) =
  rt.item(id, 'restaurant/glass', kind='drink', name=name,
          components=[rt.component('ColorContainer', { SPRenderer: '#liquid' })],
          parts=[rt.picture('liquid', 'restaurant/glass-liquid'), rt.picture('shine', 'restaurant/glass-front')])
  + rt.cases([rt.case(dragged(fillUnderDispenser)), rt.case(dragged(fillUnderHotDispenser)), rt.case(touched(pourTarget))]);

// A bottle that pours into a glass held under it.
local bottle(id, name, juice, fruit, kind=cold) =
  rt.item(id, rt.recolor('restaurant/juice-bottle', { '#ffa43c': juice }), kind='drink', name=name,
          parts=[rt.picture('label', 'icon/' + fruit + '@22', at=[0, 19])])
  + rt.cases([rt.case(dragged(pourBottle), sound='restaurant/glug', parameter=[hex(juice), kind])]);

// What the juice machine puts out: a glass of juice with a straw.
local juiceGlass(id, name, juice) =
  local picture = rt.svg(52, 92, [
    '<rect x="30" y="0" width="6" height="40" rx="3" transform="rotate(12 33 40)" fill="' + c.coral + '"/>',
    rt.use('restaurant/glass', 26, 92),
    rt.use(rt.recolor('restaurant/glass-liquid', { '#fffdf8': juice }), 26, 92),
    rt.use('restaurant/glass-front', 26, 92),
  ], pivot=[26, 92]);
  rt.item(id, picture, kind='drink', name=name);

// The freezer's lid. Its node stands on the lid, since a thing to be frozen glides to the node; its area reaches down
// over the whole chest, so that a thing let go anywhere on it freezes; it reaches up only a little, as the booth table
// stands behind. What is not frozen (the freezer holds a block already) stands on the lid: the line is measured from
// the area's bottom. Food and things go in; a chair, a pet, a monster or a person does not.
local freezerTop = rt.node('top', [
  rt.box([-100, -146, 100, 40]),
  rt.component('PlatformComponent', { isLine: true, linePos: 1.46, deTypes: [rt.kind.character, rt.kind.pet, rt.kind.furniture] }),
], at=[0, 150], layer='Platform');

// Soft puffs of smoke over the grill while something cooks on it.
local grillSmoke = rt.node('smoke', [rt.component('ParticleSystem', {
  sprites: [rt.sprite('fx/puff')],
  playOnEnable: false,
  startColor: '#ffffffb0',
  rate: 6,
  area: [1.6, 0.05],
  direction: 90,
  spread: 20,
  speed: [0.3, 0.5],
  lifetime: [1, 1.5],
  size: [0.22, 0.34],
  spin: [-25, 25],
  gravity: [0.05, 0.1],
  endSize: 2,
  fade: 0.6,
  inWorld: true,
})], at=[0, 170]);

// The juice machine's chewing: drops of juice spring from its mouth. Its ding: stars at the tray.
local drops = rt.skeleton(
  [rt.slot('drop' + i, rt.centered(rt.recolor('fx/dot', { '#fffdf8': [c.sun, c.coral, c.pink, c.leaf][i % 4] }))) for i in std.range(0, 5)],
  [rt.animation('chew', 1, {
    ['drop' + i]: {
      local angle = 30 + 24 * i,
      move: [[0, 0], [50 * std.cos(angle * 3.14159 / 180), 50 * std.sin(angle * 3.14159 / 180)], [70 * std.cos(angle * 3.14159 / 180), 30]],
      scale: [0.4, 1.1, 0.6],
      alpha: [1, 1, 0],
    }
    for i in std.range(0, 5)
  })],
);
local stars = rt.skeleton(
  [rt.slot('star' + i, rt.centered('fx/star'), at=[0, 30]) for i in std.range(0, 4)],
  [rt.animation('ding', 0.5, {
    ['star' + i]: { move: [[0, 0], [-50 + 25 * i, 30 + 10 * (i % 2)]], scale: [0.2, 0.8, 0], turn: [0, 90] }
    for i in std.range(0, 4)
  })],
);

// The juice machine is its body; its light is the "sprite" that blinks off while the juice comes out.
local juicer(id) = rt.unit(id, 'restaurant-juicer', children=[
  rt.picture('body', 'restaurant/juicer'),
  rt.picture('sprite', 'restaurant/juicer-light', at=[0, 170], key=true),
  rt.picture('mouth', 'restaurant/juicer-mouth-shut', at=[0, 92], key='EatSprite'),
  rt.node('chew', [drops], at=[0, 92], key='EatEffect', active=false),
  rt.node('ding', [stars], key='CreateEffect', active=false),
], touch=[-66, 12, 66, 212], size=10);

[
  // The juice taps stand on a bench of their own, with room at its ends for a bottle each.
  rt.furniture(12057, 'restaurant/drinks-bench', [
    rt.surface('left end', -238, -176, 48),
    rt.surface('right end', 176, 238, 48),
  ], name='restaurant-drinks-bench'),
  juiceTap(12040, 'orange-juice-tap', juiceColors.orange, 'tangerine'),
  juiceTap(12041, 'strawberry-milk-tap', juiceColors.strawberry, 'strawberry'),
  juiceTap(12042, 'hot-cocoa-tap', juiceColors.cocoa, 'hot-beverage', hot=true),

  glass(12043, 'restaurant-glass'),
  bottle(12044, 'orange-juice-bottle', juiceColors.orange, 'tangerine'),
  bottle(12045, 'milk-bottle', juiceColors.milk, 'glass-of-milk'),
  // Hot cocoa pours from the other side, and steams in the glass.
  rt.item(12046, 'restaurant/cocoa-pot', kind='drink', name='cocoa-pot')
  + rt.cases([rt.case(dragged(pourBottle), sound='restaurant/glug', parameter=[hex(juiceColors.cocoa), hot, leftwards])]),

  // Whatever is laid on the freezer turns to ice. A tap on it shivers.
  rt.furniture(12047, 'restaurant/freezer', [freezerTop], name='restaurant-freezer')
  + rt.cases([rt.case(touched(freezer)), rt.case(tap(soundOnce), sound='restaurant/freeze')]),
  rt.item(4068, 'icon/ice@76', name='ice-block'),

  // Food laid on the grill browns, under smoke, with a sizzle.
  rt.furniture(12048, 'restaurant/grill', [rt.surface('plate', -104, 104, 160)], name='restaurant-grill', parts=[grillSmoke],
               components=[rt.component('FunctionSprite', { AllChildGame: ['#smoke'] })])
  + rt.cases([rt.case(touched(grill), sound='restaurant/sizzle')]),

  // What is dropped into the bin goes down its opening and is gone.
  rt.furniture(12049, 'restaurant/bin', [rt.platform('opening', [-44, 40, 44, 132], {})], name='restaurant-bin',
               parts=[rt.node('mouth', [rt.component('DragPhysics')], at=[0, 60])])
  + rt.cases([rt.case(touched(bin), sound='restaurant/bin'), rt.case(tap(bin))]),

  // The oven: a tap on its door lets it down and shows the rack inside, where food can go in; the next tap shuts it
  // and the rack with what is on it is out of sight.
  rt.furniture(12058, 'restaurant/oven', [rt.surface('rack', -84, 84, 82)], name='restaurant-oven', touch=false,
               components=[rt.component('KaoxiangFunction', { Door: '#mask' })],
               front=rt.picture('door', 'restaurant/oven-door', at=[0, 38], components=[
                 rt.box([-98, 0, 98, 126]),
                 rt.animator([
                   rt.state('shut', 0, { '': { scale: [[1, 1]] } }),
                   rt.state('0', 0.35, { '': { scale: [[1, 1], [1, 0.2]] } }),
                   rt.state('1', 0.35, { '': { scale: [[1, 0.2], [1, 1]] } }),
                 ]),
               ]) { layer: 'Drag' }),

  juicer(12050) + rt.cases([rt.case(touched(eatingMachine), sound='restaurant/juicer')]),
  // The tray where the juice machine's drinks come out, and the mouths it makes.
  rt.furniture(3894, 'restaurant/juicer-tray', name='restaurant-juicer-tray', touch=false),
  rt.furniture(3895, 'restaurant/juicer-mouth-open', name='juicer-mouth-open', touch=false),
  rt.furniture(3896, 'restaurant/juicer-mouth-shut', name='juicer-mouth-shut', touch=false),
  rt.furniture(3898, 'restaurant/juicer-mouth-done', name='juicer-mouth-done', touch=false),

  juiceGlass(12051, 'orange-juice', juiceColors.orange),
  juiceGlass(12052, 'strawberry-juice', juiceColors.strawberry),
  juiceGlass(12053, 'grape-juice', juiceColors.grape),
  juiceGlass(12054, 'lemonade', juiceColors.lemon),
  juiceGlass(12055, 'watermelon-juice', juiceColors.watermelon),
  juiceGlass(12056, 'banana-milkshake', juiceColors.banana),
]
