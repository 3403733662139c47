// The developer scene "Editor": the room-layout editor. The room fills the window under the editor camera; over it
// lie a bar of tools along the top, the lists of backgrounds and unit groups and the palette with its search on the
// left, the inspector on the right, and the save/load panel in the middle when it is open.
local rt = import 'lib/rt.libsonnet';
local inspector = import 'editor-inspector.libsonnet';
local ui = rt.ui;
local c = rt.color;

local barHeight = 60, margin = 8;
local top = -(barHeight + margin);  // Where the boards below the bar begin.
local boardHeight = 750 - barHeight - 2 * margin;

// Flat rounded pieces in the game's palette.
local pill(w, h, fill) = rt.svg(w, h, [
  '<rect width="' + w + '" height="' + h + '" rx="' + h / 2 + '" fill="' + fill + '"/>',
], border=[h / 2, h / 2, h / 2, h / 2]);
local rounded(w, h, fill, radius) = rt.svg(w, h, [
  '<rect width="' + w + '" height="' + h + '" rx="' + radius + '" fill="' + fill + '"/>',
], border=[radius, radius, radius, radius]);
local board = rt.svg(64, 68, [
  '<rect y="4" width="64" height="64" rx="20" fill="' + rt.shade(c.cream) + '"/>',
  '<rect width="64" height="64" rx="20" fill="' + c.white + '"/>',
], border=[22, 22, 22, 26]);
// The palette's board is cream, so that its white cells stand out.
local recolored(fill) = rt.svg(64, 68, [
  '<rect y="4" width="64" height="64" rx="20" fill="' + rt.shade(fill) + '"/>',
  '<rect width="64" height="64" rx="20" fill="' + fill + '"/>',
], border=[22, 22, 22, 26]);
local tick = rt.svg(36, 36, [
  '<path d="M8 19 L15 26 L28 10" fill="none" stroke="' + c.white + '" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>',
]);
local knob = rt.svg(32, 32, [
  '<circle cx="16" cy="16" r="16" fill="' + rt.shade(c.grape) + '"/>',
  '<circle cx="16" cy="16" r="11" fill="' + c.white + '"/>',
]);

// A node whose rectangle has its pivot at its top left, `at` from the parent's top left.
local rect(size, at, pivot=[0, 1], anchor=[0, 1]) =
  rt.component('RectTransform', { anchorMin: anchor, anchorMax: anchor, pivot: pivot, anchoredPosition: at, sizeDelta: size });
local box(name, size, at, components=[], children=[], key=null, active=true, pivot=[0, 1], anchor=[0, 1]) =
  rt.node(name, [rect(size, at, pivot, anchor)] + components, children, key=key, layer='UI', active=active);
local image(picture, fields={}) = rt.component('Image', { sprite: rt.sprite(picture), sliced: true } + fields);
local text(name, words, size, fontSize=24, color=c.ink, alignment='middleCenter', key=null) =
  rt.node(name, [
    rt.component('RectTransform', { anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: size }),
    rt.component('Text', { text: words, fontSize: fontSize, color: color, alignment: alignment, raycastTarget: false }),
  ], layer='UI', key=key);

// A button with words on it.
local button(key, words, width, at, fill=c.sky, height=44, active=true, labelKey=null) =
  box(key, [width, height], at, [image(pill(88, height, fill)), rt.component('Button', { pressedScale: 0.95 })], [
    text('label', words, [-16, 0], 20, c.white, key=labelKey),
  ], key=key, active=active);

// A tick box with words after it.
local toggle(key, words, width, at) =
  box(key, [width, 44], at, [rt.component('Image', { color: '#ffffff00' }), rt.component('Toggle', { checkmark: '#@' + key + 'Tick' })], [
    box('box', [36, 36], [0, -4], [image(rounded(36, 36, rt.shade(c.cream), 10))], [
      box(key + 'Tick', [36, 36], [0, 0], [image(rounded(36, 36, c.leaf, 10))], [box('tick', [36, 36], [0, 0], [image(tick, { sliced: false })])], key=true, active=false),
    ]),
    box('words', [width - 44, 44], [44, 0], [], [text('label', words, [0, 0], 22, alignment='middleLeft')]),
  ], key=key);

