// The home's pets (a cat, a puppy, a bunny and a budgie), the cat's fish and a basket. Ids 11290-11299.
// A pet blinks now and then; food held over it opens its mouth, and let go there it is eaten, with hearts and a
// happy sound. Laid in a bed it sleeps, eyes shut and z's drifting up, until it is picked up again. Carried, its legs
// dangle (pets are of the kind that the monsters' rig swings); tapped, it wiggles and answers in its own voice.
local rt = import 'lib/rt.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'home/pets/' + name;

// Three hearts float up from the mouth and fade, in one second, which is as long as the mouth shows them.
local hearts = rt.skeleton(
  [rt.slot('heart' + i, rt.centered('icon/red-heart@28')) for i in [0, 1, 2]],
  [rt.animation('float', 1, {
    ['heart' + i]: {
      times: [0, 0.15 + 0.1 * i, 1],
      move: [[0, 0], [(i - 1) * 14, 18 + 6 * i], [(i - 1) * 30, 62 + 12 * i]],
      scale: [0.3, 1, 0.8 - 0.1 * i],
      alpha: [0, 1, 0],
    }
    for i in [0, 1, 2]
  })],
  fields={ animation: 'float', loop: true },
);

// `p` places the face and the limbs, in pixels from the pet's foot: `eyes`, `mouth`, `legs` (the front legs' or
// wings' shoulders, left and right of the middle), `feet` (the hind legs' hips), and its touch area.
local pet(id, name, voice, p) =
  local mirrored(side) = if side < 0 then 1 else [-1, 1];
  local limb(side) =
    local left = side < 0;
    local prefix = if left then 'left' else 'right';
    [
      node(prefix + 'HandControl', at=[side * p.legs[0], p.legs[1]], key=true, children=[
        picture(prefix + 'Hand', art(p.leg), scale=mirrored(side), key=true),
        picture(prefix + 'CurveHand', art(p.leg), scale=mirrored(side), key=true, active=false),
        node(prefix + 'HandPalm', key=true),
      ]),
    ];
  local hind(side) =
    local prefix = if side < 0 then 'left' else 'right';
    node(prefix + 'FootControl', at=[side * p.feet[0], p.feet[1]], key=true, children=[
      picture(prefix + 'Foot', art(p.foot), scale=mirrored(side), key=true),
    ]);
  rt.unit(id, 'pet-' + name, kind='pet', touch=p.touch, movable=true, components=[
    component('PetHead', {
      eye: '#wiggle/eye', mouth: '#wiggle/mouth',
      eyes: [rt.sprite(art(name + '-eyes')), rt.sprite(art(name + '-eyes-shut'))],
      mouthes: [rt.sprite(art(name + '-mouth-open')), rt.sprite(art(name + '-mouth'))],
    }),
    component('PetMouth', { mouth: '#wiggle/mouthPoint', effct: '#hearts' }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('home/pets/' + voice), touchType: 'Up' }),
    component('BoSwing', { trans: '#wiggle', goTouch: '#drag', touchType: 'Up', arrRotateZ: [8, -7, 5, -3, 1, 0], speed: 90 }),
  ], children=[
    node('wiggle', children=[
      hind(-1),
      hind(1),
      picture('body', art(name), key=['body', 'sprite']),
      picture('eye', art(name + '-eyes'), at=p.eyes, key=true),
      picture('mouth', art(name + '-mouth'), at=p.mouth, key=true),
      node('mouthPoint', at=p.mouth),
    ] + limb(-1) + limb(1)),
    node('hearts', [hearts, component('AudioSource', { clip: rt.sound('home/pets/yum'), playOnCreate: true })],
         at=[p.mouth[0], p.mouth[1] + 20], active=false),
  ]);

local icon(id, name, size) = rt.item(id, 'icon/' + name + '@' + size, kind='food');

[
  pet(11290, 'cat', 'meow', { eyes: [0, 102], mouth: [0, 80], legs: [14, 36], feet: [28, 22], leg: 'cat-leg', foot: 'cat-foot', touch: [-50, 0, 50, 150] }),
  pet(11291, 'dog', 'woof', { eyes: [0, 110], mouth: [0, 84], legs: [15, 38], feet: [30, 24], leg: 'dog-leg', foot: 'dog-foot', touch: [-52, 0, 52, 156] }),
  pet(11292, 'rabbit', 'squeak', { eyes: [0, 104], mouth: [0, 80], legs: [13, 34], feet: [26, 20], leg: 'rabbit-leg', foot: 'rabbit-foot', touch: [-44, 0, 44, 190] }),
  pet(11293, 'budgie', 'tweet', { eyes: [0, 102], mouth: [0, 86], legs: [27, 80], feet: [8, 16], leg: 'budgie-wing', foot: 'budgie-foot', touch: [-40, 0, 40, 132] }),

  // What the cat likes best; the puppy has its bone, and the bunny and the budgie share the kitchen's carrot and
  // corn. Any pet eats any food, and so does anyone else.
  icon(11294, 'fish', 62),

  // A basket to sleep in, for pets only; the front of the basket is drawn over the sleeper.
  rt.furniture(11297, art('basket'), [rt.surface('cushion', -60, 60, 40, { types: [rt.kind.pet], defaultAll: false })],
               front=art('basket-front'), movable=true, name='pet-basket')
  + rt.cases([rt.case(372)]),
]
