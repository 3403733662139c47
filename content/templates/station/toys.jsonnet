// What answers a touch at the station: the gadgets on the desk, which beep, call and crackle, and the toy cars and
// engines, which drive off with their own horn or siren and back on the next tap. Ids 20600-20649, and the toy
// police car and fire engine under their first ids.
local rt = import 'lib/rt.libsonnet';
local component = rt.component;

local sound(name) = rt.sound('station/' + name);
local soundOnce(name) = rt.cases([rt.case(107, sound='station/' + name)]);

// A tap rolls it forward with its horn or siren, the next back again.
local drives(name, distance=0.4) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound(name), touchType: 'Up' }),
  component('BoMove', {
    goTarget: '#sprite', goTouch: '#drag', openMoveX: distance, closeMoveX: 0, openDurationTime: 0.6, closeDurationTime: 0.6,
  }),
];
// Tapped, it rocks on the spot and makes its noise.
local rocks(name, angles) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound(name), touchType: 'Up' }),
  component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: angles, speed: 120 }),
];
local toy(id, name, size, components) = rt.item(id, 'icon/' + name + '@' + size, components=components);

[
  toy(20102, 'police-car', 96, drives('police-siren')),
  toy(20103, 'fire-engine', 108, drives('fire-bell', 0.5)),
  toy(20600, 'ambulance', 88, drives('ambulance-call')),
  toy(20601, 'minibus', 84, drives('bus-horn')),
  toy(20602, 'delivery-truck', 84, drives('truck-horn')),
  toy(20603, 'oncoming-police-car', 70, drives('police-siren', 0.3)),
  toy(20604, 'helicopter', 84, rocks('helicopter', [10, -8, 6, -4, 2, 0])),
  toy(20605, 'service-dog', 84, rocks('dog-woof', [-8, 6, -4, 2, 0])),

  rt.item(20606, 'icon/police-car-light@62', name='police-car-light') + soundOnce('beacon'),
  rt.item(20607, 'icon/megaphone@66', name='megaphone') + soundOnce('megaphone'),
  rt.item(20608, 'icon/pager@52', name='pager') + soundOnce('pager'),
  rt.item(20609, 'icon/telephone-receiver@60', name='station-phone') + soundOnce('phone-ring'),
]
