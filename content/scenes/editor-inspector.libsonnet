// The room editor's inspector: a board at the top right of the editor's canvas that shows the selected item (its
// template id, position, turn, alpha and draggable flag) with buttons to mirror and delete it, and the outline that
// it draws round the item in the room.
//
//   local inspector = import 'editor-inspector.libsonnet';
//   ui.canvas('EditorCanvas', [..., inspector.panel()]),   // on a canvas
//   inspector.outline(),                                   // in the world, at the top of the scene
//
// The panel's component `ItemEditor` has the key 'ItemEditor' (or `key`), for the shell's field `itemEditor`.
local rt = import 'lib/rt.libsonnet';
local ui = rt.ui;
local c = rt.color;

local width = 340, rowHeight = 56, inset = 30;
local inner = width - 2 * inset;
local labelWidth = 84;
local fieldWidth = inner - labelWidth;

// Flat rounded pieces in the game's palette.
local pill(w, h, fill) = rt.svg(w, h, [
  '<rect width="' + w + '" height="' + h + '" rx="' + h / 2 + '" fill="' + fill + '"/>',
], border=[h / 2, h / 2, h / 2, h / 2]);
local box(size, fill, radius) = rt.svg(size, size, [
  '<rect width="' + size + '" height="' + size + '" rx="' + radius + '" fill="' + fill + '"/>',
]);
local knob(size) = rt.svg(size, size, [
  '<circle cx="' + size / 2 + '" cy="' + size / 2 + '" r="' + size / 2 + '" fill="' + rt.shade(c.sky) + '"/>',
  '<circle cx="' + size / 2 + '" cy="' + size / 2 + '" r="' + (size / 2 - 5) + '" fill="' + c.white + '"/>',
]);
local tick = rt.svg(40, 40, [
  '<path d="M9 21 L17 29 L31 12" fill="none" stroke="' + c.white + '" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>',
]);
// Two halves of an arrow facing a line: the picture of mirroring.
local mirror = rt.svg(56, 40, [
  '<rect x="25" y="2" width="6" height="36" rx="3" fill="' + c.white + '"/>',
  '<path d="M20 8 L20 32 L4 20 Z" fill="' + c.white + '" stroke="' + c.white + '" stroke-width="4" stroke-linejoin="round"/>',
  '<path d="M36 8 L36 32 L52 20 Z" fill="' + c.white + '" stroke="' + c.white + '" stroke-width="4" stroke-linejoin="round" opacity="0.6"/>',
]);

local field = pill(56, 44, c.white);
local track = pill(40, 16, rt.shade(c.cream));
local filled = pill(40, 16, c.sky);

local caption(name, text, at, w=labelWidth, size=24, alignment='middleLeft', key=null) =
  ui.label(name, text, at, [w, rowHeight], fontSize=size, anchor='topLeft', fields={ alignment: alignment }, key=key);

// A node whose rectangle spans its parent's, less `margin` on the left and right.
local stretched(name, components=[], children=[], anchorMax=[1, 1], margin=0, key=null) = rt.node(name, [
  rt.component('RectTransform', { anchorMin: [0, 0], anchorMax: anchorMax, pivot: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: [-2 * margin, 0] }),
] + components, children, layer='UI', key=key);

// `y` is the middle of the row, from the board's top.
local row(y, label, control) = [caption(label + 'Caption', label, [inset + labelWidth / 2, y])] + [control];

local input(key, y, decimal) = ui.image(key, field, [inset + labelWidth + fieldWidth / 2, y], [fieldWidth, 44], 'topLeft',
  fields={ sliced: true },
  components=[rt.component('InputField', { label: '#@' + key + 'Text', decimalOnly: decimal, text: '0' })],
  children=[ui.label(key + 'Text', '0', [0, 0], [fieldWidth - 28, 44], fontSize=24, fields={ alignment: 'middleLeft' }, key=true)],
  key=true);

// Its knob reaches 18 px past either end, so the track is that much shorter than the room it has.
local slider(key, y, most, whole, value, room) =
  local w = room - 36;
  ui.panel(key, at=[inset + labelWidth + room / 2, y], size=[w, 44], anchor='topLeft', key=true, components=[
    rt.component('Image', { color: '#00000000' }),
    rt.component('Slider', { minValue: 0, maxValue: most, value: value, wholeNumbers: whole, fill: '#@' + key + 'Fill', handle: '#@' + key + 'Handle' }),
  ], children=[
    ui.image('track', track, size=[w, 16], fields={ sliced: true, raycastTarget: false }),
    ui.panel('fillArea', size=[w, 16], children=[
      stretched(key + 'Fill', [rt.component('Image', { sprite: rt.sprite(filled), sliced: true, raycastTarget: false })], anchorMax=[0, 1], key=true),
    ]),
    // The knob catches the pointer too, for its half that stands past the track's ends.
    ui.panel(key + 'Handle', size=[36, 36], key=true, components=[
      rt.component('Image', { sprite: rt.sprite(knob(36)) }),
    ]),
  ]);

