// The classroom's own furniture beyond the desks: the pegs for the pupils' bags and the cubbies under them, the
// bunting, the toy shelf, the reading corner's bench and the board of paintings above it, and the class hamster with
// its house; then what lies about the room to be picked up. Furniture stands with its origin at the middle of its
// foot; surfaces are measured from there.
// Ids: 22200-22299 furniture and the hamster, 22300-22399 loose things.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'school/' + name;

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
local sitOn = rt.cases([rt.case(373)]);
local sleepIn = rt.cases([rt.case(372)]);

// The pegs, from the board's pivot: a bag let go over one hangs with its top there. What hangs is kept on a line
// that takes nothing laid on it, so that the room remembers the bags hanging.
local pegs = [[-135, 8], [-45, 8], [45, 8], [135, 8]];
local coatHooks = rt.furniture(22200, art('coat-hooks'), [
  rt.platform('hung', [-184, -100, 184, 8], { defaultAll: false, isTopLine: true }),
], name='coat-hooks', parts=[
  node('peg' + i, at=pegs[i], key=true)
  for i in std.range(0, std.length(pegs) - 1)
], components=[
  component('FunctionSuspension', { mounts: ['#@peg' + i for i in std.range(0, std.length(pegs) - 1)], plat: '#Platform/hung' }),
]) + rt.cases([rt.case(48)]);

// The class hamster, built as the home's pets are: it blinks, opens its mouth to food held over it and eats what is
// let go there, with hearts; in its house it sleeps until it is picked up; tapped, it wiggles and squeaks.
local hamsterArt(name) = art('pet/hamster' + name);
local hearts = rt.skeleton(
  [rt.slot('heart' + i, rt.centered('icon/red-heart@24')) for i in [0, 1, 2]],
  [rt.animation('float', 1, {
    ['heart' + i]: {
      times: [0, 0.15 + 0.1 * i, 1],
      move: [[0, 0], [(i - 1) * 12, 16 + 6 * i], [(i - 1) * 26, 54 + 10 * i]],
      scale: [0.3, 1, 0.8 - 0.1 * i],
      alpha: [0, 1, 0],
    }
    for i in [0, 1, 2]
  })],
  fields={ animation: 'float', loop: true },
);
local hamsterFace = { eyes: [0, 64], mouth: [0, 50], legs: [20, 34], feet: [30, 12] };
local hamster =
  local paw(prefix, side) = node(prefix + 'HandControl', at=[side * hamsterFace.legs[0], hamsterFace.legs[1]], key=true, children=[
    picture(prefix + 'Hand', hamsterArt('-paw'), scale=if side < 0 then 1 else [-1, 1], key=true),
    picture(prefix + 'CurveHand', hamsterArt('-paw'), scale=if side < 0 then 1 else [-1, 1], key=true, active=false),
    node(prefix + 'HandPalm', key=true),
  ]);
  local foot(prefix, side) = node(prefix + 'FootControl', at=[side * hamsterFace.feet[0], hamsterFace.feet[1]], key=true, children=[
    picture(prefix + 'Foot', hamsterArt('-foot'), scale=if side < 0 then 1 else [-1, 1], key=true),
  ]);
  rt.unit(22210, 'class-hamster', kind='pet', touch=[-58, 0, 58, 104], movable=true, components=[
    component('PetHead', {
      eye: '#wiggle/eye', mouth: '#wiggle/mouth',
      eyes: [rt.sprite(hamsterArt('-eyes')), rt.sprite(hamsterArt('-eyes-shut'))],
      mouthes: [rt.sprite(hamsterArt('-mouth-open')), rt.sprite(hamsterArt('-mouth'))],
    }),
    component('PetMouth', { mouth: '#wiggle/mouthPoint', effct: '#hearts' }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('school/hamster'), touchType: 'Up' }),
    component('BoSwing', { trans: '#wiggle', goTouch: '#drag', touchType: 'Up', arrRotateZ: [10, -8, 6, -3, 1, 0], speed: 110 }),
  ], children=[
    node('wiggle', children=[
      foot('left', -1),
      foot('right', 1),
      picture('body', hamsterArt(''), key=['body', 'sprite']),
      picture('eye', hamsterArt('-eyes'), at=hamsterFace.eyes, key=true),
      picture('mouth', hamsterArt('-mouth'), at=hamsterFace.mouth, key=true),
      node('mouthPoint', at=hamsterFace.mouth),
      paw('left', -1),
      paw('right', 1),
    ]),
    node('hearts', [hearts, component('AudioSource', { clip: rt.sound('home/pets/yum'), playOnCreate: true })],
         at=[hamsterFace.mouth[0], hamsterFace.mouth[1] + 20], active=false),
  ]);

