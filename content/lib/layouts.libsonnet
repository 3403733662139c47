// Where units stand: rooms, stage sets and the sections of the map.
local place(unit, x=null, y=0, on=[], surface=0, flip=false, scale=1, turn=0, drag=null, active=true, z=0) =
  local sides = if std.isArray(scale) then scale else [scale, scale];
  {
    unit: unit,
    x: x,
    y: y,
    z: z,
    scale: [if flip then -sides[0] else sides[0], sides[1]],
    turn: turn,
    drag: drag,
    active: active,
    on: on,
    surface: surface,
  };

{
  // `unit` is an id or a name. In a room, x and y are pixels from its bottom left. Inside another placement's `on`,
  // x is measured from that unit's origin (the middle of the surface when left out) and y from its `surface`.
  place:: place,

  // On the map: `radius` pixels from the wheel's hub and `angle` degrees clockwise from its top, standing upright there.
  onWheel(unit, angle, radius, flip=false, scale=1, z=0)::
    local radians = angle * std.acos(-1) / 180;
    place(unit, radius * std.sin(radians), radius * std.cos(radians), flip=flip, scale=scale, turn=-angle, z=z),

  // `placements` are listed back to front; or it is the text of a layout file (`importstr 'home.txt'`).
  room(name, placements):: { declare: 'room', name: name, placements: placements },
  stageSet(name, placements):: { declare: 'set', name: name, placements: placements },
  section(index, placements):: { declare: 'section', id: index, placements: placements },
}
