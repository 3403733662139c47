// The dentist's surgery: waiting corner 0-1250, treatment -3050, the tooth fairy's corner -4000. Its furniture stands
// with its origin at the middle of its foot; surfaces are measured from there.
// Ids: 16000-16099 walls and furniture, 16100-16199 loose things (dentist/things.jsonnet), and the tooth sculpture,
// whose template id the toothbrush looks for.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local chair = import 'templates/dentist/chair.libsonnet';

// A sitter's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
// Sitting down on it: its furniture case, of a kind that no touch plays.
local sitOn = rt.cases([rt.case(373)]);

local sills = [
  rt.surface('waiting sill', 330, 670, 462),
  rt.surface('treatment sill', 2040, 2380, 462),
];

local teal = { '#ff9ec4': rt.color.teal, '#e18db3': '#37a89d', '#ffb0cf': '#8fe0d6', '#ffc5dc': '#b5ece5' };
local lilac = { '#8c6fcb': '#3fbfb0', '#9a7be0': '#6bb8f5' };
local washTeal = { '#8c6fcb': '#37a89d', '#9a7be0': rt.color.teal, '#b29aea': '#8fe0d6' };

// The tooth sculpture: a big tooth half sunk in its plinth's cushion, which wobbles at a tap. Brushed long enough, it
// rises onto the cushion clean, smiling and sparkling.
local sculpture = rt.furniture(4177, 'dentist/plinth', name='tooth-sculpture', touch=[-80, 0, 80, 300], parts=[
  rt.picture('tooth', 'dentist/tooth-dirty', at=[0, 98], key='sculpture', components=[rt.box([-80, 10, 80, 190])], children=[
    rt.picture('clean', 'dentist/tooth-clean', active=false),
    rt.picture('sparkle-1', rt.centered('icon/sparkles@56'), at=[-78, 170], active=false),
    rt.picture('sparkle-2', rt.centered('icon/sparkles@44'), at=[86, 120], active=false),
  ]),
], components=[
  rt.component('BoOnceMove', { goTarget: '#tooth', moveX: 0, moveY: 1.41, moveZ: 0, durationTime: 0.2 }),
  rt.component('BoOnceAnimationRelation', {
    relation: ['#tooth/clean', '#tooth/sparkle-1', '#tooth/sparkle-2'], display: true, durationTime: 0,
  }),
  rt.component('BoSwing', { trans: '#tooth', goTouch: '#drag', touchType: 'Up', arrRotateZ: [10, -8, 5, -2, 0], speed: 120 }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('dentist/tooth-wobble'), touchType: 'Up' }),
], front=rt.picture('rim', 'dentist/plinth-rim', at=[0, 100]));

// Foam that rises off the brush in three bubbles and pops.
local bubble(name, at, delay, scale) = {
  [name]: { move: [[at[0], at[1]], [at[0], at[1]], [at[0] + 8, at[1] + 50], [at[0] - 4, at[1] + 90]], times: [0, delay, 0.7, 1.2],
            scale: [0, 0, scale, scale * 1.2], alpha: [1, 1, 1, 0] },
};
local foam = rt.skeleton(
  [rt.slot('b' + i, rt.centered('icon/bubbles@64')) for i in [1, 2, 3]],
  [rt.animation('animation', 1.2, bubble('b1', [0, 0], 0, 1.3) + bubble('b2', [-34, 8], 0.15, 0.9) + bubble('b3', [30, 12], 0.3, 1.1))],
);

// The big toothbrush: carried over the sculpture's tooth it foams, and it scrubs as it is picked up.
local bigBrush = rt.furniture(16011, 'dentist/big-toothbrush', movable=true, size=3, name='big-toothbrush', parts=[
  // The bubbles come out where the head is.
  rt.node('head', [rt.box([-38, -28, 38, 28])], at=[-82, 38]),
  rt.node('bubbles', [foam], active=false),
], components=[
  rt.component('BigToothBrush', { colid: '#head', goTouch: '#drag', skeBubble: '#bubbles' }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('dentist/brush'), touchType: 'DragBegin' }),
]);

[
  rt.background(16000, 'dentist-walls', rt.pieces('dentist/walls'), sunHeight=590, surfaces=sills),

  // On the walls.
  rt.furniture(16002, rt.recolor('salon/door', lilac), name='dentist-door'),
  rt.furniture(16008, 'dentist/poster-smile'),
  rt.furniture(16009, 'dentist/poster-teeth'),
  // Where the tooth fairy rests when she is called.
  rt.furniture(16012, 'dentist/fairy-cloud', [rt.surface('cloud', -96, 96, 84)], touch=false, components=[
    rt.component('CallToothFairy', { platform: '#Platform/cloud' }),
  ]),

  // The waiting corner.
  rt.furniture(16003, rt.recolor('salon/sofa', teal), [seat('seat left', -118, -2, 84), seat('seat right', 2, 118, 84)],
               name='dentist-sofa') + sitOn,
  rt.furniture(16004, rt.recolor('salon/magazine-table', { '#c39368': '#6bb8f5', '#e1d5cb': '#5a9fda' }),
               [rt.surface('top', -78, 78, 82)], movable=true, name='dentist-table'),
  rt.furniture(16005, rt.recolor('salon/reception-desk', lilac), [rt.surface('top', -136, 136, 166)], name='dentist-desk',
               parts=[rt.picture('sign', 'dentist/desk-sign', at=[0, 66])]),
  rt.furniture(16006, rt.recolor('home/toy-box', { '#ff7a6b': rt.color.sky, '#e16e68': '#5a9fda' }),
               [rt.surface('top', -82, 82, 96)], movable=true, name='dentist-toy-box'),
  // A soft seat in the fairy's corner, to wait for her on.
  rt.furniture(16014, rt.recolor('salon/pouf', { '#3fbfb0': rt.color.grape, '#40a8a2': '#8a6dca', '#8cd9d0': '#c9b8f2' }),
               [seat('seat', -46, 46, 64)], movable=true, name='fairy-pouf') + sitOn,
  rt.furniture(16013, rt.recolor('home/rug-round', { '#94ccf8': rt.color.pink, '#c4e3fb': '#ffd6e6' }), touch=false,
               name='dentist-rug'),

  // The treatment corner.
  rt.furniture(16007, rt.recolor('salon/wash-basin', washTeal), [rt.surface('top', -98, 98, 162)], name='dentist-basin'),
  chair.unit(16010, seat('seat', -84, 104, 180)) + sitOn,
  sculpture,
  bigBrush,
]
