// A display head to try hats on, and the salon's top hat: dropped onto the head, a hat sits on its crown. The top hat
// is worn like every other hat, on a character's head, and hangs on the hat rack's pegs; the hats that characters
// wear sit on the display head too (salon.jsonnet).
// Ids: 14220-14229.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

local hat(id, name, size) = rt.item(id, 'icon/' + name + '@' + size, name='salon-' + name, kind=cast.kind.headgear)
                            + rt.cases([rt.case(5015), rt.case(59)]);

[
  rt.furniture(14220, 'salon/hat-head', name='hat-head', movable=true, parts=[rt.node('crown', at=[0, 236])],
               components=[rt.component('FunctionSprite', { HeadPosition: '#crown' })])
  + rt.cases([rt.case(4014)]),
  hat(14221, 'top-hat', 92),
]
