// The shop's machines and what they give out: the cash machine and its money, the take-a-number stand and its
// tickets, the shop window's shutter, the rack that bags hang on, and the boxes that the wrapping table wraps things
// in. Ids: 13012-13019 and 13200-13209, and the fixed ones that the game's rules name.
local rt = import 'lib/rt.libsonnet';
local c = rt.color;

// Seven-segment digits, as the take-a-number stand shows them.
local segments = {
  a: [3, 0, 14, 4], b: [16, 3, 4, 11], c: [16, 16, 4, 11], d: [3, 26, 14, 4],
  e: [0, 16, 4, 11], f: [0, 3, 4, 11], g: [3, 13, 14, 4],
};
local lit = ['abcdef', 'bc', 'abdeg', 'abcdg', 'bcfg', 'acdfg', 'acdefg', 'abc', 'abcdefg', 'abcdfg'];
local digit(n) = rt.svg(20, 30, [
  local r = segments[s];
  '<rect x="' + r[0] + '" y="' + r[1] + '" width="' + r[2] + '" height="' + r[3] + '" rx="2" fill="'
  + (if std.length(std.findSubstr(s, lit[n])) > 0 then c.sun else rt.mix(c.ink, c.white, 0.22)) + '"/>'
  for s in std.objectFields(segments)
]);

// The cash machine's screen: how many notes are still inside it.
local notesLeft(n) = rt.svg(100, 68, [
  '<rect width="100" height="68" rx="10" fill="' + rt.mix(c.teal, c.ink, 0.55) + '"/>',
  [
    '<g transform="translate(' + (14 + (i % 3) * 25) + ' ' + (38 - std.floor(i / 3) * 22) + ')">'
    + '<rect width="22" height="16" rx="3" fill="' + c.leaf + '"/>'
    + '<circle cx="11" cy="8" r="4" fill="' + rt.mix(c.leaf, c.white, 0.5) + '"/></g>'
    for i in std.range(0, n - 1)
  ],
  if n == 0 then '<path d="M38 22l24 24M62 22l-24 24" stroke="' + c.coral + '" stroke-width="7" stroke-linecap="round"/>' else '',
]);

// The gift boxes of any colour, their bodies in five of the palette's colours.
local boxIn(color, ribbon) = rt.recolor('shop/gift-box', {
  '#ff7a6b': color,
  '#d96a62': rt.shade(color),
  '#ff9c90': rt.mix(color, c.white, 0.2),
  '#ffb2a8': rt.mix(color, c.white, 0.45),
  '#ffc94d': ribbon,
  '#e6b445': rt.shade(ribbon),
});

local cashMachine = rt.furniture(13012, 'shop/cash-machine', name='cash-machine', parts=[
  rt.picture('screen', notesLeft(6), at=[0, 220], key='state'),
  rt.picture('slot', 'shop/cash-slot-on', at=[0, 83], key='background'),
  // Two coins jump out of the slot with each note.
  rt.node('ka-ching', [rt.skeleton(
    [rt.slot('coin-1', rt.centered('icon/coin@30')), rt.slot('coin-2', rt.centered('icon/coin@26'))],
    [rt.animation('give', 0.6, {
      'coin-1': { move: [[0, 0], [-30, 60], [-44, 40]], alpha: [1, 1, 0] },
      'coin-2': { move: [[0, 0], [30, 70], [40, 46]], alpha: [1, 1, 0] },
    })],
  )], at=[0, 90]),
], components=[rt.component('FunctionSprite', {
  AllState: [rt.sprite(notesLeft(n)) for n in [5, 4, 3, 2, 1, 0, 0]],
  AllBackground: [rt.sprite('shop/cash-slot-on'), rt.sprite('shop/cash-slot-empty')],
  AllClip: [rt.sound('shop/cash-out'), rt.sound('shop/cash-empty')],
})]) + rt.cases([rt.case(1006)]);