local button(key, picture, fill, at, w) =
  ui.image(key, pill(88, 56, fill), at, [w, 56], 'bottomLeft', fields={ sliced: true }, components=[rt.component('Button')], key=true, children=[
    ui.image('face', picture, fields={ raycastTarget: false }),
  ]);

local rows = {
  id: 44,
  x: 44 + rowHeight,
  y: 44 + 2 * rowHeight,
  z: 44 + 3 * rowHeight,
  angle: 44 + 4 * rowHeight,
  alpha: 44 + 5 * rowHeight,
  drag: 44 + 6 * rowHeight,
};
local height = rows.drag + 28 + 28 + 56 + inset;

{
  width:: width,
  height:: height,

  // The board, at `at` from its canvas's top right corner. `outline` is the key of the outline's node.
  panel(key='ItemEditor', at=[-16, -16], outline='ItemOutline')::
    local k(name) = key + name;
    ui.panel(key, at=[at[0] - width / 2, at[1] - height / 2], size=[width, height], anchor='topRight', key=true, components=[
      rt.component('CanvasGroup'),
      rt.component('ItemEditor', {
        turn: '#@' + k('Turn'),
        lineRenderer: '#@' + outline,
        canvasGroup: '#@' + key,
        drag_Toggle: '#@' + k('Drag'),
        x_Input: '#@' + k('X'),
        y_Input: '#@' + k('Y'),
        z_Input: '#@' + k('Z'),
        r_slider: '#@' + k('Angle'),
        alpha_Slider: '#@' + k('Alpha'),
        aplha_Text: '#@' + k('AlphaText'),
        id_Text: '#@' + k('Id'),
        delete_Button: '#@' + k('Delete'),
      }),
    ], children=[
      ui.image('board', 'ui/panel', size=[width, height], fields={ sliced: true }),
      caption('idCaption', '物品', [inset + labelWidth / 2, -rows.id], size=26),
      caption(k('Id'), '', [inset + labelWidth + fieldWidth / 2, -rows.id], fieldWidth, 30, key=true),
    ]
    + row(-rows.x, 'X', input(k('X'), -rows.x, true))
    + row(-rows.y, 'Y', input(k('Y'), -rows.y, true))
    + row(-rows.z, 'Z', input(k('Z'), -rows.z, true))
    + row(-rows.angle, '角度', slider(k('Angle'), -rows.angle, 360, true, 0, fieldWidth))
    + [
      // The alpha's value stands small below its caption, so that its slider has the whole width.
      caption('alphaCaption', '透明', [inset + labelWidth / 2, -rows.alpha + 10]),
      caption(k('AlphaText'), '1', [inset + labelWidth / 2, -rows.alpha - 16], size=16, key=true),
      slider(k('Alpha'), -rows.alpha, 1, false, 1, fieldWidth),
      caption('dragCaption', '可拖动', [inset + labelWidth / 2, -rows.drag]),
      ui.image(k('Drag'), box(44, rt.shade(c.cream), 12), [inset + labelWidth + 22, -rows.drag], [44, 44], 'topLeft',
        components=[rt.component('Toggle', { checkmark: '#@' + k('DragTick') })], key=true, children=[
          ui.image(k('DragTick'), box(44, c.leaf, 12), fields={ raycastTarget: false }, key=true, active=false, children=[
            ui.image('tick', tick, fields={ raycastTarget: false }),
          ]),
        ]),
      button(k('Turn'), mirror, c.sky, [inset + inner / 4 - 4, inset + 28], inner / 2 - 8),
      button(k('Delete'), 'icon/wastebasket@40', c.coral, [width - inset - inner / 4 + 4, inset + 28], inner / 2 - 8),
    ]),

  // The outline round the selected item, in the world. Nothing shows until an item is selected.
  outline(key='ItemOutline')::
    rt.node(key, [rt.component('LineRenderer', {
      useWorldSpace: true,
      loop: true,
      startWidth: 0.04,
      endWidth: 0.04,
      gradient: { keys: [{ time: 0, color: c.teal }] },
      sortingOrder: 1000,
    })], key=true),
}
