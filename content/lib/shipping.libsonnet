// Declarations that put things where the game looks for them.
local template(root) = if std.isObject(root) && !('inline' in root) then { inline: 'template', fields: root } else root;
local resource(path, value) = { declare: 'resource', path: path, value: template(value) };
local entry(table, key, value) = { declare: 'entry', table: table, key: key, value: template(value) };

{
  // In these, `value` is a node or a reference to an asset.
  resource:: resource,
  kv(key, value):: entry('KV', key, value),
  effect(id, value):: entry('EffectsManager', id, value),
  bundle(name, value):: { declare: 'bundle', name: name, value: template(value) },

  scene(name, objects):: resource('Scenes/' + name, { name: name, children: objects }),

  // From the names that the game asks for, to ours.
  clips(sounds):: [resource('music/' + name, 'sound:' + sounds[name]) for name in std.objectFields(sounds)],
  pictures(pictures, folder='Picture')::
    [resource(folder + '/' + name, 'sprite:' + pictures[name]) for name in std.objectFields(pictures)],

  // A picture that the dress table names by `id`.
  dressPart(id, picture)::
    entry('DressManager', id, { name: std.toString(id), components: [{ class: 'SpriteRenderer', sprite: 'sprite:' + picture }] }),

  // An asset that others refer to as 'kind:name'.
  asset(kind, name, fields):: { declare: 'asset', kind: kind, path: name, fields: fields },

  // What the `Units` field of UnitsAll takes: the catalogue of every declared unit.
  catalogue:: 'template:catalogue',
  // The same units in groups: one for each room or kind of template file (its folder's name under templates/), and
  // "player" (characters), "Hair" (hair styles), "monster", "background" (room walls and skies), "common" (the room's
  // camera and the character drawer) and "Main" (the map's). For the developer scenes' palettes.
  groupedCatalogue:: 'template:catalogue/grouped',
}
