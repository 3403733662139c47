// Skeletons and animators, in pixels and picture names. src/engine/anim/Keyframes.h says what the keys mean.
local nodes = import 'nodes.libsonnet';
local pictures = import 'pictures.libsonnet';

local curve(target, keys) = keys {
  target: target,
  [if 'move' in keys then 'move']: std.map(nodes.units, keys.move),
  [if 'scale' in keys then 'scale']: [if std.isArray(key) then key else [key, key] for key in keys.scale],
  [if 'picture' in keys then 'picture']: std.map(pictures.sprite, keys.picture),
};

local animation(name, seconds, curves={}) = {
  name: name,
  seconds: seconds,
  curves: [
    curve(target, keys)
    for target in std.objectFields(curves)
    for keys in (if std.isArray(curves[target]) then curves[target] else [curves[target]])
  ],
};

local part(name, bone, at, turn, scale) = {
  name: name,
  bone: bone,
  position: nodes.units(at),
  rotation: turn,
  scale: if std.isArray(scale) then scale else [scale, scale],
};

{
  // `curves` maps each target to its keys, or to a list of such when they need different `times`.
  animation:: animation,
  state(name, seconds, curves={}, loop=false):: animation(name, seconds, curves) { loop: loop },

  bone(name, at=[0, 0], bone='', turn=0, scale=1):: part(name, bone, at, turn, scale),
  slot(name, picture, at=[0, 0], bone='', turn=0, scale=1, fields={})::
    part(name, bone, at, turn, scale) + fields { picture: pictures.sprite(picture) },

  // A SkeletonAnimation component. Slots are drawn in order.
  skeleton(slots, animations, bones=[], fields={}):: nodes.component('SkeletonAnimation', fields {
    skeleton: { inline: 'skeleton', fields: { bones: bones, slots: slots, animations: animations } },
  }),

  // An Animator component, which begins in the first state.
  animator(states, fields={})::
    nodes.component('Animator', fields { data: { inline: 'animator', fields: { states: states } } }),
}
