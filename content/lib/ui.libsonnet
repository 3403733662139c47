// Nodes for screens and panels, as `rt.ui`. Lengths are canvas pixels with y up.
local nodes = import 'nodes.libsonnet';
local pictures = import 'pictures.libsonnet';
local component = nodes.component;

local anchors = {
  topLeft: [0, 1],
  top: [0.5, 1],
  topRight: [1, 1],
  left: [0, 0.5],
  center: [0.5, 0.5],
  right: [1, 0.5],
  bottomLeft: [0, 0],
  bottom: [0.5, 0],
  bottomRight: [1, 0],
};

// Without a `size` it fills its parent.
local panel(name, children=[], at=[0, 0], size=null, anchor='center', pivot=[0.5, 0.5], components=[], key=null, active=true) =
  local rect = { anchorMin: anchors[anchor], anchorMax: anchors[anchor], pivot: pivot, anchoredPosition: at, sizeDelta: size };
  nodes.node(name, (if size == null then [] else [component('RectTransform', rect)]) + components, children, key=key, layer='UI', active=active);

local image(name, picture, at=[0, 0], size=null, anchor='center', fields={}, components=[], children=[], key=null, active=true) =
  local bounds = pictures.bounds(picture);
  local shown = component('Image', fields { sprite: pictures.sprite(picture) });
  panel(name, children, at, if size == null then [bounds.width, bounds.height] else size, anchor, components=[shown] + components, key=key, active=active);

{
  canvas(name, children, fields={}, components=[], key=null, active=true)::
    panel(name, children, components=[component('Canvas', fields)] + components, key=key, active=active),
  panel:: panel,

  // `at` is its middle. It has the picture's size unless given another.
  image:: image,
  button(name, picture, at=[0, 0], size=null, anchor='center', fields={}, components=[], children=[], key=true, active=true)::
    image(name, picture, at, size, anchor, fields, [component('Button')] + components, children, key, active),

  // A plain colour over the whole parent.
  fill(name, color, children=[], components=[], key=null, active=true)::
    panel(name, children, components=[component('Image', { color: color })] + components, key=key, active=active),

  label(name, text, at=[0, 0], size=[600, 60], fontSize=32, color=pictures.color.ink, anchor='center', fields={}, key=null)::
    local shown = component('Text', { text: text, fontSize: fontSize, color: color, raycastTarget: false } + fields);
    panel(name, [], at, size, anchor, components=[shown], key=key),
}
