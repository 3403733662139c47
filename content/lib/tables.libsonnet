// Rows of the config tables. A column that holds a unit takes its id or its name.
local row(table, cells) = { declare: 'row', table: table, row: cells };
local joined(separator, value) = if std.isArray(value) then std.join(separator, std.map(std.toString, value)) else std.toString(value);

local casesRow(unit, cases) = row('FixedConfig', {
  Id: unit,
  type: joined(',', [case.code for case in cases]),
  music: joined(',', [case.music for case in cases]),
  casetype: joined(',', [case.parameter for case in cases]),
});

{
  // A row without an `Id` gets the next free one.
  row:: row,

  // One function case. `sound` and `parameter` may be lists.
  case(code, sound=null, parameter=0):: {
    code: code,
    music: if sound == null then 0 else joined('&', ['<clip:' + name + '>' for name in (if std.isArray(sound) then sound else [sound])]),
    parameter: joined('&', parameter),
  },
  casesOf:: casesRow,

  // Add these to a unit: `rt.item(…) + rt.cases([…])`.
  cases(cases):: { also+: [casesRow(self.id, cases)] },
  // From a surface's type to the angle at which the unit lies on it: `{ '3': 90 }`.
  angles(bySurfaceType):: {
    local unit = self,
    local state = [c for c in unit.components if c.class == 'ItemStateComponent'][0],
    also+: [row('UnitConfig', { Id: unit.id, size: state.size, type: state.type, platformAngle: std.toString([bySurfaceType]) })],
  },
}
