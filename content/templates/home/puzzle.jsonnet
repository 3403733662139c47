// A wooden shape puzzle with its star piece, for the dentist's waiting corner: the star, brought over the board,
// jumps into its hole. Ids: 11190-11191.
local rt = import 'lib/rt.libsonnet';

// The foot of the star's hole, from the board's foot.
local hole = [28, 24];

[
  rt.furniture(11190, 'home/puzzle-board', [rt.surface('star hole', hole[0] - 40, hole[0] + 40, hole[1])],
               name='puzzle-board', parts=[rt.node('hole', at=hole)],
               components=[rt.component('FunctionSprite', { AllChildGame: ['#hole'] })]) + rt.cases([rt.case(4092)]),
  rt.item(11191, 'home/star-piece', name='star-piece') + rt.cases([rt.case(5092)]),
]
