// The sports hall as it is before anyone has played in it: the billiard corner 0-1300, the basketball court -2700
// and the playground corner -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in
// templates/room.jsonnet (10000-10399) and templates/sports.jsonnet (17000-17199, the basketball and its stand),
// with visitors of the whole game.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('sports', [
  place('room-sky', 0, 375),
  place('sports-walls', 0, 375, on=[
    place('potted-plant', 520, surface='left sill'),
    place('sports-trophy', 660, surface='left sill'),
    place('cactus', 3300, surface='right sill'),
  ]),

  // On the walls.
  place('sports-door', 150, 198),
  place('clock', 1000, 600),
  place('pendant-yellow', 580, 598),
  place('stopwatch', 1560, 360),
  place('stopwatch', 2440, 360),
  place('pendant-teal', 2000, 598),
  place('shelf-long', 3700, 430, on=[place('gold-medal', -80), place('tennis-ball', 20), place('football', 100)]),

  // Against the back wall.
  place('sandbag', 1150, 160),
  place('hoop', 2000, 160),
  place('big-slide', 2800, 150),
  place('podium', 3620, 140),

  // The front of the room, from the back: what stands further up is further away.
  place('billiard-table', 700, 80, on=[
    place('ball-white', -140, 0, surface='cloth'),
    place('ball-red', 90, 0, surface='cloth'),
    place('ball-yellow', 124, 18, surface='cloth'),
    place('ball-blue', 124, -18, surface='cloth'),
    place('ball-green', 158, 36, surface='cloth'),
    place('ball-grape', 158, 0, surface='cloth'),
  ]),
  place('cue', 760, 30),
  place('small-slide', 3270, 30),
  place('sports-basketball', 2160, 40),

  // A footballer, a boy who loves the slide and a granny who has come to cheer.
  place('footballer', 1800, 30),
  place('boy-stripes', 3150, 24),
  place('granny', 1250, 20),
])
