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
  stills:: ['ground', 'ring-road', 'hill-far', 'town-streets', 'crossing', 'hill-near', 'bench', 'pond', 'stepping-stones', 'sign-post', 'flowers-white', 'flowers-pink', 'grass', 'park-lane', 'hill-fields', 'windmill', 'flag-pole', 'swing-frame', 'vegetable-bed', 'fence', 'sand-pit', 'snow-left', 'snow-right', 'snow-street', 'mountain-large', 'mountain-small', 'hill-snow', 'pond-frozen', 'sledge', 'ski-slope'],
  wobblers:: ['tree-teal', 'tree-green', 'tree-blossom', 'bush-flower', 'bush-berry', 'tree-poplar', 'fountain', 'parasol', 'tree-gold', 'tree-apple', 'sheep', 'fir-small', 'fir-tall', 'snowman', 'bush-snow'],
  swingers:: ['duck', 'tulip', 'daisy', 'sign-ice-cream', 'windmill-sails', 'flag', 'swing-seat', 'sunflower', 'penguin'],
  leaves:: ['cloud-large', 'cloud-small', 'cloud-long', 'leaf-green', 'leaf-gold', 'snowflake'],
  fliers:: ['balloon', 'bird', 'plane'],
  // Each house and the room it opens; the wide ones take a wider touch.
  houses:: ['home', 'restaurant', 'shop', 'salon', 'school', 'dentist', 'garden', 'theatre', 'ski', 'laboratory', 'sports', 'station'],
  wideHouses:: ['school', 'sports', 'station'],
  farTowns:: ['far-town', 'far-village', 'far-chalets'],
  // Each car: its road, how far its axles stand from its middle, how wide and high its body is in pixels from the side
  // and from in front, and how high its beacon stands, if it has one.
  cars:: {
    teal: { road: '1', axle: 21, side: [78, 46], end: [48, 46], beacon: null },
    red: { road: '5', axle: 21, side: [78, 46], end: [48, 46], beacon: null },
    bus: { road: '9', axle: 27, side: [96, 56], end: [48, 56], beacon: null },
    'ice-cream': { road: '8', axle: 24, side: [86, 80], end: [48, 80], beacon: null },
    police: { road: '2', axle: 21, side: [78, 50], end: [48, 50], beacon: 41 },
    fire: { road: '10', axle: 27, side: [94, 62], end: [48, 62], beacon: 49 },
  },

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

  // Seen from the side it is a skeleton whose wheels turn; from behind or in front, one picture. After dark its lamps,
  // beacon and windows glow over the side view, and lights of its own, which the day outshines, keep its body in its
  // own colours and let its lamps shine from the front and from behind.
  car(id, name, car)::
    local body = 'map/car-' + name;
    // A wheel of 0.09 units rolls once in 0.57 units, which a car of speed 1 drives in as many seconds.
    local wheel(side) = rt.slot('wheel-' + side, 'map/car-wheel', at=[(if side == 'left' then -car.axle else car.axle), 2]);
    local turning = { 'wheel-left': { turn: [0, -360], ease: 'linear' }, 'wheel-right': { turn: [0, -360], ease: 'linear' } };
    local light(name, at, color, intensity, inner, outer, scale=1) =
      rt.node(name, [rt.component('Light2D', { type: 'local', color: color, intensity: intensity, innerRadius: inner / 100, radius: outer / 100 })], at=at, scale=scale);
    // The body's own light: an oval over the body, fading out a little past its edges.
    local bodyLight(width, height) = light('body-light', [0, height / 2], '#fff1d6', 0.62, width * 0.42, width * 0.62, [1, std.min(1, 1.25 * height / width)]);
    // From in front the headlights and from behind the tail lights stand at the same places; so does a beacon.
    local endLights = [light('lamp-' + side, [side * 14, 13], '#ffffff', 1, 5, 14) for side in [-1, 1]]
                      + (if car.beacon == null then [] else [light('beacon-light', [0, car.beacon], '#ffffff', 1, 6, 16)]);
    rt.unit(id, 'map-car-' + name, [
      rt.component('CarComponent', {
        skeCar: '#side',
        sprCar: '#end',
        spUp: rt.sprite(body + '-back'),
        spBottom: rt.sprite(body + '-front'),
        line: car.road,
        speed: 1,
      }),
      // The map switches its lights on and off with the street lights.
      rt.component('LuminComponent', { goLight: '#side/lit' }),
      rt.component('WayLightComponent', { luminCompoent: '#' }),
    ], [
      rt.node('side', [rt.skeleton([rt.slot('body', body + '-side'), wheel('left'), wheel('right')], [rt.animation('drive', 0.57, turning)], fields={ animation: 'drive', loop: true })], children=[
        lit('lit', body + '-side-lit'),
        bodyLight(car.side[0], car.side[1]),
      ]),
      rt.picture('end', body + '-back', active=false, children=[bodyLight(car.end[0], car.end[1])] + endLights),
    ]),
}
