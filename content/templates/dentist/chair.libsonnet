// The dentist's chair: its seat rides up and down its column at the two buttons on its stand, the lamp over it nods
// at a tap while someone sits there, and its cart holds six tools, each of which steps through its pictures at a tap:
// the top shelf's for grown-ups, the middle one's for children, the bottom one's for monsters, and only those that
// fit whoever sits in the chair answer.
local rt = import 'lib/rt.libsonnet';

// A tool's picture, and the same with a little of what it does drawn over it.
local tool(icon) = rt.svg(68, 68, [rt.use('icon/' + icon + '@60', 34, 66)], pivot=[34, 68]);
local toolWith(icon, extra, at=[50, 24]) =
  rt.svg(68, 68, [rt.use('icon/' + icon + '@60', 34, 66), rt.use(rt.centered('icon/' + extra + '@32'), at[0], at[1])], pivot=[34, 68]);

// The cart's shelves, from the chair's foot, and the two places on each.
local cartAt = 300;
local shelves = { adults: 304, boys: 204, monsters: 104 };
local places = [cartAt - 38, cartAt + 38];
local tools = [
  { name: 'mirror', shelf: 'adults', place: 0, pictures: [tool('mirror'), toolWith('mirror', 'sparkles')] },
  { name: 'brush', shelf: 'adults', place: 1, pictures: [tool('toothbrush'), toolWith('toothbrush', 'bubbles', [26, 20])] },
  { name: 'sticker', shelf: 'boys', place: 0, pictures: [tool('tooth'), toolWith('tooth', 'sparkles'), toolWith('tooth', 'glowing-star')] },
  { name: 'teddy', shelf: 'boys', place: 1, pictures: [tool('teddy-bear'), toolWith('teddy-bear', 'toothbrush', [52, 30])] },
  { name: 'sponge', shelf: 'monsters', place: 0, pictures: [tool('sponge'), toolWith('sponge', 'bubbles', [34, 18])] },
  { name: 'bone', shelf: 'monsters', place: 1, pictures: [tool('bone'), toolWith('bone', 'sparkles')] },
];
local toolNode(t) = rt.picture('tool ' + t.name, t.pictures[0], at=[places[t.place], shelves[t.shelf]], components=[
  rt.box([-32, 0, 32, 64]),
  rt.component('ObjectStateComponent'),
]) { layer: 'Drag' };
local switcher(t) = rt.component('BoSwichSprite', {
  sps: [rt.sprite(p) for p in t.pictures],
  sprTarget: '#tool ' + t.name,
  goTouch: '#tool ' + t.name,
  idx: 0,
  CanTouch: false,
});

// Buttons on the stand at the chair's left.
local button(name, picture, x) = rt.picture(name, picture, at=[x, 96], components=[rt.circle(38)]) { layer: 'Drag' };

// The lamp's arm turns about its joint on the pole.
local lampAt = [-200, 440];

{
  unit(id, seat):: rt.furniture(id, 'dentist/chair-base', [
    rt.picture('seat picture', 'dentist/chair-seat'),
    seat,
  ], touch=false, name='dental-chair', parts=[
    rt.picture('pole', 'dentist/lamp-pole', at=[lampAt[0], 0]),
    rt.picture('lamp', 'dentist/lamp', at=lampAt, components=[
      rt.box([-10, -56, 232, 20], { enabled: false }),
      rt.component('ObjectStateComponent'),
      rt.component('AudioSource'),
      rt.component('BoOnceAudio', { ado: '#lamp', goTouch: '#lamp', clip: rt.sound('dentist/lamp'), touchType: 'Up' }),
      rt.component('BoSwing', { trans: '#lamp', goTouch: '#lamp', touchType: 'Up', arrRotateZ: [-14, 6, -3, 0], speed: 60 }),
    ]) { layer: 'Drag' },
    rt.picture('stand', 'dentist/console', at=[-170, 0]),
    button('up', 'dentist/button-up', -212),
    button('down', 'dentist/button-down', -128),
    rt.picture('cart', 'dentist/cart', at=[cartAt, 0]),
  ] + [toolNode(t) for t in tools], components=[switcher(t) for t in tools] + [
    rt.component('DentalChair', {
      maxY: 0.5,
      minY: 0,
      stepMoveY: 0.25,
      target: '#Platform',
      goTouchUp: '#up',
      goTouchBottom: '#down',
      goTouchChange: '#lamp',
      platform: '#Platform/seat',
    }),
  ]),
}