local slider(key, width, at) =
  box(key, [width, 44], at, [
    rt.component('Image', { color: '#ffffff00' }),
    rt.component('Slider', { minValue: 0, maxValue: 1, value: 1, fill: '#@' + key + 'Fill', handle: '#@' + key + 'Handle' }),
  ], [
    box('track', [width, 14], [0, 0], [image(pill(28, 14, rt.shade(c.cream)), { raycastTarget: false })], pivot=[0.5, 0.5], anchor=[0.5, 0.5]),
    box('fillArea', [width, 14], [0, 0], [], [
      rt.node(key + 'Fill', [
        rt.component('RectTransform', { anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: [0, 0] }),
        image(pill(28, 14, c.grape), { raycastTarget: false }),
      ], layer='UI', key=true),
    ], pivot=[0.5, 0.5], anchor=[0.5, 0.5]),
    box(key + 'Handle', [32, 32], [0, 0], [image(knob, { sliced: false, raycastTarget: false })], key=true, pivot=[0.5, 0.5], anchor=[1, 0.5]),
  ], key=key);

// One line of text typed in, on a white field.
local field(key, width, at, hint, decimal=false) =
  box(key, [width, 44], at, [
    image(rounded(40, 44, c.white, 14)),
    rt.component('InputField', { label: '#@' + key + 'Text', placeholder: '#@' + key + 'Hint', decimalOnly: decimal }),
  ], [
    text(key + 'Text', '', [-28, 0], 22, alignment='middleLeft', key=true),
    text(key + 'Hint', hint, [-28, 0], 22, rt.mix(c.ink, c.white, 0.55), 'middleLeft', key=true),
  ], key=key);

// A list of buttons on the left: a caption, then a row for each background or group, made from the row "item".
local list(key, caption, at, height, fill) =
  local width = 190;
  box(key, [width, height], at, [
    image(board),
    rt.component('ScrollView', { content: '#@' + key + 'Rows', horizontal: false, vertical: true, wheelStep: 52 }),
    rt.component('NamedReferences'),
  ], [
    box(key + 'Rows', [width - 2 * margin, 0], [margin, -margin], [rt.component('ColumnLayout', { spacing: 6 })], [
      box('caption', [width - 2 * margin, 36], [0, 0], [], [text('words', caption, [0, 0], 24, rt.shade(c.grape))]),
      button('item', '', width - 2 * margin, [0, 0], fill, 40, active=false),
    ], key=true),
  ], key=key);

// The palette: a grid of two columns of the current group's templates, each with its picture and name.
local cellSize = 104, gap = 8, columns = 2;
local paletteWidth = columns * (cellSize + gap) - gap + 2 * 12;
local cell = box('paletteCell', [cellSize, cellSize], [0, 0], [image(rounded(40, 40, rt.mix(c.white, c.sky, 0.16), 16), { raycastTarget: true })], [
  box('frame', [cellSize - 20, cellSize - 38], [10, -8], [], [
    rt.node('picture', [rt.component('Image', { raycastTarget: false, preserveAspect: true }), rt.component('AspectFitter')], layer='UI'),
  ]),
  box('name', [cellSize - 8, 26], [4, -cellSize + 30], [], [text('label', '', [0, 0], 14)]),
], key=true, active=false);
local palette = box('paletteBoard', [paletteWidth, boardHeight], [2 * margin + 190, top], [image(recolored(c.cream))], [
  field('search', paletteWidth - 24, [12, -12], '搜索物品'),
  box('palette', [paletteWidth - 24, boardHeight - 72], [12, -64], [
    rt.component('Image', { color: '#ffffff00' }),  // Catches presses between the cells.
    rt.component('ScrollView', { content: '#@paletteContent', horizontal: false, vertical: true, wheelStep: 120 }),
    rt.component('ListView', { itemTemplate: '#@paletteCell', isHorizontal: false, layoutValue: columns, spacing: [gap, gap] }),
  ], [
    box('paletteContent', [paletteWidth - 24, cellSize], [0, 0], [], [cell], key=true),
  ], key=true),
], key=true);

