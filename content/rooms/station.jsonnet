// The police and fire station as it is before anyone has played in it: the police side 0-1900 with the photo wall,
// the radio desk, the waiting bench and the front desk; the fire side -4000 with the practice house, the pole, the
// canteen under the window, the lockers, and the toys' mat before the garage door. Back to front; x and y in pixels
// from the room's bottom left. Its units are in templates/room.jsonnet, templates/station.jsonnet (20000-20199),
// templates/station/ (20500-20649), a few loose things of other rooms, and the salon's clothes hanger, which holds
// the prisoner's outfit.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('station', [
  place('room-sky', 0, 375),
  place('station-walls', 0, 375, on=[
    place('potted-plant', 1060, surface='police sill'),
    place('triangular-flag', 1160, surface='police sill'),
    place('tulip', 1250, surface='police sill'),
    place('cactus', 2860, surface='fire sill'),
    place('hot-beverage', 2960, surface='fire sill'),
    place('sunflower', 3060, surface='fire sill'),
  ]),

  // Rugs and mats lie under whatever comes down on them, so they come before everything on the floor.
  place('doormat', 130, 138),
  place('road-mat', 3660, 14),

  // On the walls.
  place('station-door', 120, 198),
  place('clock', 1620, 600),
  place('pendant-teal', 1420, 598),
  place('pendant-yellow', 2560, 598),
  place('town-map-board', 876, 404),
  place('first-aid-cabinet', 1790, 430, on=[
    place('adhesive-bandage', -36, surface='shelf 2'),
    place(18340, 32, surface='shelf 2'),
    place('identification-card', -36, surface='shelf 1'),
    place('lotion-bottle', 32, surface='shelf 1'),
  ]),
  place('fire-alarm', 2560, 420),
  place('fire-badge', 3258, 540),
  place('picture-fire-engine', 2210, 540),
  place('police-badge', 120, 560),
  place('hose-reel', 2690, 400),

  // Against the back wall.
  place('shelf-short', 330, 520, on=[place('trophy', -68), place('gold-medal', 2), place('spiral-calendar', 68)]),
  place(14021, 330, 170, on=[place(102261)]),
  place('photo-wall', 620, 170),
  place('radio-desk', 876, 172, on=[place('radio', -66), place('station-phone', 8), place('pager', 68)]),
  place('station-bench', 1160, 170, on=[
    place('newspaper', surface='seat left'),
    place('billed-cap', surface='seat right'),
  ]),
  place('police-desk', 1580, 166, on=[
    place(22314, -106),
    place(20107, -56),
    place('police-car-light', -4),
    place('telephone', 48),
    place('megaphone', 102),
  ]),
  place('filing-cabinet', 1790, 170, on=[place('first-aid-kit', 0)]),
  place('plant-tall', 1910, 170),
  place('practice-house', 2200, 170),
  place('fire-pole', 2440, 172),
  place('canteen-counter', 2960, 170, on=[
    place('teapot', -112, surface='top'),
    place('mug-coral', -46, surface='top'),
    place('bellhop-bell', 14, surface='top'),
    place('mug-teal', 70, surface='top'),
    place('teacup-without-handle', 110, surface='top'),
    place('bread', -90, surface='shelf'),
    place('pretzel', -30, surface='shelf'),
    place('bagel', 30, surface='shelf'),
    place('croissant', 90, surface='shelf'),
  ]),
  place('station-lockers', 3258, 170, on=[
    place(20105, -76, surface='shelf 2'),
    place(20105, 0, surface='shelf 2'),
    place(20105, 76, surface='shelf 2'),
    place('safety-vest', -76, surface='shelf 1'),
    place('gloves', 0, surface='shelf 1'),
    place(15126, 76, surface='shelf 1'),
    place('fire-boots', -76, surface='bottom'),
    place('fire-boots', 0, surface='bottom'),
    place('ladder', 68, surface='bottom'),
  ]),
  place('boot-bench', 3560, 170, on=[
    place(20105, surface='seat left'),
    place('first-aid-kit', surface='seat right'),
    place('fire-boots', -60, surface='rack'),
    place('fire-boots', 40, surface='rack'),
  ]),
  place('station-toy-chest', 3860, 170, on=[place('teddy-bear', -34), place('helicopter', 30)]),

  // The front of the room, from the back: what stands further up is further away.
  place(20104, 3396, 172),
  place('manhole', 2150, 40, on=[place(20110)]),
  place('manhole-cover', 2330, 24),
  place('fire-hydrant', 2690, 80),
  place('canteen-chair', 2840, 40),
  place('canteen-chair', 3120, 40, flip=true),
  place('canteen-table', 2980, 34, on=[
    place('sandwich', -82),
    place('bento-box', -30),
    place(12118, 16),
    place('banana', 52),
    place('cup-with-straw', 86),
  ]),
  place('kick-scooter', 250, 40),
  place('oncoming-police-car', 780, 40),
  place('police-car', 980, 30),
  place('service-dog', 1090, 36),
  place('package', 1210, 26),
  place('traffic-cone', 2010, 40),
  place('traffic-cone', 3400, 60),
  place('traffic-cone', 3856, 82),
  place('fire-engine', 3500, 54),
  place('ambulance', 3630, 54),
  place('minibus', 3760, 54),
  place('delivery-truck', 3240, 14),

  // A police officer at the desk, a courier bringing a parcel, a firefighter by the pole, and a boy who might try
  // on the prisoner's striped outfit.
  place('police-officer', 1620, 20),
  place('courier', 1330, 18),
  place('firefighter', 2470, 20),
  place('boy-sleepy', 500, 24),
])
