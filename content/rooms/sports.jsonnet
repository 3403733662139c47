// The sports hall as it is before anyone has played in it: the changing corner and the billiard table 0-1300, the
// court with its balls, benches and drinks -2700, and the playground with its slides, podium and mats -4000. Back to
// front; x and y in pixels from the room's bottom left. Its units are in templates/room.jsonnet (10000-10399),
// templates/sports.jsonnet (17000-17199, the basketball and its stand) and templates/sports/ (17500-17649), with
// visitors of the whole game.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('sports', [
  place('room-sky', 0, 375),
  place('sports-walls', 0, 375, on=[
    place('potted-plant', 520, surface='left sill'),
    place('sports-trophy', 660, surface='left sill'),
    place('cactus', 3300, surface='right sill'),
    place('hall-diving-mask', 3368, surface='right sill'),
  ]),

  // On the walls.
  place('sports-door', 150, 198),
  place('clock', 1000, 600),
  place('pendant-yellow', 580, 598),
  place('towel-rail-hall', 880, 520, on=[
    place('hanging-towel-teal', -78),
    place('hanging-towel-sun', 0),
    place('hanging-towel-grape', 78),
  ]),
  place('stopwatch', 1560, 360),
  place('hall-pennant', 2460, 580),
  place('pendant-teal', 1400, 598),
  place('shelf-short', 1720, 620, on=[place('hall-megaphone', -60), place('shuttlecock', 6), place('hall-clipboard', 66)]),
  place('shelf-short', 2290, 620, on=[place('hall-chequered-flag', -62), place('hall-yo-yo', 4), place('hall-running-shirt', 62)]),
  place('shelf-long', 3700, 430, on=[
    place('gold-medal', -140),
    place('silver-medal', -70),
    place('bronze-medal', 0),
    place('hall-sports-medal', 70),
    place('rosette', 140),
  ]),

  // Against the back wall.
  place('lockers', 318, 186, scale=0.9, on=[place('backpack', -44), place('billed-cap', 44)]),
  place('sandbag', 1150, 160),
  place('ball-rack', 1370, 185, on=[
    place('hall-rugby-ball', -50, surface='tier 1'),
    place('hall-american-football', 50, surface='tier 1'),
    place('hall-baseball', -54, surface='tier 2'),
    place('hall-softball', 0, surface='tier 2'),
    place('football', 54, surface='tier 2'),
    place('hall-volleyball', -44, surface='tier 3'),
    place('football', 44, surface='tier 3'),
  ]),
  place('sports-bench', 1720, 175, on=[
    place('folded-towel-leaf', -78, surface='seat left'),
    place('water-bottle-coral', 30, surface='seat right'),
    place('coach-whistle', 86, surface='seat right'),
  ]),
  place('hoop', 2000, 160),
  place('ball-cart', 2240, 150, on=[place('football', -36), place('hall-volleyball', 34)]),
  place('kit-table', 2530, 175, on=[
    place('water-bottle-teal', -84),
    place('water-bottle-sky', -44),
    place('banana', 4),
    place(13100, 64),
  ]),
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
  // The lifeguard, who keeps an eye on everyone, sits by the lockers.
  place('sports-bench', 300, 40, on=[
    place('lifeguard', -62, surface='seat left'),
    place('folded-towel-coral', 62, surface='seat right'),
  ]),
  place('cue', 760, 30),
  place('hall-boxing-glove', 1060, 10),
  place('badminton', 1372, 4),
  place('small-slide', 3270, 30),
  place('mat-stack', 3860, 20, on=[
    place('ring-buoy', -52),
    place('salon-goggles', 8),
    place('one-piece-swimsuit', 62),
  ]),

  // Loose on the floor.
  place('flying-disc', 60, 44),
  place('running-shoe', 150, 6),
  place('training-cone', 1460, 36),
  place('training-cone-sun', 1650, 14),
  place('hall-bowling', 1790, 6),
  place('skipping-rope-leaf', 1960, 8),
  place('ping-pong', 2070, 4),
  place('sports-basketball', 2160, 40),
  place('hall-lacrosse-stick', 2262, 4),
  place('skipping-rope', 2480, 10),
  place('hula-hoop', 2580, 12),
  place('hall-hockey-stick', 2790, 10),
  place('training-cone', 2684, 30),
  place('roller-skate', 2900, 24),
  place('skateboard', 3010, 8),
  place('hall-cricket-bat', 3580, 6),
  place('hula-hoop-teal', 3700, 8),

  // A footballer and his young teammate on the court, and a swimmer on her way to the slide.
  place('footballer', 1590, 30),
  place('footballer-kid', 2380, 24),
  place('swimmer-kid', 3130, 24),
])
