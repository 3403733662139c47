// The school: the blackboard's corner (the board and its eraser, the teacher's desk and the globe), the pupils' desks
// and the music corner (the music box and the instruments); the rest of the classroom is in school/classroom.jsonnet.
// Its furniture stands with its origin at the middle of its foot; surfaces are measured from there.
// Ids: 22000-22099 walls and furniture, 22100-22199 loose things.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';

local c = rt.color;
local art(name) = 'school/' + name;
local sound(name) = 'school/' + name;

// Type codes: the leading digit says when a case runs (1 when tapped).
local tapped(case) = 1000 + case;
local performance = 20, longPerformance = 108, shake = 52, musicDevice = 120;
// A pupil's hips rest on the seat's line, so its origin goes that far below it.
local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
// Sitting down on it: its furniture case, of a kind that no touch plays.
local sitOn = rt.cases([rt.case(373)]);

local sills = [
  rt.surface('left sill', 1720, 2080, 462),
  rt.surface('right sill', 2420, 2780, 462),
];

// The blackboard. A finger dragged over the green draws in chalk, which keeps twice its width from the frame; the
// eraser rubs it out by drawing in the board's own green, keeping the same distance from the frame: so its stroke is
// no wider than four chalk widths, and its round ends never spill onto the frame. The board's area takes the touch
// by itself, so that the strokes, its children, are drawn over the board's picture and under the eraser on the ledge.
local boardColor = '#3f8f74';
local chalkWidth = 0.1;
local solid(color) = { keys: [{ time: 0, color: color }] };
local stroke = rt.node('stroke', [
  rt.component('LineRenderer', { startWidth: chalkWidth, endWidth: chalkWidth, gradient: solid(c.white) }),
  rt.component('BoLine', { lineRenderer: '#stroke' }),
], active=false);
local blackboard = rt.furniture(22010, art('blackboard'), [rt.surface('ledge', -330, 330, 26)], name='blackboard',
                                touch=false, parts=[
  rt.node('board', [rt.box([-300, 36, 300, 336]), rt.component('ObjectStateComponent')], layer='Drag', key=true),
  stroke,
], components=[
  rt.component('BoLinesDrawer', {
    linePrefab: '#stroke',
    blackboard: '#board',
    lineColor: solid(c.white),
    currentColor: solid(c.white),
    linePointsMinDistance: 0.04,
    lineWidth: chalkWidth,
    currentWidth: chalkWidth,
  }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#board', clip: rt.sound(sound('chalk')), touchType: 'DragBegin' }),
]);
local eraser = rt.item(22100, art('eraser'), name='board-eraser', parts=[rt.node('pad', at=[0, 24])], components=[
  rt.component('BoLinesDrawerErase', {
    transDrawPos: '#pad',
    goTouch: '#drag',
    blackboardId: 22010,
    blackboardColor: solid(boardColor),
    eraseWidth: 4 * chalkWidth,
  }),
]);

// The music box: each tap lights the next of its three lamps and plays that lamp's tune, with notes flying up; a tap
// after the third puts it out and makes it quiet. It keeps its tune when the room is left, and when the game starts
// again. Its parameter's second field is its state in a fresh room: past the last lamp, so it starts quiet.
local lamps = [['coral', -48, 160], ['sun', 0, 182], ['leaf', 48, 160]];
local lamp(i) = rt.picture('lamp-' + (i + 1), art('lamp-' + lamps[i][0]), at=[lamps[i][1], lamps[i][2]], active=false) { layer: 'Glow' };
local musicBox = rt.furniture(22020, art('music-box'), name='school-music-box', parts=[
  lamp(0), lamp(1), lamp(2),
  rt.node('notes point', at=[0, 110]),
  rt.node('notes', [rt.component('ParticleSystem', {
    sprites: ['sprite:icon/musical-note@30', 'sprite:icon/musical-notes@30'],
    rate: 2, speed: [0.5, 0.8], direction: 90, spread: 50, lifetime: [1.4, 1.8], endSize: 0.7, fade: 0.4,
  })], active=false),
], components=[
  rt.component('FunctionSprite', { ParticalGame: '#notes', ParticalPosition: '#notes point' }),
  rt.component('MusicMultifunctionPlay', { shades: ['#lamp-1', '#lamp-2', '#lamp-3'] }),
]) + rt.cases([rt.case(tapped(musicDevice), sound=[sound('tune-1'), sound('tune-2'), sound('tune-3')],
                       parameter=[0, std.length(lamps) + 1])]);

// The globe: a touch spins it, and now and then a little aeroplane flies round it.
local ballAt = [0, 117];
local globePicture = rt.svg(150, 190, [
  rt.use('laboratory/globe-ball-0', 75, 188 - ballAt[1]),
  rt.use('laboratory/globe-stand', 75, 188),
], pivot=[75, 188]);
local spin = rt.node('spin', [rt.skeleton(
  [rt.slot('ball', 'laboratory/globe-ball-0', at=ballAt), rt.slot('stand', 'laboratory/globe-stand')],
  [rt.animation('zhuan', 1.2, { ball: { picture: ['laboratory/globe-ball-' + (i % 4) for i in std.range(0, 11)], turn: [0, -6, 6, 0] } })],
)]);
local orbit(t) = [100 * std.cos(t * 6.2832), 44 * std.sin(t * 6.2832)];
local flight = rt.node('flight', [
  rt.skeleton(
    [rt.slot('plane', rt.centered('icon/airplane@48')),
     rt.slot('cloud', rt.centered('icon/cloud@40'), fields={ visible: false })],
    [rt.animation('animation', 1.6, {
      plane: { move: [orbit(i / 8) for i in std.range(0, 8)], scale: [0.5, 1, 1, 1, 1, 1, 1, 1, 0.5], turn: [90 + 45 * i for i in std.range(0, 8)] },
      cloud: { move: [[-80, 70], [-90, 74], [-100, 78]], scale: [0, 1, 0], alpha: [0, 1, 0], visible: [1, 1, 1], times: [0.2, 0.9, 1.6] },
    })],
  ),
  rt.component('AudioSource', { clip: rt.sound(sound('plane')), playOnCreate: true }),
], at=ballAt, active=false);
local globe = rt.furniture(22030, globePicture, name='school-globe', movable=true, parts=[spin, flight], components=[
  rt.component('Tellurion', { beginAnimation: '#spin', endObject: '#flight', goTouchs: ['#drag'], touchType: ['Up'] }),
  rt.component('AudioSource'),
  rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('laboratory/globe'), touchType: 'Up' }),
]);

