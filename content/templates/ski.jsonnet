// The ski room, outdoors on a mountain: the summit 0-1500, the slope down to 3050 and the flat snow at its foot to
// 6500. The room is drawn 280 px further up and down than others, since its panning follows the slope.
// Ids: 21000-21099 the slope, the sky and the lift, 21100-21199 loose things.
local rt = import 'lib/rt.libsonnet';

// The whole picture is 1310 px high, too high for pieces at the usual density.
local tall(picture) =
  local b = rt.bounds(picture);
  [
    rt.svg(1000, b.height, rt.use(picture, -1000 * i, b.height / 2), pivot=[0, b.height / 2], density=1.5)
    for i in std.range(0, std.ceil(b.width / 1000) - 1)
  ];

// The snow that things stand on, a band 210 px deep along the ground, from the room's bottom left.
local ground = [[0, 490], [1500, 483], [1800, 435], [2100, 303], [2400, 143], [2700, 3], [3050, -70], [6500, -70]];
local floor = ground + [[p[0], p[1] - 210] for p in std.reverse(ground)];

[
  rt.background(21000, 'ski-slope', tall('ski/slope'), floor=floor, class='SkiBackgroundComponent'),
  rt.sky(21001, 'ski-sky', tall('ski/sky')),
]
