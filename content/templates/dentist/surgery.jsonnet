// The surgery's own furniture and the things on its trays and shelves: the waiting corner's chair, the treatment
// corner's cabinets, tool trolley, light box and stool, the tooth fairy's table, shelf and rug, and what a child finds
// on them (toothpaste, floss, children's toothbrushes, chattering teeth and a soft toy tooth). Ids 16300-16399.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local node = rt.node, picture = rt.picture, component = rt.component;
local art(name) = 'dentist/surgery/' + name;

local tapSound(name) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('dentist/' + name), touchType: 'Up' }),
];

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
local sitOn = rt.cases([rt.case(373)]);

// Trays and shelves for small things: no one climbs onto them, and no pet curls up there.
local small = { deTypes: [rt.kind.character, rt.kind.pet] };

local teal = rt.color.teal, tealShade = '#37a89d', tealPale = '#e3f6f3';
local lilac = { '#dba56b': '#b29aea', '#c39368': '#9a7be0', '#b78967': '#8a6dca' };

// A curl of paste and two bubbles that pop out of the cap as the tube is squeezed.
local squeeze = rt.skeleton(
  [rt.slot('paste', art('paste'))] + [rt.slot('bubble ' + i, rt.centered('icon/bubbles@28')) for i in [1, 2]],
  [rt.animation('animation', 1, {
    paste: { move: [[0, -10], [0, 2], [0, 4], [0, 4]], scale: [0.2, 1, 1, 0.9], alpha: [1, 1, 1, 0], times: [0, 0.2, 0.7, 1] },
    'bubble 1': { move: [[-10, 20], [-24, 56]], scale: [0.4, 1], alpha: [1, 0], times: [0.2, 1] },
    'bubble 2': { move: [[12, 24], [22, 70]], scale: [0.3, 0.9], alpha: [1, 0], times: [0.35, 1] },
  })],
);

// A children's toothbrush in another colour: the icon's red handle and its pale blue bristles swapped.
local brush(id, name, handle, bristles) = rt.item(id, rt.recolor('icon/toothbrush@60', { '#f8312f': handle, '#83cbff': bristles }), name=name);

[
  // Squeezed, a curl of paste pops out of its cap with a wet squelch.
  rt.item(16300, art('toothpaste'), name='toothpaste', parts=[node('squeeze', [squeeze], at=[0, 92], active=false)],
          components=tapSound('toothpaste') + [
    component('BoOnceSke', { ske: '#squeeze', goTouch: '#drag', skeName: 'animation', loop: false }),
    component('BoPlayOnceSkeHide'),
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [-6, 5, -2, 0], speed: 120 }),
  ]),
  rt.item(16301, art('floss'), name='floss'),
  // Wound up by a tap, its top jaw snaps up and down on its hinge, clacking.
  rt.item(16302, art('teeth-toy'), name='chattering-teeth', parts=[picture('top', art('teeth-toy-top'), at=[-40, 45])],
          components=tapSound('teeth-chatter') + [
    component('BoSwing', {
      trans: '#top', goTouch: '#drag', touchType: 'Up', arrRotateZ: [22, 0, 22, 0, 20, 0, 16, 0, 10, 0], speed: 420,
    }),
  ]),
  // A squeeze, and the soft tooth wobbles and squeaks.
  rt.item(16303, art('tooth-plush'), name='tooth-plush', components=tapSound('plush-squeak') + [
    component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [12, -10, 6, -3, 0], speed: 160 }),
  ]),
  brush(16304, 'toothbrush-pink', rt.color.pink, '#8fe0d6'),
  brush(16305, 'toothbrush-green', rt.color.leaf, '#ffe4a6'),

  // The light box on the wall: a tap lights the picture of teeth on it, the next puts it out.
  rt.furniture(16306, art('lightbox'), name='light-box', parts=[
    picture('screen', art('xray-off'), at=[0, 32]),
  ], components=tapSound('lightbox') + [
    component('BoSwichSprite', { sps: [rt.sprite(art('xray-off')), rt.sprite(art('xray-on'))], sprTarget: '#screen', goTouch: '#drag' }),
  ]),
  // A cupboard on the wall above the treatment corner's cabinet, two open shelves.
  rt.furniture(16307, rt.recolor('home/wall-cupboard', {
    '#3faea6': '#e58cb0', '#3fbfb0': rt.color.pink, '#c5ece7': '#fff0f6', '#c39368': tealShade, '#dba56b': teal,
  }), [rt.surface('shelf 2', -108, 108, 115, small), rt.surface('shelf 1', -108, 108, 10, small)], name='surgery-wall-cupboard'),
  // The trolley for the tools of the day, on castors.
  rt.furniture(16308, rt.recolor('salon/trolley', {
    '#e18db3': tealShade, '#ff9ec4': teal, '#ffadcd': '#5fcabd', '#ffc5dc': '#8fe0d6',
  }), [rt.surface('top', -80, 80, 150, small)], movable=true, name='tool-trolley'),
  // A chair to wait on.
  rt.furniture(16309, rt.recolor('home/chair', { '#ffc94d': rt.color.pink, '#ecba4e': '#e58cb0', '#ffe4a6': '#ffc5dc', '#ff7a6b': teal }),
               [seat('seat', -28, 48, 86)], movable=true, name='waiting-chair') + sitOn,
  // The tall cabinet of open shelves beside the sculpture.
  rt.furniture(16310, rt.recolor('laboratory/cabinet', { '#6bb8f5': teal, '#5a9fda': tealShade, '#e8f4fd': tealPale }), [
    rt.surface('low', -90, 90, 26, small), rt.surface('middle', -90, 90, 104, small), rt.surface('high', -90, 90, 200, small),
    rt.surface('top', -110, 110, 300, small),
  ], name='surgery-cabinet'),
  // The tooth fairy's little table, where children leave what they bring her.
  rt.furniture(16311, rt.recolor('home/bedside-table', {
    '#c39368': '#8a6dca', '#c99769': '#9a7be0', '#c9a281': '#a58be6', '#dba56b': '#b29aea', '#e2b789': '#c9b8f2',
    '#e8c49f': '#ddd0f7', '#ff7a6b': rt.color.sun,
  }), [rt.surface('top', -48, 48, 116)], movable=true, name='fairy-table'),
  rt.furniture(16312, rt.recolor('room/shelf-short', lilac), [rt.surface('top', -107, 107, 42, small)], name='fairy-shelf'),
  // The dentist's own stool, to sit at the chair's side.
  rt.furniture(16313, rt.recolor('restaurant/stool', { '#3fbfb0': rt.color.grape, '#40a8a2': '#8a6dca', '#9fdfd8': '#c9b8f2' }),
               [seat('seat', -38, 38, 104)], movable=true, name='dentist-stool') + sitOn,
  rt.furniture(16315, art('fairy-picture'), name='fairy-picture'),
  rt.furniture(16314, rt.recolor('home/rug-round', { '#94ccf8': rt.color.grape, '#c4e3fb': '#ddd0f7' }), touch=false, name='fairy-rug'),
]
