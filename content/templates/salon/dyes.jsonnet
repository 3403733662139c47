// The colour bar: bottles of hair dye that drip their colour onto a head held under them, a sparkly dye that
// glitters as it drips, and a can of hair spray that puffs when it is carried about.
// Ids: 14200-14219.
local rt = import 'lib/rt.libsonnet';

// A drop of whatever drips, tinted by its renderer.
local dropPicture = rt.pictures({ '水滴': 'salon/dye-drop' });

local dye(id, name, color) =
  rt.item(id, rt.recolor('salon/dye-bottle', { '#ff7a6b': color, '#d66a5c': rt.shade(color) }), name='dye-' + name)
  + rt.cases([rt.case(228, parameter=std.substr(color, 1, 6))]);

// Stars and specks that twinkle around the glitter bottle's nozzle for as long as it is carried.
local glitter = rt.node('glitter', [rt.skeleton(
  [rt.slot('star' + i, rt.centered('fx/star'), scale=1.1) for i in std.range(0, 3)]
  + [rt.slot('speck' + i, rt.centered('fx/dot'), scale=1.4) for i in std.range(0, 3)],
  [rt.animation('twinkle', 0.8, {
    ['star' + i]: {
      times: [0.2 * i, 0.2 * i + 0.3, 0.2 * i + 0.6],
      move: [[0, 0], [(i - 1.5) * 26, 30 + 10 * (i % 2)], [(i - 1.5) * 36, 48]],
      scale: [0.2, 0.8, 0],
      turn: [0, 45, 90],
    }
    for i in std.range(0, 3)
  } + {
    ['speck' + i]: {
      times: [0.1 + 0.2 * i, 0.1 + 0.2 * i + 0.5],
      move: [[0, 0], [(1.5 - i) * 26, -20]],
      scale: [0.8, 0.3],
      alpha: [1, 0],
    }
    for i in std.range(0, 3)
  })],
)], at=[0, 96]);

// A puff of mist from the spray's nozzle, to its upper right.
local mist = rt.node('mist', [rt.skeleton(
  [rt.slot('puff' + i, rt.centered(rt.recolor('fx/puff', { '#fffdf8': '#dff1fd', '#e6dfe6': '#bfe0f8' })), scale=0.9)
   for i in std.range(0, 4)],
  [rt.animation('puff', 0.7, {
    ['puff' + i]: {
      times: [0.04 * i, 0.04 * i + 0.2, 0.04 * i + 0.55],
      ease: 'outQuad',
      move: [[0, 0], [24 + 8 * i, 5 * (i - 2)], [48 + 14 * i, 10 * (i - 2) + 8]],
      scale: [0.2, 0.6, 0.9],
      alpha: [1, 0.85, 0],
    }
    for i in std.range(0, 4)
  })],
)], at=[14, 100]);

[
  dropPicture,
  dye(14200, 'pink', rt.color.pink),
  dye(14201, 'blue', rt.color.sky),
  dye(14202, 'green', rt.color.leaf),
  dye(14203, 'yellow', rt.color.sun),
  dye(14204, 'purple', rt.color.grape),
  dye(14205, 'red', rt.color.coral),
  rt.item(14206, 'salon/glitter-dye', parts=[glitter], components=[rt.component('FunctionSprite', {})])
  + rt.cases([rt.case(234, parameter=std.substr(rt.color.pink, 1, 6))]),
  rt.item(14207, 'salon/hairspray', parts=[mist], components=[rt.component('FunctionSprite', {})])
  + rt.cases([rt.case(2115, sound='salon/spray')]),
]
