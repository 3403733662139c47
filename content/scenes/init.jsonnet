// The scene that the game runs in: its start-up settings, the intro, the title screen and the loading view.
local rt = import 'lib/rt.libsonnet';
local screens = import 'screens.libsonnet';
local boards = import 'boards.libsonnet';
local leave = import 'leave.libsonnet';
local town = import 'town.libsonnet';
local ui = rt.ui;

// A board in the middle of the dimmed title screen, drawn at its size, with a close button on its corner.
local dialog(name, size, control, fields, children, bunting={}) =
  local close = name + 'Close';
  ui.fill(name, rt.color.ink + '80', key=true, active=false, components=[rt.component(control, fields { Close: '#@' + close })], children=[
    ui.image('board', boards.board(size, bunting), size=size, children=children + [
      ui.button(close, 'ui/close', [-22, -22], anchor='topRight'),
    ]),
  ]);

local settings = dialog('Setting', [480, 400], 'SettingControl', {
  IsMusic: '#@IsMusic',
  MusicSp: [rt.sprite('ui/music-on'), rt.sprite('ui/music-off')],
}, [
  ui.button('IsMusic', 'ui/music-on', [0, 30]),
  ui.label('caption', '音乐', [0, -112], fontSize=36),
]);

local reset = dialog('Rest', [900, 560], 'RestControl', { Yes: '#@Yes' }, [
  screens.decor('story', 'ui/reset-story', [0, 110]),
  ui.label('question', '清除所有房间里的布置，重新开始？', [0, -66], fontSize=34),
  ui.button('Yes', 'ui/yes', [0, -176]),
], bunting={ pennant: 20, sag: 4 });  // Short, above the story's roofs.

local title = ui.panel('UIGame', key=true, active=false, components=[rt.component('LoadScene_MainUIControl', {
  BackGin: '#@BackGin',
  OpenRest: '#@OpenRest',
  OpenSetting: '#@OpenSetting',
  Play: '#@Play',
  Rest: '#@Rest',
  Setting: '#@Setting',
  LoadSceneGame: '#@LoadGame',
})], children=[
  screens.sky,
  // The wheel makes itself the first of its siblings, so the sky cannot be one of them.
  ui.panel('front', [
    ui.panel('BackGin', at=[0, -30], size=[1200, 1200], anchor='bottom', key=true, components=[
      rt.component('Image', { sprite: rt.sprite(town.wheel) }),
      rt.component('Button', { pressedScale: 0.985, pressedTint: '#ffffff' }),
    ]),
    screens.decor('logo', 'title/logo@800', [0, -120], 'top'),
    ui.button('Play', 'ui/play', [0, 122], anchor='bottom'),
    settings,
    reset,
    ui.button('OpenSetting', 'ui/settings', [-70, -72], anchor='topRight'),
    ui.button('OpenRest', 'ui/reset', [-70, -182], anchor='topRight'),
  ]),
]);

local loading = ui.panel('LoadGame', key=true, active=false, children=screens.waiting + [
  screens.caption('LoadContent', [0, -240], 740),
  ui.label('LoadPerCent', '', [0, -310], key=true),
]);

local canvas = ui.canvas('Canvas', [title, loading], { sortingOrder: screens.order.title }, [
  rt.component('AudioSource', { clip: rt.sound('title-music'), loop: true }),
  rt.component('LoadiongUI', {
    Base: '#@Init',
    LoadContent: '#@LoadContent',
    LoadPerCent: '#@LoadPerCent',
    UIGame: '#@UIGame',
    LoadGame: '#@LoadGame',
  }),
]);

// The sky and the picture are children of the video's object, and so go with it.
local intro = ui.canvas('Intro', fields={ sortingOrder: screens.order.intro }, components=[
  rt.component('BeginPlay', { VP: '#@Video', Back: '#@UIGame' }),
], children=[
  ui.panel('Video', key=true, components=[rt.component('VideoPlayer', { clip: town.intro, target: '#@VideoPicture' })], children=[
    screens.sky,
    ui.panel('VideoPicture', size=[town.introSize, town.introSize], key=true, components=[rt.component('RawImage')]),
  ]),
]);

local leavePicture = ui.canvas('QuitRoom', fields={ sortingOrder: screens.order.leavePicture }, components=[
  rt.component('QuitRoomComponent', {
    image: '#@QuitPicture',
    sps: [rt.sprite(picture) for picture in leave.pictures],
  }),
], children=[
  screens.sky,
  ui.panel('QuitPicture', size=[300, 300], key=true, components=[rt.component('Image', { preserveAspect: true })]),
]);

[
  rt.scene('Init', [
    // First, so that the log is switched before anything writes to it.
    rt.node('Init', [rt.component('Init', { isNetworking: false, isDebugEnabled: false, gameConfigData: '0' })], key=true),
    rt.node('CrashReport', [rt.component('CrashReportBootstrap')]),
    rt.node('UnitsAll', [rt.component('UnitsAll', { Units: rt.catalogue })]),
    rt.node('Global', children=[rt.node('UICamera', [rt.component('Camera', { layers: ['UI'], depth: 1 })], layer='UI')]),
    leavePicture,
    canvas,
    intro,
  ]),
]