// A bag like the red one (22117), in other colours: it hangs on the pegs as that one does.
local bag(id, color, shades) = rt.item(id, rt.recolor('icon/backpack@76', { '#f8312f': shades[0], '#ca0b4a': shades[1] }),
                                       name='school-backpack-' + color) + rt.cases([rt.case(59)]);
local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, name='school-' + name, kind=kind);

[
  coatHooks,
  rt.furniture(22201, art('cubbies'), [
    rt.surface('top', -160, 160, 176),
    rt.surface('shelf', -150, 150, 80),
  ], name='cubbies'),
  rt.furniture(22202, art('toy-shelf'), [
    rt.surface('top', -130, 130, 206),
    rt.surface('shelf 2', -112, 112, 110),
    rt.surface('shelf 1', -112, 112, 22),
  ], name='school-toy-shelf'),
  rt.furniture(22203, art('reading-bench'), [seat('seat left', -150, 0, 76), seat('seat right', 0, 150, 76)],
               name='reading-bench') + sitOn,
  rt.furniture(22204, art('bunting'), touch=false, name='bunting'),
  rt.furniture(22205, art('art-wall'), touch=false, name='art-wall'),
  rt.furniture(22207, art('counting-poster'), touch=false, name='counting-poster'),
  rt.furniture(22206, art('hamster-house'), [rt.surface('nest', -92, 92, 31, { types: [rt.kind.pet], defaultAll: false })],
               movable=true, name='hamster-house') + sleepIn,
  hamster,

  // Lunch from the cubbies and the desks.
  icon(22300, 'bento-box', 64, 'food'),
  icon(22301, 'green-apple', 58, 'food'),
  icon(22302, 'tangerine', 58, 'food'),
  icon(22303, 'pear', 60, 'food'),
  icon(22304, 'sandwich', 64, 'food'),

  // Books and paper.
  icon(22310, 'ledger', 62),
  icon(22311, 'spiral-notepad', 62),
  icon(22312, 'green-book', 62),
  icon(22313, 'closed-book', 60),
  icon(22314, 'clipboard', 66),
  icon(22315, 'bookmark-tabs', 60),
  icon(22316, 'tear-off-calendar', 62),
  icon(22317, 'pen', 60),

  // Toys from the toy shelf.
  // Tapped, the toy dinosaur rocks on its feet and roars, softly.
  rt.item(22320, 'icon/t-rex@74', name='school-t-rex', components=[
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [-10, 8, -5, 3, 0], speed: 90 }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('school/t-rex'), touchType: 'Up' }),
  ]),
  icon(22321, 'softball', 56),
  icon(22322, 'yo-yo', 58),
  icon(22323, 'sports-medal', 62),
  icon(22324, 'seedling', 58),

  // More bags for the pegs, in the pupils' own colours.
  bag(22340, 'blue', ['#4a9ff0', '#2f6fc0']),
  bag(22341, 'green', ['#5cc25a', '#3a8f46']),
  bag(22342, 'purple', ['#9a7be0', '#6f52b8']),

  // Rung, the teacher's hand bell swings and rings.
  rt.item(22330, 'icon/bell@64', name='school-hand-bell', components=[
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [22, -18, 12, -7, 3, 0], speed: 160 }),
    component('AudioSource'),
    component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('school/bell'), touchType: 'Up' }),
  ]),
]