// The save/load panel, in the middle; it hides itself until the bar's save button opens it.
local panelSize = [600, 300];
local savePanel = box('SaveLoad', panelSize, [0, 0], [image(board), rt.component('SceneSerialization', {
  backgrounds: 'template:editor/backgrounds',
  units: rt.groupedCatalogue,
  name_Input: '#@layoutName',
  save_Button: '#@saveLayout',
  load_Button: '#@loadLayout',
  close_Button: '#@closePanel',
  error_Text: '#@panelMessage',
})], [
  box('title', [panelSize[0] - 48, 48], [24, -20], [], [text('words', '保存 / 读取房间布置', [0, 0], 30, rt.shade(c.grape))]),
  field('layoutName', panelSize[0] - 48, [24, -84], '布置的名字，如 home'),
  button('saveLayout', '保存', 160, [24, -148], c.leaf),
  button('loadLayout', '读取', 160, [220, -148], c.sky),
  button('closePanel', '关闭', 160, [416, -148], c.coral),
  box('message', [panelSize[0] - 48, 84], [24, -204], [], [
    rt.node('panelMessage', [
      rt.component('RectTransform', { anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: [0, 0] }),
      rt.component('Text', { text: '', fontSize: 20, color: c.ink, alignment: 'upperLeft', wrap: true, raycastTarget: false }),
    ], layer='UI', key=true),
  ]),
], key=true, pivot=[0.5, 0.5], anchor=[0.5, 0.5]);

local bar = rt.node('bar', [
  rt.component('RectTransform', { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, 0], sizeDelta: [0, barHeight] }),
  rt.component('Image', { color: c.white }),
], [
  box('title', [150, barHeight], [16, 0], [], [text('words', '房间编辑器', [0, 0], 28, rt.shade(c.grape), 'middleLeft')]),
  button('leftScrollControl', '隐藏左边列表', 164, [170, -8], c.grape),
  button('ShowReference', '参考图', 100, [344, -8], c.teal),
  toggle('referenceMove', '移动参考图', 160, [456, -8]),
  slider('referenceAlpha', 96, [626, -8]),
  toggle('backgroundMove', '移动背景', 136, [740, -8]),
  button('resetCamera', '重置镜头', 112, [878, -8], c.teal),
  button('saveButton', '保存 / 读取', 128, [1000, -8], c.leaf),
  box('pointer', [150, barHeight], [-12, 0], [], [text('mouseText', '', [0, 0], 20, rt.shade(c.cream), 'middleRight', key=true)],
      pivot=[1, 1], anchor=[1, 1]),
], layer='UI');

local lists = box('lists', [190, boardHeight], [margin, top], [], [
  list('backgroundScroll', '背景', [0, 0], 208, c.teal),
  list('unitScroll', '分组', [0, -216], boardHeight - 216, c.sky),
], key=true);

[
  rt.scene('Editor', [
    rt.node('Global', children=[rt.node('UICamera', [rt.component('Camera', { layers: ['UI'], depth: 1 })], layer='UI')]),
    // Windows are holes in a room's walls: behind them lies the sky colour of the camera.
    rt.node('EditorCamera', [rt.component('Camera', { background: c.sky }), rt.component('CameraSlideComponent')], at=[0, 0, -500]),
    // Behind the room's items, which stand at z 0.
    rt.node('BackgroundStrip', [rt.component('EditorBackground', { reference: '#@referencePicture' })], at=[0, 0, 10], key=true, children=[
      rt.node('referencePicture', [
        rt.component('SpriteRenderer', { sortingOrder: 900 }),
        rt.component('BoxCollider2D'),
        rt.component('ReferenceMoveEditor', { toggle: '#@referenceMove', slider: '#@referenceAlpha' }),
      ], key=true, active=false),
    ]),
    inspector.outline(),
    rt.node('Editor', [
      rt.component('SceneEditor', {
        preview: 'template:editor/previews',
        search: '#@search',
        sceneSerialization: '#@SaveLoad',
        editorBackground: '#@BackgroundStrip',
        listView: '#@palette',
        ShowReference: '#@ShowReference',
        saveButton: '#@saveButton',
        resetCamera: '#@resetCamera',
        leftScrollControl: '#@leftScrollControl',
        reference: '#@referencePicture',
        itemEditor: '#@ItemEditor',
        backgroundScroll: '#@backgroundScroll',
        unitScroll: '#@unitScroll',
        referenceMoveEditor: '#@referencePicture',
        backgroundMoveEditor: '#@Editor',
      }),
      rt.component('BackgroundMoveEditor', { b: '#@paletteBoard', toggle: '#@backgroundMove', sceneSerialization: '#@SaveLoad' }),
      rt.component('ErrorLayer'),
      rt.component('MousePos', { text: '#@mouseText' }),
    ], key=true),
    ui.canvas('EditorCanvas', [bar, lists, palette, inspector.panel(at=[-16, top]), savePanel]),
  ]),
]
