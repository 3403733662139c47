// What several rooms share: the sky behind their windows, shelves, lamps and plants, dishes and cushions, and the
// loose things that every house has.
// Ids: 10000-10099 fittings, 10100-10199 dishes and cushions, 10200-10399 loose things.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);
local touchSound(name) = [
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound(name), touchType: 'Up' }),
];
local plate(id, picture) = rt.item(id, picture, surfaces=[rt.surface('top', -40, 40, 14)]);
// A lamp under the ceiling, whose bulb shines by itself, so that it is lit after dark.
local pendant(id, look) = rt.furniture(id, look, parts=[
  rt.node('bulb', at=[0, 12], key=true),
  rt.picture('lit', 'room/pendant-bulb-lit', at=[0, 7]) { layer: 'Glow' },
]);

[
  rt.sky(10000, 'room-sky', ['room/sky', 'room/sky', 'room/sky', 'room/sky']),
  rt.furniture(10001, 'room/shelf-short', [rt.surface('top', -107, 107, 42)]),
  rt.furniture(10002, 'room/shelf-long', [rt.surface('top', -182, 182, 42)]),
  rt.furniture(10003, 'room/clock'),
  // Where a light will shine from.
  pendant(10004, 'room/pendant-teal'),
  pendant(10005, 'room/pendant-yellow'),
  rt.furniture(10006, 'room/plant-hanging'),
  // Its face smiles, so a touch makes it sway and rustle.
  rt.furniture(10007, 'room/plant-tall', movable=true, components=[
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [6, -5, 3, -1.5, 0], speed: 40 }),
  ] + touchSound('common/plant-sway')),

  plate(10100, 'room/plate-blue'),
  plate(10101, 'room/plate-yellow'),
  plate(10102, 'room/plate-pink'),
  rt.item(10103, 'room/tray', surfaces=[rt.surface('top', -76, 76, 17)]),
  rt.item(10104, 'room/basket', surfaces=[rt.surface('inside', -46, 46, 52)]),
  // Drawn empty, but they hold a drink as far as the game is concerned.
  rt.item(10105, 'room/mug-coral', kind='drink'),
  rt.item(10106, 'room/mug-teal', kind='drink'),
  rt.item(10107, 'room/mug-grape', kind='drink'),
  rt.item(10108, 'room/mug-yellow', kind='drink'),
  rt.item(10109, 'room/cup-blue', kind='drink'),
  rt.item(10110, 'room/cup-pink', kind='drink'),
  rt.item(10111, 'room/cup-green', kind='drink'),
  // The star cushion has a face: a touch makes it wobble and squeak.
  rt.item(10112, 'room/cushion-star', components=[
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [12, -10, 6, -3, 0], speed: 100 }),
  ] + touchSound('common/cushion-squeeze')),
  rt.item(10113, 'room/cushion-yellow'),
  rt.item(10114, 'room/cushion-pink'),

  icon(10200, 'red-apple', 60, 'food'),
  icon(10201, 'bread', 64, 'food'),
  icon(10202, 'honey-pot', 62, 'food'),
  icon(10203, 'canned-food', 62, 'food'),
  icon(10204, 'pot-of-food', 74, 'food'),
  icon(10205, 'beverage-box', 62, 'drink'),
  icon(10206, 'glass-of-milk', 62, 'drink'),
  icon(10207, 'teapot', 66, 'drink'),
  icon(10208, 'jar', 62),
  icon(10209, 'sponge', 60),
  icon(10210, 'bucket', 76),
  // Hugged, the teddy bear rocks on its bottom and its squeaker sighs.
  rt.item(10211, 'icon/teddy-bear@76', components=[
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [9, -7, 4, -2, 0], speed: 70 }),
  ] + touchSound('common/teddy-hug')),
  icon(10212, 'potted-plant', 66),
  icon(10213, 'cactus', 64),
  icon(10214, 'tulip', 62),
  icon(10215, 'sunflower', 66),
  icon(10216, 'herb', 60),
]
