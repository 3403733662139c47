// The laboratory's stools, cases and shelves, its growing table and its skeleton, telescope and planets' mobile.
// Furniture stands with its origin at the middle of its foot; surfaces are measured from there.
// Ids: 18200-18299.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local component = rt.component, picture = rt.picture;
local art(name) = 'laboratory/' + name;

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
// Sitting down on it: its furniture case, of a kind that no touch plays.
local sitOn = rt.cases([rt.case(373)]);

// Shelves take things, not people or pets.
local things = { deTypes: [rt.kind.character, rt.kind.pet] };
local shelf(name, left, right, height) = rt.surface(name, left, right, height, things);

// What grows in the growing table's soil: the seedlings and the small potted plants of the whole game.
local plants = [12141, 18370, 10215, 15106, 10212, 10213, 10214, 10216];

// One sound a touch, from the unit's own source.
local tapSound(name) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound(name), touchType: 'Up' }),
];

[
  rt.furniture(18200, art('stool'), [seat('seat', -40, 40, 118)], movable=true, name='lab-stool') + sitOn,

  rt.furniture(18201, art('specimen-case'), [
    shelf('top', -150, 150, 206),
    shelf('middle', -130, 130, 106),
    shelf('low', -130, 130, 30),
  ], name='specimen-case'),

  rt.furniture(18202, art('space-shelf'), [
    shelf('top', -118, 118, 336),
    shelf('high', -98, 98, 236),
    shelf('middle', -98, 98, 132),
    shelf('low', -98, 98, 30),
  ], name='space-shelf'),

  // A tap lights the lamp over the seedlings, and its warm light falls on them; the next puts it out.
  rt.furniture(18203, art('grow-bench'), [rt.surface('trough', -138, 138, 104, { idArr: plants, defaultAll: false })],
               name='grow-bench', components=[
    component('BoSpriteColor', {
      goTouch: '#drag',
      spr: ['#glow', '#tube'],
      openColor: [1, 1, 1, 1],
      closeColor: [1, 1, 1, 0],
    }),
  ] + tapSound('home/toys/lamp-click'), parts=[
    picture('glow', art('grow-glow'), at=[0, 220]) { layer: 'Glow' },
    picture('tube', art('grow-light'), at=[0, 228]) { layer: 'Glow' },
  ]),

  // Touched, the bones swing on their stand and rattle.
  rt.furniture(18204, art('skeleton-stand'), name='skeleton-model', touch=[-56, 0, 56, 250], components=[
    component('BoSwing', { trans: '#bones', goTouch: '#drag', touchType: 'Up', arrRotateZ: [10, -8, 6, -4, 2, 0], speed: 70 }),
  ] + tapSound('laboratory/bones'), parts=[picture('bones', art('skeleton-bones'), at=[0, 246], key=true)]),

  // Touched, its tube tips up and settles back, with the ticks of its hinge.
  rt.furniture(18205, art('telescope-stand'), name='lab-telescope', movable=true, touch=[-70, 0, 120, 215], components=[
    component('BoSwing', { trans: '#tube', goTouch: '#drag', touchType: 'Up', arrRotateZ: [14, -4, 6, 0], speed: 60 }),
  ] + tapSound('laboratory/telescope'), parts=[picture('tube', art('telescope-tube'), at=[0, 150], key=true)]),

  // Hung from the ceiling: a touch sets the planets swinging round the sun, and they chime.
  rt.furniture(18206, art('mobile'), name='planets-mobile', components=[
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [6, -5, 4, -3, 1.5, 0], speed: 24 }),
  ] + tapSound('laboratory/mobile')),

  rt.furniture(18207, art('board'), name='lab-board', touch=false),
  rt.furniture(18208, art('poster-moon')),
  rt.furniture(18209, art('curtains'), name='lab-curtains', touch=false),

  // Wheeled up to wherever an experiment needs its tools.
  rt.furniture(18210, art('trolley'), [shelf('top', -104, 104, 176), shelf('low', -100, 100, 80)], name='lab-trolley',
               movable=true),
]