// Instruments to pick up: a tap plays a tune, with notes flying up for as long as it plays.
local notes = [
  rt.node('notes point', at=[0, 60]),
  rt.node('notes', [rt.component('ParticleSystem', {
    sprites: ['sprite:icon/musical-note@30', 'sprite:icon/musical-notes@30'],
    rate: 3, speed: [0.5, 0.8], direction: 80, spread: 40, lifetime: [1.2, 1.6], endSize: 0.7, fade: 0.4,
  })]),
];
local instrument(id, name, size, tune, long=false) = rt.item(id, 'icon/' + name + '@' + size, name='school-' + name, components=[
  rt.component('FunctionSprite', { ParticalGame: '#notes', ParticalPosition: '#notes point' }),
], parts=notes) + rt.cases([rt.case(tapped(if long then longPerformance else performance), sound=sound(tune))]);

local icon(id, name, size) = rt.item(id, 'icon/' + name + '@' + size, name='school-' + name);

[
  rt.background(22000, 'school-walls', rt.pieces(art('walls')), sunHeight=590, surfaces=sills),

  // On the walls.
  rt.furniture(22001, art('door'), name='school-door'),
  rt.furniture(22002, art('world-map'), name='world-map'),
  blackboard,

  // Furniture.
  rt.furniture(22011, art('teacher-desk'), [rt.surface('top', -156, 156, 138)], name='teacher-desk'),
  rt.furniture(22012, art('desk'), [rt.surface('top', -104, 104, 120)], movable=true, name='pupil-desk'),
  rt.furniture(22013, rt.recolor('home/chair', { '#ffc94d': c.sky, '#ecba4e': '#5a9ace', '#ffe4a6': '#a9d6fa', '#ff7a6b': c.leaf }),
               [seat('seat', -28, 48, 86)], movable=true, name='school-chair') + sitOn,
  rt.furniture(22014, rt.recolor('home/chair', { '#ffc94d': c.coral, '#ecba4e': '#e66a5c', '#ffe4a6': '#ffb3a9', '#ff7a6b': c.sun }),
               [seat('seat', -28, 48, 86)], movable=true, name='teacher-chair') + sitOn,
  rt.furniture(22016, rt.recolor('salon/magazine-table', { '#c39368': c.grape, '#e1d5cb': '#b7a0ee' }),
               [rt.surface('top', -78, 78, 82)], movable=true, name='music-table'),
  // The music corner's bench takes the instruments and other small things, but no one to sit and nothing to eat.
  rt.furniture(22018, art('music-bench'), [rt.surface('top', -146, 146, 90, {
    deTypes: [rt.kind.character, rt.kind.pet, rt.kind.food, rt.kind.drink, rt.kind.hangingGarment],
  })], name='music-bench'),
  rt.furniture(22017, rt.recolor('home/rug-round', { '#94ccf8': c.sun, '#c4e3fb': '#ffe4a6' }), touch=false, name='reading-rug'),
  musicBox,
  globe,

  // Loose things.
  eraser,
  instrument(22101, 'drum', 72, 'drum'),
  instrument(22102, 'guitar', 96, 'guitar', long=true),
  instrument(22103, 'violin', 90, 'violin', long=true),
  instrument(22104, 'musical-keyboard', 100, 'keyboard', long=true),
  icon(22110, 'pencil', 64),
  icon(22111, 'crayon', 60),
  icon(22112, 'straight-ruler', 66),
  icon(22113, 'triangular-ruler', 64),
  icon(22114, 'notebook', 64),
  icon(22115, 'blue-book', 62),
  icon(22116, 'orange-book', 62),
  // A bag hangs on the pegs by the door.
  icon(22117, 'backpack', 76) + rt.cases([rt.case(59)]),
  icon(22118, 'abacus', 76),
  icon(22119, 'paintbrush', 64),
  icon(22120, 'memo', 62),
]
