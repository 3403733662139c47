// The laboratory as it is before anyone has played in it: the experiments' bench 0-1500, the colour machine
// -2700 and the globe's corner -4000. Back to front; x and y in pixels from the room's bottom left. Its units are in
// templates/room.jsonnet (10000-10399) and templates/laboratory.jsonnet (18000-18199 and the lab cup), with visitors
// of the whole game.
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

  // On the walls.
  place('laboratory-door', 120, 198),
  place('pendant-teal', 500, 598),
  place('shelf-long', 1180, 440, on=[place('microscope', -110), place('dna-model', 0), place('petri-dish', 100)]),
  place('clock', 1420, 610),
  place('poster-colours', 1700, 450),
  place('pendant-yellow', 2400, 598),
  place('poster-atom', 2820, 450),
  place('shelf-short', 3560, 440, on=[place('magnifier', -50), place('lab-bulb', 50)]),
  place('pendant-teal', 3800, 598),

  // Against the back wall.
  place('lab-bench', 760, 170, on=[
    place('tube-rack', -190, on=[
      place('test-tube-coral', -66), place('test-tube-sun', -22), place('test-tube-leaf', 22), place('test-tube-grape', 66),
    ]),
    place('lab-burner', 60, on=[place('lab-cup')]),
    place('disinfectant', 200),
  ]),
  place('lab-cabinet', 1290, 170, on=[
    place('lab-goggles', 0, surface='middle'),
    place('magnet', -40, surface='high'),
    place(10208, 40, surface='high'),
  ]),
  place('colour-machine', 2000, 172),
  place('plant-tall', 3920, 170),

  // The front of the room, from the back: what stands further up is further away.
  place('lab-rug', 2400, 60),
  place('lab-table', 2480, 70, on=[place('round-flask', -36), place('cone-flask', 36)]),
  place('globe', 3420, 60, scale=1.3),

  // A scientist at the bench, and two children who have come to try the experiments.
  place('scientist', 1110, 20),
  place('rocket-tee', 2250, 24),
  place('stargazer', 3720, 22),
])
