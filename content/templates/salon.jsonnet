// The salon: waiting room 0-1000, hairdressing -2600, colour bar -3250, boutique -4000. Its furniture stands with
// its origin at the middle of its foot; surfaces are measured from there.
// Ids: 14000-14099 walls and furniture (loose things are in salon/things.jsonnet, the dyes in salon/dyes.jsonnet).
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
// Sitting down on it: its furniture case, of a kind that no touch plays.
local sitOn = rt.cases([rt.case(373)]);

// The windows' sills are painted on the walls.
local sills = [
  rt.surface('window sill', 340, 680, 460),
  rt.surface('boutique sill', 3280, 3540, 460),
];

// Coats, hats and bags hang there; food does not.
local hooks = { deTypes: [rt.kind.food, rt.kind.drink] };

// The pegs of the hat rack, from its pivot: what hangs there has its top at the peg.
local pegs = [[-120, 8], [-40, 8], [40, 8], [120, 8]];
// What hangs there is kept on a surface that nothing is laid on, so that the room remembers it hanging; it reaches
// past the rack's ends, since a wide brim on an end peg does.
local hatRack = rt.furniture(14020, 'salon/hat-rack', [rt.platform('hung', [-200, -100, 200, 20], { defaultAll: false })], parts=[
  rt.node('peg' + i, at=pegs[i], key=true)
  for i in std.range(0, std.length(pegs) - 1)
], components=[
  rt.component('FunctionSuspension', { mounts: ['#@peg' + i for i in std.range(0, std.length(pegs) - 1)], plat: '#Platform/hung' }),
]) + rt.cases([rt.case(48)]);

// A clothes hanger on a stand: one garment hangs from its top; anything else put there falls to the floor.
local clothesHanger = rt.furniture(14021, 'salon/clothes-hanger', [
  rt.rail('hook', -54, 54, 248, { types: [rt.kind.hangingGarment], defaultAll: false, defaulCount: 1 }),
], movable=true, parts=[rt.node('hook point', at=[0, 256], key='hookPoint')], components=[
  rt.component('FunctionSprite', { AllChildGame: ['#@hookPoint'] }),
]) + rt.cases([rt.case(468)]);

// Every hat hangs on the rack's pegs, wherever it comes from, and sits on the display head's crown.
local hangingHats = [rt.casesOf(104000 + i, [rt.case(5015), rt.case(59)]) for i in std.range(0, 11)];

[
  rt.background(14000, 'salon-walls', rt.pieces('salon/walls'), sunHeight=590, surfaces=sills),
  rt.sky(14001, 'salon-sky', ['salon/sky', 'salon/sky', 'salon/sky', 'salon/sky']),

  // On the walls. The curtains take no touch, so that the sill and the sun or moon behind them can be reached.
  rt.furniture(14002, 'salon/door', name='salon-door'),
  rt.furniture(14003, 'salon/curtains', touch=false, name='salon-curtains'),
  // Its bulbs shine by themselves, so that they are lit after dark.
  rt.furniture(14004, 'salon/mirror', name='salon-mirror', parts=[rt.picture('bulbs', 'salon/mirror-bulbs') { layer: 'Glow' }]),
  rt.furniture(14005, 'salon/poster-braids'),
  rt.furniture(14006, 'salon/poster-curls'),

  // Against the back wall.
  rt.furniture(14007, 'salon/sofa', [seat('seat left', -118, -2, 84), seat('seat right', 2, 118, 84)], name='salon-sofa') + sitOn,
  rt.furniture(14008, 'salon/reception-desk', [rt.surface('top', -136, 136, 166)]),
  rt.furniture(14009, 'salon/styling-chair', [seat('seat', -54, 54, 100)]) + sitOn,
  rt.furniture(14010, 'salon/wash-basin', [rt.surface('top', -98, 98, 162)]),
  rt.furniture(14011, 'salon/colour-counter', [rt.surface('top', -282, 282, 160)]),
  rt.furniture(14012, 'salon/vanity', [rt.surface('top', -120, 120, 134)]),
  rt.furniture(14013, 'salon/shoe-shelf', [
    rt.surface('top', -94, 94, 264),
    rt.surface('shelf 3', -76, 76, 184),
    rt.surface('shelf 2', -76, 76, 104),
    rt.surface('shelf 1', -76, 76, 24),
  ]),

  // In the room, to be moved about. The washing chair leans back to its right.
  rt.furniture(14014, 'salon/coat-stand', [rt.rail('hooks', -46, 46, 250, hooks)], movable=true),
  rt.furniture(14015, 'salon/trolley', [rt.surface('top', -80, 80, 150)], movable=true, name='salon-trolley'),
  rt.furniture(14016, 'salon/wash-chair', [seat('seat', -70, 54, 98)], movable=true) + sitOn,
  rt.furniture(14017, 'salon/magazine-table', [rt.surface('top', -78, 78, 82)], movable=true),
  rt.furniture(14018, 'salon/pouf', [seat('seat', -46, 46, 64)], movable=true) + sitOn,
  rt.furniture(14019, 'salon/display-table', [rt.surface('top', -112, 112, 92)], movable=true),
  hatRack,
  // Three pairs of glasses sit on its noses; a fourth let go there stays where it lands. Food and drink find no place.
  rt.furniture(14022, 'salon/glasses-stand', [rt.surface('noses', -104, 104, 100, hooks)],
    movable=true, name='glasses-stand',
    parts=[rt.node('nose' + i, at=[-72 + 72 * i, 100], key=true) for i in [0, 1, 2]],
    components=[rt.component('FunctionSprite', { AllChildGame: ['#@nose' + i for i in [0, 1, 2]] })])
  + rt.cases([rt.case(4098)]),
  clothesHanger,
] + hangingHats
