// The laboratory as it is before anyone has played in it: the experiments' bench 0-1500, the specimen case, the
// colour machine and the growing table -2700, the telescope, the skeleton and the space shelf -4000. Back to front; x
// and y in pixels from the room's bottom left. Its units are in templates/room.jsonnet (10000-10399),
// templates/laboratory.jsonnet (18000-18199 and the lab cup) and templates/laboratory/ (18200-18449), with things of
// other rooms placed again and visitors of the whole game.
local rt = import 'lib/rt.libsonnet';
local place = rt.place;

rt.room('laboratory', [
  place('room-sky', 0, 375),
  place('laboratory-walls', 0, 375, on=[
    place('cactus', 420, surface='bench sill'),
    place('herb', 580, surface='bench sill'),
    place('potted-plant', 3040, surface='globe sill'),
    place('tulip', 3180, surface='globe sill'),
  ]),

  // Rugs and mats lie under whatever comes down on them, so they come before everything on the floor.
  place('lab-rug', 2400, 60),

  // On the walls.
  place('laboratory-door', 120, 198),
  place('lab-curtains', 500, 690),
  place('pendant-teal', 500, 598),
  place('shelf-short', 850, 560, on=[place(11120, -66), place('lab-hourglass-not-done', 4), place('lab-spiral-notepad', 70)]),
  place('shelf-long', 1130, 440, on=[place('microscope', -110), place('dna-model', 0), place('petri-dish', 100)]),
  place('clock', 1420, 610),
  place('poster-colours', 1720, 525),
  place('pendant-yellow', 2190, 598),
  place('lab-board', 2440, 580, scale=0.85),
  place('poster-atom', 2820, 560),
  place('lab-curtains', 3110, 690),
  place('planets-mobile', 3110, 745),
  place('pendant-teal', 3440, 598),
  place('poster-moon', 3870, 610),

  // Against the back wall.
  place('lab-bench', 760, 170, on=[
    place('tube-rack', -190, on=[
      place('test-tube-coral', -66), place('test-tube-sun', -22), place('test-tube-leaf', 22), place('test-tube-grape', 66),
    ]),
    place('lab-thermometer', -46),
    place('lab-burner', 60, on=[place('lab-cup')]),
    place('disinfectant', 176),
    place('lab-timer-clock', 252),
  ]),
  place('lab-cabinet', 1420, 170, on=[
    place('lab-battery', -44, surface='low'),
    place('lab-electric-plug', 40, surface='low'),
    place('lab-goggles', -40, surface='middle'),
    place('lab-clamp', 42, surface='middle'),
    place('magnet', -40, surface='high'),
    place(10208, 40, surface='high'),
    place('lab-brain', -50, surface='top'),
    place('lab-stopwatch', 50, surface='top'),
  ]),
  place('specimen-case', 1720, 170, on=[
    place(11063, -108, surface='top'),
    place(14116, -36, surface='top'),
    place('lab-coral', 36, surface='top'),
    place(11109, 100, surface='top'),
    place(15101, -94, surface='middle'),
    place(11142, -30, surface='middle'),
    place(15100, 34, surface='middle'),
    place(15103, 96, surface='middle'),
    place(15102, -96, surface='low'),
    place(15104, -32, surface='low'),
    place(15105, 32, surface='low'),
    place('magnifier', 96, surface='low'),
  ]),
  place('colour-machine', 2000, 172),
  place('grow-bench', 2440, 170, on=[
    place(12141, -100), place('lab-shamrock', -34), place(10215, 32), place(15106, 100),
  ]),
  place('lab-telescope', 2830, 160),
  place('skeleton-model', 3260, 172),
  place('space-shelf', 3640, 172, on=[
    place('lab-satellite', -76, surface='top'),
    place('lab-ringed-planet', 4, surface='top'),
    place('lab-comet', 80, surface='top'),
    place('lab-full-moon', -64, surface='high'),
    place('lab-globe-showing-americas', 0, surface='high'),
    place('lab-crescent-moon', 64, surface='high'),
    place('books', -62, surface='middle'),
    place('lab-bulb', 0, surface='middle'),
    place('lab-satellite-antenna', 62, surface='middle'),
    place('toy-saucer', -46, surface='low'),
    place(15126, 50, surface='low'),
  ]),
  place('plant-tall', 3920, 170),

  // The front of the room, from the back: what stands further up is further away.
  place('lab-stool', 626, 96),
  place('lab-stool', 896, 96),
  place('lab-table', 2480, 70, on=[place('round-flask', -36), place('cone-flask', 36)]),
  place('lab-stool', 2330, 50),
  place('lab-stool', 2630, 50),
  place('lab-table', 330, 60, on=[place('lab-gear', -40), place('lab-linked-paperclips', 36)]),
  place('lab-table', 3130, 60, on=[place('lab-laptop', -34), place('lab-clipboard', 42)]),
  place('lab-stool', 3222, 24),
  place('globe', 3420, 60, scale=1.3),
  place('lab-trolley', 2790, 30, on=[
    place('lab-alembic', -56, surface='top'),
    place(22113, 20, surface='top'),
    place(22112, 74, surface='top'),
    place(15123, -40, surface='low'),
    place('lab-nut-and-bolt', 50, surface='low'),
  ]),
  place('toy-robot', 450, 24),
  place('toy-rocket', 1590, 40),
  place('toy-germ', 1830, 30),
  // A crate of finds from the garden, still to be sorted into the specimen case.
  place(12028, 2010, 26, on=[place(15101, -46), place(11142, 0), place(15100, 44)]),

  // A scientist at the bench, two children who have come to try the experiments, and an astronaut by the models of
  // the sky.
  place('scientist', 1110, 20),
  place('rocket-tee', 2210, 24),
  place('stargazer', 2990, 22),
  place('astronaut', 3850, 20),
])
