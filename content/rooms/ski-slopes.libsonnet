// The ski room's slopes, rink, snow holes and hot spring, placed after the rest of the room (see rooms/ski.jsonnet).
// The toboggan run stands on the flat snow with its tower at 3920; what comes down its lanes runs out along the
// ground to the snowdrift at 5110, through the heap of fresh snow. The rink, the spring's button and the spring
// follow to the room's end; the snow holes and the things to ride lie in front of the run.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

[
  place('toboggan-run', 3920, -70),
  place('snow-hill', 5110, -262),
  place('snow-holes', 4240, -262),
  place('sled', 4500, -214),
  place('skis', 4640, -244),
  place('snowboard', 4790, -204),
  place('snow-tube', 4930, -250),
  place('ice-rink', 5620, -262, on=[
    place('hockey-stick', -235),
    place('puck', -110),
    place('curling-stone', 60),
    place('penguin', 200),
  ]),
  place('spring-button', 6010, -100),
  place('skater', 5250, -120),
  place('hot-spring', 6270, -250, on=[place('grandpa-sweater', 40)]),
]
