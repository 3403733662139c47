// The dressing room at the theatre's end: the costume rail, a tall mirror, the dressing table with its mirror of
// bulbs and its stool, the shelf of hats and masks, and the chest of props; and the props themselves. The clowns'
// odds and ends are here too. Ids 19700-19759.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local component = rt.component;

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind, name='theatre-' + name);
local noFood = [rt.kind.food, rt.kind.drink];
local noOne = [rt.kind.character, rt.kind.pet];

// A tap on the table switches the bulbs round its mirror on or off, with a click; they are on when the room opens.
// The clowns' marquee on their wall does the same.
local glow = rt.picture('light', 'theatre/mirror-glow', at=[0, 140]) { layer: 'Glow' };
local click = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('theatre/light-button'), touchType: 'Up' }),
];

[
  rt.furniture(19700, 'theatre/costume-rail', name='costume-rail', touch=false, surfaces=[
    rt.rail('rail', -158, 158, 318, { types: [rt.kind.hangingGarment], defaultAll: false }),
  ]),
  rt.furniture(19701, 'theatre/stand-mirror', name='stand-mirror', touch=false),
  rt.furniture(19702, 'theatre/dressing-table', name='dressing-table',
    surfaces=[rt.surface('top', -140, 140, 150, { deTypes: noOne + [rt.kind.hangingGarment] })],
    parts=[rt.picture('mirror', 'theatre/dressing-mirror', at=[0, 150]), glow],
    components=[component('FunctionSprite', { AllChildGame: ['#light'] })] + click,
    touch=[-150, 0, 150, 150]) + rt.cases([rt.case(1055, parameter=1)]),
  rt.furniture(19703, 'theatre/stool', [rt.seat('seat', -54, 54, 100,
      adult=[0, 100 - cast.seatDrop.adult], child=[0, 100 - cast.seatDrop.child])], name='dressing-stool', movable=true)
  + rt.cases([rt.case(373)]),
  rt.furniture(19704, 'theatre/prop-chest', name='prop-chest', front='theatre/prop-chest-front',
    surfaces=[rt.surface('inside', -118, 118, 110, { deTypes: noOne + noFood })], touch=false),
  rt.furniture(19705, 'theatre/hat-shelf', name='hat-shelf', touch=false,
    surfaces=[rt.surface('shelf', -246, 246, 60, { deTypes: noOne + noFood + [rt.kind.hangingGarment] })]),

  rt.furniture(19706, 'theatre/star-sign', name='star-sign',
    parts=[rt.picture('light', 'theatre/star-sign-glow') { layer: 'Glow' }],
    components=[component('FunctionSprite', { AllChildGame: ['#light'] })] + click) + rt.cases([rt.case(1055, parameter=1)]),

  // Props for the plays.
  icon(19720, 'performing-arts', 76),
  icon(19722, 'folding-hand-fan', 70),
  icon(19723, 'ribbon', 62),
  icon(19724, 'lipstick', 60),
  icon(19729, 'ballet-shoes', 68),

  // The clowns' odds and ends. The popper bursts into sparkles three times; the board claps shut.
  rt.item(19750, 'icon/party-popper@64', name='theatre-party-popper', parts=[rt.node('mouth', at=[18, 58])], components=[
    component('BoEffectByCount', { goTouch: '#drag', effectName: rt.effectId(1002), effectPosTarget: '#mouth', maxCount: 3 }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('theatre/party-popper'), touchType: 'Up' }),
  ]),
  rt.item(19751, 'icon/clapper-board@66', name='theatre-clapper-board') + rt.cases([rt.case(1007, sound='theatre/clapper')]),
  icon(19752, 'confetti-ball', 64),
  icon(19753, 'yo-yo', 60),
]
