// The nodes and components that templates are made of. Lengths are pixels with y up; angles are degrees, anticlockwise.
local units(pixels) = if std.isArray(pixels) then [p / 100 for p in pixels] else pixels / 100;
local component(class, fields={}) = fields { class: class };

local node(name, components=[], children=[], at=null, turn=0, scale=1, key=null, layer=null, tag=null, active=true) = {
  name: name,
  components: components,
  children: children,
  [if at != null then 'position']: [at[0] / 100, at[1] / 100, if std.length(at) > 2 then at[2] else 0],
  [if turn != 0 then 'rotation']: [0, 0, turn],
  [if scale != 1 then 'scale']: if std.isArray(scale) then [scale[0], scale[1], 1] else [scale, scale, 1],
  [if key != null then 'key']: key,
  [if layer != null then 'layer']: layer,
  [if tag != null then 'tag']: tag,
  [if !active then 'active']: false,
};

local renderer(picture, fields={}) =
  component('SpriteRenderer', fields { sprite: if picture == null then null else 'sprite:' + picture });

{
  // Pixels (a number or a list) in world units, for fields that take those.
  units:: units,
  component:: component,
  node:: node,
  renderer:: renderer,

  // A node that shows a picture, with the picture's pivot at `at`. `fields` go to its SpriteRenderer.
  picture(name, picture, at=null, turn=0, scale=1, key=null, active=true, fields={}, components=[], children=[])::
    node(name, [renderer(picture, fields)] + components, children, at, turn, scale, key, active=active),

  // `area` is [left, bottom, right, top].
  box(area, fields={}):: component('BoxCollider2D', fields {
    offset: [(area[0] + area[2]) / 200, (area[1] + area[3]) / 200],
    size: [(area[2] - area[0]) / 100, (area[3] - area[1]) / 100],
  }),
  circle(radius, at=[0, 0], fields={}):: component('CircleCollider2D', fields { radius: radius / 100, offset: units(at) }),
  polygon(points, fields={}):: component('PolygonCollider2D', fields { points: std.map(units, points) }),

  // A NamedReferences table, from key to reference. Nodes with a `key` are added to it.
  references(table={}):: component('NamedReferences', { data: [{ key: k, value: table[k] } for k in std.objectFields(table)] }),

  // References to assets, for the fields of components.
  sound(name):: 'sound:' + name,
  text(text):: { inline: 'text', fields: { text: text } },
  template(root):: { inline: 'template', fields: root },

  // Names and numbers that the game looks up by itself. They may stand inside longer texts, and the packer checks them.
  id(unit):: '<id:' + unit + '>',
  effectId(id):: '<effect:' + id + '>',
  clip(sound):: '<clip:' + sound + '>',
}
