// The town seen whole, made of the map's pictures: the title's wheel, and the intro in which it grows.
local rt = import 'lib/rt.libsonnet';

local houses = ['home', 'restaurant', 'theatre', 'school', 'garden', 'laboratory', 'sports', 'salon', 'ski', 'station', 'dentist', 'shop'];
local trees = ['tree-green', 'tree-blossom', 'tree-teal', 'tree-apple', 'tree-poplar', 'tree-gold', 'tree-green', 'fir-tall', 'fir-small', 'tree-apple', 'tree-teal', 'tree-blossom'];
local meadow = ['sheep', 'tree-apple', 'bush-flower', 'fountain', 'tree-blossom', 'sheep', 'tree-teal', 'snowman', 'bush-berry', 'tree-gold'];
local axles = { red: 21, bus: 28, 'ice-cream': 24, teal: 21, fire: 28, police: 21 };  // From each car's middle.

local group(transform, body) = ['<g transform="' + transform + '">', body, '</g>'];
local fromMap(names, prefix='') = [rt.use('map/' + prefix + name) for name in names];
local cars = [
  [rt.use('map/car-' + car + '-side'), [rt.use('map/car-wheel', side * axles[car], -1) for side in [-1, 1]]]
  for car in std.objectFields(axles)
];

// 0 until `start`; then it grows, overshoots and settles on 1.
local pop(time, start, seconds=0.4) =
  local left = 1 - std.clamp((time - start) / seconds, 0, 1);
  1 - left * left * (2.7 * left - 1.7);
local popped(time, start, scale, body) = if time <= start then [] else group('scale(' + scale * pop(time, start) + ')', body);

// Things standing evenly round the planet, clockwise from `degrees`. They pop up in turn, the first at `start`.
local ring(things, radius, scale, degrees, time, start) = [
  local share = i / std.length(things);
  group('rotate(' + (degrees + 360 * share) + ') translate(0 ' + -radius + ')', popped(time, start + 0.8 * share, scale, things[i]))
  for i in std.range(0, std.length(things) - 1)
];

// About its hub, `time` seconds into the intro.
local town(time) = [
  ring(fromMap(trees), 345, 0.72, 15, time, 0.35),
  popped(time, -0.05, 1, rt.use('title/planet')),
  ring(fromMap(houses, 'house-'), 336, 0.58, 0, time, 0.3),
  ring(cars, 297, 0.8, 15, time, 0.6),
  ring(fromMap(meadow), 204, 0.64, 30, time, 0.5),
];

local introSeconds = 2.6;

{
  wheel: rt.svg(1000, 1000, group('translate(500 500)', town(introSeconds))),

  // Square and see-through, so that it suits a screen of any width.
  introSize: 750,
  intro: rt.video($.introSize, $.introSize, introSeconds, fps=25, draw=function(time) group('translate(375 375)', [
    group('scale(0.72) rotate(' + 20 * (time - introSeconds) + ')', town(time)),
    popped(time, 1.4, 0.74, rt.use('title/logo')),
  ])),
}
