// The restaurant kitchen's dishwasher and its recycling bin.
// Ids: 12070-12079.
local rt = import 'lib/rt.libsonnet';

// A tap shuts the dishwasher's door and it washes, humming, with its rack out of sight; the next tap opens the door
// and the rack comes back with what was on it. The door is hinged at its foot: open, it lies flat below the rack.
local doorFoot = 20, doorOpen = 0.12;
local rackLine = 40, rackBelow = 24, rackAbove = 40;
local rack = rt.platform('rack', [-48, rackLine - rackBelow, 48, rackLine + rackAbove], { isLine: true, linePos: rackBelow / 100 },
                         children=[rt.picture('wires', 'restaurant/kitchen/rack', at=[0, rackLine - 8])]);
local door = rt.pivot('restaurant/kitchen/dishwasher-door', 0.5, 0);
local shut(from, to) = { door: { scale: [[1, from], [1, to]] } };
local washer = rt.node('machine', [
  rt.skeleton([
    rt.slot('door', door, at=[0, doorFoot]),
    rt.slot('bubbles', rt.centered('icon/bubbles@40'), at=[0, doorFoot + 56], fields={ visible: false }),
    rt.slot('light', rt.centered('restaurant/kitchen/dishwasher-light'), at=[40, 156]),
  ], [
    rt.animation('0-1', 0.45, shut(doorOpen, 1) { bubbles: { visible: [0] }, light: { alpha: [0] } }),
    rt.animation('1', 1.2, {
      door: { move: [[0, 0], [1.5, 0], [-1.5, 0], [1.5, 0], [0, 0]] },
      bubbles: { visible: [1], scale: [0.8, 1.1, 0.8], turn: [0, 25, 0], move: [[0, -4], [0, 4], [0, -4]] },
      light: { alpha: [1, 0.3, 1] },
    }),
    rt.animation('1-0', 0.45, shut(1, doorOpen) { bubbles: { visible: [0] }, light: { alpha: [0] } }),
  ]),
  rt.component('AudioSource'),
  // On a part, so that it wakes after the unit has its touch; the part is the unit's front, so that the door shuts
  // over the rack.
  rt.component('Dishwasher', {
    goTouch: '#drag',
    platformComponents: ['#Platform/rack'],
    ske: '#mask',
    ado: '#mask',
    clipOpen: rt.sound('restaurant/kitchen/dishwasher-run'),
    clipClose: rt.sound('restaurant/kitchen/dishwasher-door'),
  }),
]);

// Whatever is let go over the recycling bin, a garment too, goes down into it and is gone. Tapped, it rattles.
local soundOnce = 7;

[
  rt.furniture(12070, 'restaurant/kitchen/dishwasher', [rack], name='dishwasher', front=washer),
  rt.furniture(12071, 'restaurant/kitchen/recycling-bin', [rt.platform('opening', [-46, 40, 46, 132], {})], name='recycling-bin',
               front='restaurant/kitchen/recycling-bin-front',
               components=[rt.component('TrashRecycling')], parts=[rt.node('mouth', [rt.component('DragPhysics')], at=[0, 60])])
  + rt.cases([rt.case(1000 + soundOnce, sound='restaurant/bin')]),
]
