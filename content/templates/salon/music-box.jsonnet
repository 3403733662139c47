// A music box: a tap opens its lid to its tune and the little dancer rises; another tap shuts it. Ids: 14600.
local rt = import 'lib/rt.libsonnet';

local shut = 0, open = 80;
local hinge = [-54, 54];

[
  rt.item(14600, 'salon/music-box', name='music-box', parts=[
    rt.node('playing', [rt.skeleton([
      rt.slot('dancer', 'salon/music-box-dancer', at=[0, 0]),
      rt.slot('box', 'salon/music-box-base'),
      rt.slot('lid', 'salon/music-box-lid', at=hinge),
    ], [
      // The first animation sets how long the box plays before it shows its still picture again.
      rt.animation('rest', 1),
      rt.animation('open', 0.8, { lid: { turn: [shut, open] }, dancer: { move: [[0, 0], [0, 54]] } }),
      rt.animation('dance', 1, { dancer: { move: [[0, 54], [0, 58], [0, 54]] } }),
      rt.animation('shut', 0.6, { lid: { turn: [open, shut] }, dancer: { move: [[0, 54], [0, 0]] } }),
    ])], active=false),
  ], components=[rt.component('FunctionSprite', {
    Effect: '#playing',
    AllState: [rt.sprite('salon/music-box'), rt.sprite('salon/music-box-open')],
  })]) + rt.cases([rt.case(1026, sound='salon/music-box', parameter=1)]),
]
