// The theatre's four stage sets, and the pieces that they are built of. Choosing a set's sign on the stage builds its
// pieces behind the curtain; the castle's also brings the king onto the stage, from wherever he is in the room.
// Set lines are placed as a room is, from the room's bottom left: the stage's boards are at y 336, from x 1000 to
// 2200. Each set has a painted backcloth at the back of the boards and a few pieces to stand, sit or lay things on.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local place = rt.place;

local seat(name, left, right, height) = rt.seat(
  name, left, right, height,
  adult=[(left + right) / 2, height - cast.seatDrop.adult],
  child=[(left + right) / 2, height - cast.seatDrop.child],
);
local sitOn = rt.cases([rt.case(373)]);

local boards = 336;
// The backcloth stands a little further back than the pieces, so that it is drawn behind them.
local cloth(name) = place(name, 1600, boards + 6);

[
  rt.furniture(19100, 'theatre/cloth-city', name='cloth-city'),
  rt.furniture(19101, 'theatre/street-lamp', name='stage-street-lamp'),
  rt.furniture(19102, 'theatre/bench', [seat('seat left', -100, -4, 62), seat('seat right', 4, 100, 62)], name='stage-bench') + sitOn,
  rt.furniture(19110, 'theatre/cloth-space', name='cloth-space'),
  rt.furniture(19111, 'theatre/rocket', name='stage-rocket'),
  rt.furniture(19112, 'theatre/moon-rock', [rt.surface('top', -80, 80, 92)], name='stage-moon-rock'),
  rt.furniture(19120, 'theatre/cloth-castle', name='cloth-castle'),
  rt.furniture(19121, 'theatre/tower', [rt.surface('balcony', -100, 100, 170)], name='stage-tower'),
  rt.furniture(19122, 'theatre/throne', [seat('seat', -60, 60, 104)], name='stage-throne') + sitOn,
  rt.furniture(19130, 'theatre/cloth-forest', name='cloth-forest'),
  rt.furniture(19131, 'theatre/tree', name='stage-tree'),
  rt.furniture(19132, 'theatre/stump', [rt.surface('top', -40, 40, 80)], name='stage-stump'),

  rt.stageSet('剧院布景城市', [cloth('cloth-city'), place('stage-street-lamp', 1220, boards), place('stage-bench', 1860, boards)]),
  rt.stageSet('剧院布景宇宙', [cloth('cloth-space'), place('stage-rocket', 1260, boards), place('stage-moon-rock', 1880, boards)]),
  rt.stageSet('剧院布景1城堡', [
    cloth('cloth-castle'),
    place('stage-tower', 1220, boards),
    place('stage-throne', 1900, boards),
    place('king', 1560, boards, drag=true),
  ]),
  rt.stageSet('剧院布景森林', [cloth('cloth-forest'), place('stage-tree', 1240, boards), place('stage-stump', 1900, boards)]),
]
