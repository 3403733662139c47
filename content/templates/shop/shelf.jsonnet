// The shop's goods tower and its checkout belt.
// Ids: 13070-13079; the tower's goods keep the ids that the game knows (2299-2311).
local rt = import 'lib/rt.libsonnet';

// The tower shows three goods at a time, one to a window, 100 px apart. Its buttons move the column one window: the
// arrow at the top brings the next goods down from above, the one lower down brings them back; it stands clear of
// what waits on the floor in front. The column sits where the shelf's first place (171 px below it) is the lowest
// window's shelf.
local lowestWindow = 146, firstPlace = 171, windowSpacing = 100;
local button(name, picture, height) =
  rt.picture(name, picture, at=[0, height], components=[rt.circle(44)]) { layer: 'Drag' };

// The goods, lowest window first; they start in a column by the tower, which gathers them in this order.
local goods = ['red-apple', 'banana', 'strawberry', 'carrot', 'tomato', 'broccoli', 'ear-of-corn', 'cucumber',
               'eggplant', 'bell-pepper', 'potato', 'onion', 'mushroom'];
local firstGoods = 2299;

// The belt carries what is laid on it towards the till and stops it at its middle, beside the bell at its far end;
// its rollers turn all the while.
local beltStop = 0, beltStep = 0.004;
local roller(name, x) = rt.picture(name, 'shop/shelf/roller', at=[x, 18]);

[
    rt.furniture(13070, 'shop/shelf/tower', [rt.node('column', at=[0, lowestWindow + firstPlace])], name='goods-tower',
                 touch=false, components=[rt.component('ScrollGoods', { spacingY: windowSpacing / 100 })],
                 parts=[button('up', 'shop/shelf/button-up', 490), button('bottom', 'shop/shelf/button-down', 92)]),
  ] + [
    // Each goods item marks, one window up, where the next one in the column stands on it.
    rt.item(firstGoods + i, 'icon/' + goods[i] + '@64', kind='food', name='tower-' + goods[i],
            components=[rt.component('StackedGoods')], parts=[rt.node('pos', at=[0, windowSpacing], key=true)])
    for i in std.range(0, std.length(goods) - 1)
  ] + [
    rt.furniture(13071, 'shop/shelf/belt', [rt.surface('belt', -86, 86, 24)], name='checkout-belt', touch=false,
                 components=[
                   rt.component('BoMoveBeltX', { platformComponent: '#Platform/belt', endX: beltStop / 100, speed: beltStep }),
                   rt.animator([rt.state('run', 0.8, {
                     'roller-left': { turn: [0, -180, -360], ease: 'linear' },
                     'roller-right': { turn: [0, -180, -360], ease: 'linear' },
                   }, loop=true)]),
                 ],
                 parts=[roller('roller-left', -86), roller('roller-right', 86)]),
]
