// The police and fire station: the police side 0-1900 with its photo wall, the fire side 1900-4000 with the practice
// house, the alarm and the hydrant of the fire drill, and a manhole in the floor. Furniture stands with its origin at
// the middle of its foot; surfaces are measured from there.
// Ids: 20000-20099 walls and furniture, 20100-20199 loose things.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
local sitOn = rt.cases([rt.case(373)]);
// A place where a character is put as it is: the photo wall's mat.
local standHere = rt.cases([rt.case(389)]);

local sills = [
  rt.surface('police sill', 990, 1330, 462),
  rt.surface('fire sill', 2790, 3130, 462),
];

local police = { '#8c6fcb': '#5a9ad0', '#9a7be0': rt.color.sky, '#c2b0ec': '#bcdffa', '#ff9ec4': rt.color.sun };
local navy = { '#ff9ec4': rt.color.sky, '#e18db3': '#5a9ad0', '#ffb0cf': '#94ccf8', '#ffc5dc': '#c4e3fb' };

// The photo wall: a character in the prisoner's outfit who steps onto its mat is photographed by the camera at its
// top, whose flash lights up the board.
// The mat takes whoever is let go anywhere in front of the board, and stands them on its footprints.
local mat = rt.platform('mat', [-120, -10, 120, 240], {
  isLine: true, linePos: 0.24, SitPos: '#Platform/mat/feet', ChildSitPos: '#Platform/mat/feet',
}, children=[rt.node('feet', at=[0, 10])]);
local photoWall = rt.furniture(20002, 'station/photo-wall', [mat], name='photo-wall', parts=[
  rt.picture('camera', 'icon/camera-with-flash@76', at=[-92, 338]),
  rt.node('flash', [rt.skeleton(
    [
      rt.slot('glow', rt.centered('station/photo-glow'), at=[0, 201], fields={ visible: false }),
      rt.slot('burst', rt.centered('station/flash'), at=[-80, 372], fields={ visible: false }),
    ],
    [rt.animation('animation', 1.1, {
      glow: [{ visible: [1, 0], times: [0, 0.7] }, { alpha: [0, 0.85, 0], times: [0, 0.1, 0.7] }],
      burst: [{ visible: [1, 0], times: [0, 0.45] }, { scale: [0.2, 1.3, 0.6], alpha: [1, 1, 0], times: [0, 0.12, 0.45] }],
    })],
  )]),
], components=[
  rt.component('PrisonPhotos', { ske: '#flash', platformComponent: '#Platform/mat' }),
  // A tap on the board clicks the camera.
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('station/shutter'), touchType: 'Up' }),
]) + standHere;

// The fire props of the drill: a tap on any of them lights them all, or puts them all out.
local fireProp(name, clip, animation) = [
  rt.component('AudioSource', { clip: rt.sound('station/' + clip) }),
  rt.component('FireControlObject', { skeletonName: animation, skeleton: '#' + name, goTouchs: ['#drag'], touchType: ['Up'] }),
];

local flame(name, at, size, delay) = rt.slot(name, 'icon/fire@' + size, at=at);
local flicker(delay) = { scale: [[1, 1], [1.08, 1.18], [0.94, 1.04], [1, 1]], turn: [0, 4, -3, 0], times: [0, 0.2 + delay, 0.45, 0.7] };
local practiceHouse = rt.furniture(20010, 'station/training-house', name='practice-house', parts=[
  rt.node('flames', [rt.skeleton(
    [flame('left', [-48, 122], 58, 0), flame('right', [48, 122], 58, 0.1), flame('gable', [0, 78 + 130], 34, 0.05)],
    [rt.animation('burn', 0.7, { left: flicker(0), right: flicker(0.1), gable: flicker(0.05) })],
  )]),
], components=fireProp('flames', 'fire-crackle', 'burn'));

local alarm = rt.furniture(20011, 'station/alarm', name='fire-alarm', parts=[
  rt.node('ringing', [rt.skeleton(
    [
      rt.slot('left', rt.centered('station/ring-wave'), at=[-58, 78], scale=[-1, 1]),
      rt.slot('right', rt.centered('station/ring-wave'), at=[58, 78]),
    ],
    [rt.animation('ring', 0.5, {
      left: { move: [[0, 0], [-8, 0], [0, 0]], alpha: [1, 0.4, 1] },
      right: { move: [[0, 0], [8, 0], [0, 0]], alpha: [1, 0.4, 1] },
    })],
  )]),
], components=fireProp('ringing', 'alarm-bell', 'ring'));

// Four drops that arc out of the nozzle and fall, one after another.
local drop(i) = rt.slot('drop' + i, rt.centered('station/water-drop'), at=[46, 60]);
local arc(delay) = {
  move: [[0, 0], [0, 0], [60, 24], [120, 0], [150, -56]], times: [0, delay, delay + 0.18, delay + 0.36, delay + 0.5],
  scale: [0.6, 0.6, 1, 1.1, 0.9],
};
local hydrant = rt.furniture(20012, 'station/hydrant', name='fire-hydrant', parts=[
  rt.node('spray', [rt.skeleton(
    [drop(i) for i in [1, 2, 3, 4]],
    [rt.animation('spray', 0.8, { drop1: arc(0), drop2: arc(0.1), drop3: arc(0.2), drop4: arc(0.3) })],
  )]),
], components=fireProp('spray', 'hydrant-spray', 'spray'));

// The manhole and its cover: dragged over the hole, the cover lets one see what is down inside; let go there, it
// shuts the hole.
local manhole = rt.furniture(20013, 'station/manhole', [rt.surface('inside', -56, 56, 16)], name='manhole',
                             touch=[-96, 0, 96, 66], front='station/manhole-rim',
                             parts=[rt.node('cover point', at=[0, 4], key='coverPoint')],
                             components=[rt.component('FunctionSprite', { HeadPosition: '#@coverPoint' })])
                + rt.cases([rt.case(474)]);
local cover = rt.item(20101, 'station/manhole-cover', size=3, name='manhole-cover') + rt.cases([rt.case(575)]);

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);

[
  rt.background(20000, 'station-walls', rt.pieces('station/walls'), sunHeight=590, surfaces=sills),
  rt.furniture(20001, 'station/door', name='station-door'),
  photoWall,
  rt.furniture(20003, rt.recolor('salon/reception-desk', police), [rt.surface('top', -136, 136, 166)], name='police-desk',
               parts=[rt.picture('sign', 'station/desk-sign', at=[0, 66])]),
  rt.furniture(20004, rt.recolor('salon/sofa', navy), [seat('seat left', -118, -2, 84), seat('seat right', 2, 118, 84)],
               name='station-bench') + sitOn,
  practiceHouse,
  alarm,
  hydrant,
  manhole,

  cover,
  icon(20104, 'fire-extinguisher', 76),
  icon(20105, 'rescue-workers-helmet', 70),
  icon(20107, 'key', 56),
  // Tapped, the rat looks about and squeaks.
  rt.item(20110, 'icon/rat@64', components=[
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('station/rat-squeak'), touchType: 'Up' }),
    rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: [8, -6, 4, 0], speed: 140 }),
  ]),
]
