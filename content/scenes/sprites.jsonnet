// The developer scene "Sprites": every item template's picture in a grid that scrolls, and the pressed one large.
local rt = import 'lib/rt.libsonnet';
local ui = rt.ui;

local cellSize = 116, gap = 12, columns = 6;
local listSize = [columns * (cellSize + gap) - gap + 2 * gap, 600];

// The cells are copies of this one; the list places them and fills in the picture.
local cell = ui.image('cell', 'editor/list-cell', size=[cellSize, cellSize], anchor='topLeft', key=true, active=false,
                      fields={ raycastTarget: true }, children=[
  ui.panel('frame', size=[cellSize - 24, cellSize - 24], children=[
    rt.node('picture', [rt.component('Image', { raycastTarget: false }), rt.component('AspectFitter')], layer='UI'),
  ]),
]) + { components: [c + (if c.class == 'RectTransform' then { pivot: [0, 1], anchoredPosition: [0, 0] } else {}) for c in super.components] };

local list = ui.panel('list', size=listSize, components=[
  rt.component('Image', { color: '#ffffff00' }),  // Catches presses between the cells.
  rt.component('ScrollView', { content: '#@content', horizontal: false, vertical: true, wheelStep: 140 }),
  rt.component('GameListView', { itemTemplate: '#@cell', isHorizontal: false, layoutValue: columns, spacing: [gap, gap] }),
], key=true, children=[
  ui.panel('content', at=[gap, -gap], size=[listSize[0] - 2 * gap, cellSize], anchor='topLeft', pivot=[0, 1], key=true, children=[cell]),
]);

local board(name, size, anchor, at, children) =
  ui.image(name, 'ui/panel', at, size, anchor, fields={ sliced: true }, children=children)
  + { components: [c + (if c.class == 'RectTransform' then { pivot: if anchor == 'left' then [0, 0.5] else [1, 0.5] } else {}) for c in super.components] };

local preview = board('previewBoard', [380, 640], 'right', [-24, -30], [
  ui.image('stage', 'editor/preview-stage', [0, 90], [340, 340], children=[
    ui.panel('ShowGame', size=[290, 290], key=true, active=false, children=[
      rt.node('picture', [rt.component('Image', { raycastTarget: false }), rt.component('AspectFitter')], layer='UI'),
    ]),
  ]),
  ui.label('caption', '', [0, -140], size=[340, 48], fontSize=28, key=true),
]);

[
  rt.scene('Sprites', [
    rt.node('Global', children=[rt.node('UICamera', [rt.component('Camera', { layers: ['UI'], depth: 1 })], layer='UI')]),
    ui.canvas('Canvas', [
      ui.fill('backdrop', rt.color.cream),
      ui.label('title', '物品图片', [36, -38], size=[400, 52], fontSize=34, anchor='topLeft', fields={ alignment: 'middleLeft' })
      + { components: [c + (if c.class == 'RectTransform' then { pivot: [0, 0.5] } else {}) for c in super.components] },
      board('listBoard', [listSize[0] + 40, 640], 'left', [24, -30], [list]),
      preview,
    ], components=[rt.component('MainUIControl', {
      Unit: rt.groupedCatalogue,
      listview: '#@list',
      ShowGame: '#@ShowGame',
      caption: '#@caption',
    })]),
  ]),
]
