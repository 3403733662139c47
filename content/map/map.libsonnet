// The kinds of things that stand on the main map, and the names that the sections place them by.
//
// Ids: 60000-60999 (houses 60001-60012, street light 60020, far towns 60021-60023, cars 60030-60035, still pictures
// 60100-, wobblers 60200-, swingers 60300-, leaves 60400-, fliers 60500-), and the fixed 80, 91 and 3724.
local rt = import 'lib/rt.libsonnet';

// Glowing things are drawn on this layer, where the night does not darken them.
local glow = 'Glow';

// A picture that shines at night: hidden by day, exactly over its unit's own picture and a hair in front of it.
local lit(name, picture) = rt.node(name, [rt.renderer(picture)], at=[0, 0, -0.01], layer=glow, active=false);

local unitName(picture) = 'map-' + std.split(picture, '/')[1];

local still(id, picture, components=[], children=[]) =
  rt.unit(id, unitName(picture), components, [rt.picture('sprite', picture, key=true)] + children);

{
  glow:: glow,
  unitName:: unitName,

  // The pictures of each kind, in the order of their ids.
  stills:: ['ground', 'ring-road', 'hill-far', 'town-streets', 'crossing', 'hill-near', 'bench', 'pond', 'stepping-stones', 'sign-post', 'flowers-white', 'flowers-pink', 'grass', 'park-lane', 'hill-fields', 'windmill', 'flag-pole', 'swing-frame', 'vegetable-bed', 'fence', 'sand-pit', 'snow-left', 'snow-right', 'snow-street', 'mountain-large', 'mountain-small', 'hill-snow', 'pond-frozen', 'sledge'],
  wobblers:: ['tree-teal', 'tree-green', 'tree-blossom', 'bush-flower', 'bush-berry', 'tree-poplar', 'fountain', 'parasol', 'tree-gold', 'tree-apple', 'sheep', 'fir-small', 'fir-tall', 'snowman', 'bush-snow'],
  swingers:: ['duck', 'tulip', 'daisy', 'sign-ice-cream', 'windmill-sails', 'flag', 'swing-seat', 'sunflower', 'penguin'],
  leaves:: ['cloud-large', 'cloud-small', 'cloud-long', 'leaf-green', 'leaf-gold', 'snowflake'],
  fliers:: ['balloon', 'bird', 'plane'],
  // Each house and the room it opens; the wide ones take a wider touch.
  houses:: ['home', 'restaurant', 'shop', 'salon', 'school', 'dentist', 'garden', 'theatre', 'ski', 'laboratory', 'sports', 'station'],
  wideHouses:: ['school', 'sports', 'station'],
  farTowns:: ['far-town', 'far-village', 'far-chalets'],
  // Each car and its road, and how far its axles stand from its middle.
  cars:: { teal: { road: '1', axle: 21 }, red: { road: '5', axle: 21 }, bus: { road: '9', axle: 27 }, 'ice-cream': { road: '8', axle: 24 }, police: { road: '2', axle: 21 }, fire: { road: '10', axle: 27 } },

  still:: still,
  wobbler(id, picture):: still(id, picture, [rt.component('WobbleComponent')]),
  swinger(id, picture):: still(id, picture, [rt.component('AutoSwingComponent')]),
  leaf(id, picture):: still(id, picture, [rt.component('LeafComponent')]),
  flier(id, picture):: still(id, picture, [rt.component('FlyComponent')]),

  // A house: it bounces in its turn, its windows light up at night, and a tap opens its room.
  house(id, room, wide)::
    local picture = 'map/house-' + room;
    local half = if wide then 130 else 115;
    rt.unit(id, unitName(picture), [
      rt.component('HouseComponent', { sceneName: room }),
      rt.component('JumpComponent'),
      rt.component('LuminComponent', { goLight: '#lit' }),
    ], [rt.picture('sprite', picture, key=true), lit('lit', picture + '-lit')], touch=[-half, 0, half, 220]),

  streetLight(id)::
    still(id, 'map/street-light', [
      rt.component('LuminComponent', { goLight: '#glow' }),
      rt.component('WayLightComponent', { luminCompoent: '#' }),
    ], [lit('glow', 'map/street-light-glow')]),

  farTown(id, picture)::
    still(id, 'map/' + picture, [
      rt.component('LuminComponent', { goLight: '#lit' }),
      rt.component('FarHouseComponent', { luminCompoent: '#' }),
    ], [lit('lit', 'map/' + picture + '-lit')]),

  // Seen from the side it is a skeleton whose wheels turn; from behind or in front, one picture.
  car(id, name, road, axle)::
    local body = 'map/car-' + name;
    // A wheel of 0.09 units rolls once in 0.57 units, which a car of speed 1 drives in as many seconds.
    local wheel(side) = rt.slot('wheel-' + side, 'map/car-wheel', at=[(if side == 'left' then -axle else axle), 2]);
    local turning = { 'wheel-left': { turn: [0, -360], ease: 'linear' }, 'wheel-right': { turn: [0, -360], ease: 'linear' } };
    rt.unit(id, 'map-car-' + name, [
      rt.component('CarComponent', {
        skeCar: '#side',
        sprCar: '#end',
        spUp: rt.sprite(body + '-back'),
        spBottom: rt.sprite(body + '-front'),
        line: road,
        speed: 1,
      }),
    ], [
      rt.node('side', [rt.skeleton([rt.slot('body', body + '-side'), wheel('left'), wheel('right')], [rt.animation('drive', 0.57, turning)], fields={ animation: 'drive', loop: true })]),
      rt.picture('end', body + '-back', active=false),
    ]),
}
