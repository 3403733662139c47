// The goldfish for sale and the toy chest. Ids: 13302-13304.
local rt = import 'lib/rt.libsonnet';

local lidClosed = 0, lidOpen = 72;

[
  // Shake the fish food over the bowl and the goldfish jumps up happily for a moment. What is let go at the top of the bowl
  // or the jar stays on its rim or lid, in reach.
  rt.furniture(13302, 'shop/fish-bowl', [rt.surface('rim', -34, 34, 138)], name='fish-bowl',
               touch=[-50, 96, 50, 172], components=[rt.component('FunctionSprite', {
    AllState: [rt.sprite('shop/fish-bowl'), rt.sprite('shop/fish-bowl-happy')],
  })]) + rt.cases([rt.case(4094)]),
  rt.item(13303, 'shop/fish-food', name='fish-food') + rt.cases([rt.case(5095)]),

  // A tap lifts the lid and shows the toys inside; another shuts it.
  rt.furniture(13304, 'shop/toy-chest', name='toy-chest', parts=[
    // Played, the chest is drawn open over its shut picture, and the lid turns up from the back.
    rt.node('lid', [rt.skeleton([rt.slot('box', 'shop/toy-chest-open'), rt.slot('lid', 'shop/toy-chest-lid', at=[-76, 74])], [
      rt.animation('guan-kai', 0.5, { lid: { turn: [lidClosed, lidOpen] } }),
      rt.animation('kai-guan', 0.4, { lid: { turn: [lidOpen, lidClosed] } }),
    ])]),
  ], components=[rt.component('FunctionSprite', { Effect: '#lid' })]) + rt.cases([rt.case(1083)]),
]
