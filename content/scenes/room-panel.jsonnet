// The room panel "UIRoom": the controls that lie over every room. Its back button leads out to the map.
local rt = import 'lib/rt.libsonnet';
local screens = import 'screens.libsonnet';
local ui = rt.ui;

[
  rt.bundle('UIRoom', ui.canvas('UIRoom', [
    ui.button('back', 'ui/back', [70, -70], anchor='topLeft'),
  ], { sortingOrder: screens.order.roomPanel }, [rt.component('UI')])),
]
