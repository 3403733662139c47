// The three monsters (105000-105002): friendly, funny and nothing like people. Each is a body with its head, a face,
// and arms and legs on pivots that swing while it is carried and wobble when it is let go. The pieces are in
// art/monsters/; an arm or a leg is drawn for the left side, and the right side shows it mirrored.
local rt = import 'lib/rt.libsonnet';

local monsters = [
  // A round one-eyed blob with two sunny horns and noodle arms.
  {
    id: 105000, name: 'monster-gloop', art: 'gloop', eyes: 'eye',
    body: [0, 28], eyesAt: [0, 112], mouthAt: [0, 78], shoulder: [62, 90], hand: [-27, -50], hip: [30, 34],
    touch: [-74, 0, 74, 160],
  },
  // A tall bean with three eyes, two feelers and big flat feet.
  {
    id: 105001, name: 'monster-tallo', art: 'tallo', eyes: 'eyes',
    body: [0, 48], eyesAt: [0, 166], mouthAt: [0, 134], shoulder: [46, 120], hand: [-20, -34], hip: [22, 54],
    touch: [-54, 0, 54, 236],
  },
  // A wide furry one with round ears, green spots, a curly tail and two little fangs.
  {
    id: 105002, name: 'monster-fuzzy', art: 'fuzzy', eyes: 'eyes',
    body: [0, 25], eyesAt: [0, 103], mouthAt: [0, 65], shoulder: [80, 75], hand: [-24, -27], hip: [44, 31],
    touch: [-92, 0, 92, 152],
  },
];

local monster(m) =
  local art(piece) = 'monsters/' + m.art + '-' + piece;
  // `side` is -1 for the left limbs and 1 for the right ones, which show the left pictures mirrored.
  local mirrored(side) = if side < 0 then 1 else [-1, 1];
  local arm(side) =
    local name = if side < 0 then 'left' else 'right';
    rt.node(name + 'HandControl', at=[side * m.shoulder[0], m.shoulder[1]], key=true, children=[
      rt.picture(name + 'Hand', art('arm'), scale=mirrored(side), key=true),
      // The raised arm: nothing shows it yet, and it waits hidden beside the hanging one.
      rt.picture(name + 'CurveHand', art('arm-curled'), scale=mirrored(side), key=true, active=false),
      rt.node(name + 'HandPalm', at=[-side * m.hand[0], m.hand[1]], key=true),
    ]);
  local leg(side) =
    local name = if side < 0 then 'left' else 'right';
    rt.node(name + 'FootControl', at=[side * m.hip[0], m.hip[1]], key=true, children=[
      rt.picture(name + 'Foot', art('leg'), scale=mirrored(side), key=true),
    ]);
  // It blinks now and then: its eye picture, then the same eyes shut.
  local face = rt.component('MonsterHead', {
    eye: '#eye', mouth: '#mouth', eyes: [rt.sprite(art(m.eyes)), rt.sprite(art(m.eyes + '-shut'))],
  });
  rt.unit(m.id, m.name, kind='pet', touch=m.touch, movable=true, components=[face], children=[
    leg(-1),
    leg(1),
    rt.picture('body', art('body'), at=m.body, key=['body', 'sprite']),
    rt.picture('eye', art(m.eyes), at=m.eyesAt, key=true),
    rt.picture('mouth', art('mouth'), at=m.mouthAt, key=true),
    arm(-1),
    arm(1),
  ]);

[monster(m) for m in monsters]