// The cash machine's slot for money that goes back in, in front of the machine's lower panel. A note let go on it
// slides in for a moment, the machine named in its next case counts it back in, and it says thank you.
// Its state pictures are its own, so that what makes other things show another picture when held over them (the fish
// food) leaves it as it is.
local cashDeposit = rt.furniture(13015, 'shop/cash-deposit', name='cash-deposit', touch=[-50, 0, 50, 64], components=[
                      rt.component('FunctionSprite', { AllState: [rt.sprite('shop/cash-deposit'), rt.sprite('shop/cash-deposit')] }),
                    ])
                    + rt.cases([
                      rt.case(4094, parameter=13014),
                      rt.case(3096, parameter=[0, 13012]),
                      rt.case(3003, sound='shop/cash-in'),
                    ]);

local ticketMachine = rt.item(2277, 'shop/ticket-machine', name='ticket-machine', parts=[
  rt.picture('tens', digit(5), at=[-12, 161], key=true),
  rt.picture('units', digit(0), at=[12, 161], key=true),
], components=[rt.component('NumberTakingFunction', {
  AllSp: [rt.sprite(digit(n)) for n in std.range(0, 9)],
  Pai: ['#tens', '#units'],
  Now: 50,
})]);

// The shutter hangs from its box above the shop window, whose sill it carries; it stands rolled up.
local rolledUp = 0.04;
local shutter = rt.furniture(3311, 'shop/shutter-slats', name='shop-shutter',
                             surfaces=[rt.surface('window sill', -290, 290, -200)],
                             touch=[-290, 0, 290, 52], front='shop/shutter-box', components=[
  rt.animator([
    rt.state('rolled up', 0, { sprite: { scale: [[1, rolledUp]] } }),
    rt.state('0', 0.9, { sprite: { scale: [[1, rolledUp], [1, 1]] } }),
    rt.state('1', 0.9, { sprite: { scale: [[1, 1], [1, rolledUp]] } }),
  ]),
  rt.component('RollingFuncion', { PlayAni: '#', drag: '#drag' }),
]);

// What hangs on the rack hangs with its top at a hook. It hangs below a surface that takes nothing that is let go on
// it, so that the room's save keeps it on the rack.
local hooks = [-83, -27, 29, 85];
local bagRack = rt.furniture(13013, 'shop/bag-rack', name='bag-rack', parts=[
  rt.node('hook-' + i, at=[hooks[i], 172]) for i in std.range(0, std.length(hooks) - 1)
], surfaces=[rt.platform('hung', [-120, 80, 120, 182], { defaultAll: false, isTopLine: true })], components=[rt.component('FunctionSuspension', {
  mounts: ['#hook-' + i for i in std.range(0, std.length(hooks) - 1)],
  plat: '#Platform/hung',
})]) + rt.cases([rt.case(4008)]);

local hangs = rt.cases([rt.case(5009)]);

[
  cashMachine,
  rt.item(1217, 'icon/dollar-banknote@56', name='banknote') + rt.cases([rt.case(597)]),
  cashDeposit,
  // The slot as it takes a note back.
  rt.item(13014, 'shop/cash-deposit-thanks', name='cash-deposit-thanks'),

  ticketMachine,
  rt.item(2278, 'icon/admission-tickets@56', name='ticket'),

  shutter,

  bagRack,
  rt.item(13160, name='hanging-handbag', picture='icon/handbag@58') + hangs,
  rt.item(13161, name='hanging-purse', picture='icon/purse@54') + hangs,
  rt.item(13162, name='hanging-clutch-bag', picture='icon/clutch-bag@56') + hangs,
  rt.item(13163, name='hanging-womans-hat', picture='icon/womans-hat@60') + hangs,

  rt.item(3272, boxIn(c.coral, c.sun), name='gift-box-coral'),
  rt.item(3274, boxIn(c.teal, c.sun), name='gift-box-teal'),
  rt.item(3276, boxIn(c.grape, c.pink), name='gift-box-grape'),
  rt.item(3278, boxIn(c.sky, c.white), name='gift-box-sky'),
  rt.item(3280, boxIn(c.leaf, c.coral), name='gift-box-leaf'),
  // Boxes of a thing's own: the crown comes in its bag, and the keyboard is wrapped in gold.
  rt.item(13200, 'shop/gift-bag', name='gift-bag'),
  rt.item(13201, boxIn(c.sun, c.coral), name='gift-box-gold'),
]
