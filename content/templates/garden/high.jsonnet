// Up above the fence: a tall pear tree behind the vegetable beds, a string of flags from the bird house to the lamp,
// swallows over the bench and a kite tied to the tent's peak.
// Ids: 15700-15703.
local rt = import 'lib/rt.libsonnet';

local art(name) = 'garden/high/' + name;

// Fruit, nests and birds go up a tree; nobody climbs it, and nor do the animals that keep to the ground (the hen,
// the rabbit, the hedgehog, the frog, the turtle).
local branch = { deTypes: [rt.kind.character, rt.kind.pet], deIdArr: [15137, 15121, 15120, 15116, 15117] };

[
  rt.furniture(15700, art('pear-tree'), [
    rt.surface('top branch', -60, 60, 414, branch),
    rt.surface('right branch', 92, 160, 314, branch),
    rt.surface('left branch', -160, -92, 284, branch),
  ], name='pear-tree', touch=false),
  rt.furniture(15701, art('bunting'), name='garden-bunting', touch=false),
  rt.furniture(15702, art('swallows'), name='swallows', touch=false),
  // Tapped, the kite tugs at its string and sways about the knot on the tent.
  rt.furniture(15703, art('kite'), name='kite-on-a-string', touch=[-470, 150, -300, 334], components=[
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [5, -4, 3, -2, 1, 0], speed: 20 }),
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('garden/kite'), touchType: 'Up' }),
  ]),
]
