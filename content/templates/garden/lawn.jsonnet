// On the lawn: an egg cup for the hen's egg, a camping table that stands up on its legs, and a deck chair that folds
// flat into a sun lounger and back. Ids: 15600-15604.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

// A sitter's hips rest on the chair's canvas, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
// The lounger's head end is raised at its right: a sleeper's head goes there, the foot its length to the left.
local adultLength = 250, childLength = 190, pillow = 12, lying = 30;
local lounger(name, left, right, height) =
  local foot(length) = std.max(right - pillow - length, left + pillow);
  rt.seat(name, left, right, height, adult=[foot(adultLength), height + lying], child=[foot(childLength), height + lying]);

// The table's top rises this far when its legs fold out under it.
local legsHeight = 66;

[
  // An egg let go over the cup sits in it, when the cup is empty: the cup has one place to stay at, in its bowl.
  rt.item(15600, 'garden/egg-cup', name='egg-cup', front='garden/egg-cup-front',
          surfaces=[rt.surface('cup', -18, 18, 36)], parts=[rt.node('in the bowl', at=[0, 36])],
          components=[rt.component('FunctionSprite', { AllChildGame: ['#in the bowl'] })])
  + rt.cases([rt.case(4104), rt.case(1098)]),

  // A tap stands the folded table up on its legs, so that things can go on it; another folds it flat again, once it
  // is cleared.
  rt.unit(15602, 'folding-table', [rt.component('UnitPlatformComponent')], [
    rt.picture('sprite', 'garden/folding-table-top', key=true),
    rt.node('slide', [rt.component('DragPhysics')], at=[0, legsHeight]),
    rt.node('Platform', children=[
      rt.picture('legs', 'garden/folding-table-legs', at=[0, -legsHeight]),
      rt.surface('top', -96, 96, 34),
    ], key=true, active=false),
  ], size=10, touch=[-106, -2, 106, 36]) + rt.cases([rt.case(1110)]),

  // A tap lays the empty deck chair flat as a sun lounger, and the empty lounger folds up into the chair again.
  rt.furniture(15603, 'garden/deck-chair', [seat('seat', -36, 50, 60)], name='deck-chair')
  + rt.cases([rt.case(373), rt.case(1102), rt.case(4100, parameter='15604&0'), rt.case(1001, sound='garden/deck-chair')]),
  rt.furniture(15604, 'garden/sun-lounger', [lounger('bed', -96, 48, 60)], name='sun-lounger')
  + rt.cases([rt.case(3109), rt.case(1102, parameter=15603), rt.case(1001, sound='garden/deck-chair')]),
]
