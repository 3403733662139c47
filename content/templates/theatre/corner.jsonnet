// Where the clowns' corner keeps its things: the toy box by the stage with the clowns' toys, the singer's microphone
// stand and the music stand in front of the light desk, and the band's riser for the drums and the small instruments
// before their bench; and, in the dressing room, the stand on which a mask waits. Ids 19760-19779.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

local noOne = [rt.kind.character, rt.kind.pet];
local noFood = [rt.kind.food, rt.kind.drink];

[
  // What lies in the box sinks into it, below its rim, so that the toys peek out over the front.
  rt.furniture(19760, 'theatre/toy-box', name='clown-toy-box', front='theatre/toy-box-front', touch=false,
    surfaces=[rt.surface('inside', -136, 136, 88, { deTypes: noOne + noFood + [rt.kind.hangingGarment] })]),
  // The stand's cup holds the microphone and nothing else.
  rt.furniture(19761, 'theatre/mic-stand', name='mic-stand', touch=false,
    surfaces=[rt.surface('cup', -40, 40, 146, { defaultAll: false, idArr: [rt.id('theatre-microphone')] })]),
  rt.furniture(19762, 'theatre/music-stand', name='music-stand', touch=false,
    surfaces=[rt.surface('ledge', -60, 60, 112, { deTypes: noOne + noFood + [rt.kind.hangingGarment] })]),
  rt.furniture(19763, 'theatre/band-riser', name='band-riser', touch=false,
    surfaces=[rt.surface('top', -182, 182, 56, { deTypes: noOne + noFood + [rt.kind.hangingGarment] })]),
  // A mask sits on its knob by the chin; the stand takes masks and nothing else.
  rt.furniture(19764, 'theatre/mask-stand', name='mask-stand', touch=false,
    surfaces=[rt.surface('knob', -90, 90, 116, { defaultAll: false, types: [cast.kind.faceMask] })]),
]
