// The effects that the touch rules, cases and props play by id: each runs the first animation of its skeleton once,
// centred where it is played (or, for the snore, where it is hung).
local motion = import 'motion.libsonnet';
local rt = import 'lib/rt.libsonnet';

local pi = 3.141592653589793;
local toward = motion.toward;
local sampled = motion.sampled;
local swell = motion.swell;

local confettiColors = [rt.color.coral, rt.color.sun, rt.color.teal, rt.color.grape, rt.color.pink, rt.color.leaf];
local confetti(color) = rt.recolor('fx/confetti', { '#ff7a6b': color, '#ff9a8e': rt.mix(color, rt.color.white, 0.3) });

// Stars that spring out from `center`, each turning as it grows and shrinks again. Gives slots and curves.
local starBurst(prefix, center, count, distance, size, start=0, spread=0.04, life=0.6, turnFrom=90) = {
  slots: [rt.slot(prefix + i, 'fx/star', at=center) for i in std.range(0, count - 1)],
  curves: {
    [prefix + i]:
      local angle = turnFrom + 360 * i / count + (if i % 2 == 0 then 12 else -9);
      local far = distance * (0.8 + 0.2 * (i % 3));
      local begin = start + spread * i;
      {
        times: [begin, begin + life * 0.4, begin + life],
        ease: 'outQuad',
        move: [[0, 0], toward(angle, far * 0.8), toward(angle, far)],
        scale: [0.2, size * (0.75 + 0.25 * ((i * 2) % 3) / 2), 0],
        turn: [0, 60, 140],
      }
    for i in std.range(0, count - 1)
  },
};

// Specks that fly straight out and fade.
local specks(prefix, center, count, distance, start=0, life=0.5, turnFrom=30) = {
  slots: [rt.slot(prefix + i, 'fx/dot', at=center) for i in std.range(0, count - 1)],
  curves: {
    [prefix + i]: {
      times: [start, start + life],
      ease: 'outQuad',
      move: [[0, 0], toward(turnFrom + 360 * i / count, distance * (0.85 + 0.15 * (i % 2)))],
      scale: [1.2, 0.5],
      alpha: [1, 0],
    }
    for i in std.range(0, count - 1)
  },
};

// Puffs of smoke that swell out from `center` and thin away.
local puffs(prefix, center, count, distance, size, life, turnFrom=90) = {
  slots: [rt.slot(prefix + i, 'fx/puff', at=center) for i in std.range(0, count - 1)],
  curves: {
    [prefix + i]: {
      times: [0, life * 0.35, life],
      ease: 'outQuad',
      move: [[0, 0], toward(turnFrom + 360 * i / count, distance * 0.75), toward(turnFrom + 360 * i / count, distance)],
      scale: [0.3 * size, size, size * 1.15],
      alpha: [1, 1, 0],
    }
    for i in std.range(0, count - 1)
  },
};

local glow(name, center, size, life, start=0) = {
  slots: [rt.slot(name, 'fx/glow', at=center)],
  curves: { [name]: { times: [start, start + life * 0.25, start + life], scale: [0.3 * size, size, size * 1.2], alpha: [0, 1, 0] } },
};

local ring(name, picture, center, size, life, start=0) = {
  slots: [rt.slot(name, picture, at=center)],
  curves: { [name]: { times: [start, start + life], ease: 'outQuad', scale: [0.2 * size, size], alpha: [1, 0] } },
};

// An effect made of parts drawn in order; `seconds` is its one animation's length.
local effect(id, name, seconds, parts, animation='play') =
  rt.effect(id, rt.node(name, [rt.skeleton(
    std.flattenArrays([part.slots for part in parts]),
    [rt.animation(animation, seconds, std.foldl(function(all, part) all + part.curves, parts, {}))],
  )]));

// Sparkles: something changed by magic (a gift wrapped, an ice block melted, a tint worn off).
local sparkle =
  local center = [0, 40];
  effect(1002, 'sparkle', 0.9, [
    glow('glow', center, 1.3, 0.8),
    specks('speck', center, 6, 85, start=0.05),
    starBurst('star', center, 5, 62, 1.1),
    { slots: [rt.slot('heart', 'fx/star', at=center)],
      curves: { heart: { times: [0, 0.25, 0.55], ease: 'outBack', scale: [0, 1.5, 0], turn: [0, 45, 90] } } },
  ]);

// A splash: a drop lands in water or on a surface (and, small, a camera's flash).
local splash =
  local drops = 5;
  local drop(i) =
    local lean = -50 + 100 * i / (drops - 1);
    local speed = 260 - 40 * (i % 2);
    local fall = 1400;
    {
      [std.toString('drop' + i)]: sampled(0.55, function(t) {
        move: [speed * std.sin(lean * pi / 180) * t * 0.7, speed * std.cos(lean * pi / 180) * t * 1.35 - fall * t * t / 2],
        turn: -lean * (1 - t * 2.5),
        scale: 1 - 0.4 * t,
        alpha: if t < 0.35 then 1 else std.max(0, 1 - (t - 0.35) / 0.2),
      }),
    };
  effect(1016, 'splash', 0.6, [
    ring('wave', 'fx/ripple', [0, 0], 1.4, 0.55),
    ring('wave2', 'fx/ripple', [0, 0], 0.9, 0.45, start=0.12),
    { slots: [rt.slot('drop' + i, 'fx/drop', at=[0, 6]) for i in std.range(0, drops - 1)],
      curves: std.foldl(function(all, i) all + drop(i), std.range(0, drops - 1), {}) },
  ]);

// The snore of a sleeper: z after z drifts up and away, for as long as the caller loops it. The pets play it by
// the name "animation".
local sleep =
  local period = 2.4;
  local life = 1.6;
  local z(i) =
    local offset = i * period / 3;
    sampled(period, function(t)
      local share = std.mod(t - offset + period, period) / life;
      local shown = if share > 1 then 1 else share;
      {
        move: [shown * 40 + 8 * std.sin(shown * 2 * pi), shown * 95],
        scale: 0.45 + 0.6 * shown,
        turn: 12 - 10 * std.sin(shown * 2 * pi),
        alpha: swell(share, 0.2, 0.65),
      }, step=0.1);
  effect(1019, 'sleep', period, [
    { slots: [rt.slot('z' + i, 'fx/z') for i in std.range(0, 2)],
      curves: { ['z' + i]: z(i) for i in std.range(0, 2) } },
  ], animation='animation');

// New clothes: a puff of smoke with a twinkle in it, over the character's middle.
local changeClothes =
  effect(1021, 'change-clothes', 0.85, [
    puffs('puff', [0, 0], 7, 70, 1, 0.75),
    { slots: [rt.slot('middle', 'fx/puff')],
      curves: { middle: { times: [0, 0.2, 0.7], ease: 'outQuad', scale: [0.4, 1.5, 1.7], alpha: [1, 1, 0] } } },
    starBurst('star', [0, 0], 4, 80, 0.9, start=0.15, turnFrom=45),
  ]);

// A gift box bursts open: a flash, and paper strips fly out and flutter down. It is played at twice its size.
local giftOpens =
  local center = [0, 30];
  local pieces = 10;
  local piece(i) =
    local angle = 25 + 130 * i / (pieces - 1);
    local speed = 190 + 50 * (i % 3);
    local spin = (if i % 2 == 0 then 1 else -1) * (360 + 120 * (i % 4));
    {
      ['paper' + i]: sampled(1.1, function(t) {
        move: [speed * std.cos(angle * pi / 180) * t, speed * std.sin(angle * pi / 180) * t * 1.2 - 280 * t * t],
        turn: spin * t,
        scale: [0.4 + 0.6 * std.min(1, t * 6), (0.4 + 0.6 * std.min(1, t * 6)) * std.cos(t * (9 + i))],
        alpha: if t < 0.75 then 1 else std.max(0, 1 - (t - 0.75) / 0.3),
      }),
    };
  effect(1023, 'gift-opens', 1.1, [
    glow('flash', center, 1.0, 0.6),
    ring('ring', 'fx/ring', center, 0.9, 0.5),
    { slots: [rt.slot('paper' + i, confetti(confettiColors[i % std.length(confettiColors)]), at=center)
              for i in std.range(0, pieces - 1)],
      curves: std.foldl(function(all, i) all + piece(i), std.range(0, pieces - 1), {}) },
    starBurst('star', center, 4, 70, 0.9, start=0.05, turnFrom=45),
  ])
  // With a run of bright notes, which the box could not play itself: it is gone as it opens.
  + { value+: { fields+: { components+: [rt.component('AudioSource', { clip: rt.sound('shop/belt/gift-opens'), playOnCreate: true })] } } };

// Two foods meet: a quick, small puff.
local combine =
  local center = [0, 30];
  effect(1024, 'combine', 0.6, [
    { slots: [rt.slot('middle', 'fx/puff', at=center)],
      curves: { middle: { times: [0, 0.15, 0.5], ease: 'outQuad', scale: [0.3, 0.95, 1.05], alpha: [1, 1, 0] } } },
    puffs('puff', center, 5, 42, 0.55, 0.55),
    specks('speck', center, 5, 60, start=0.08, life=0.45, turnFrom=60),
  ]);

// A thing turns into its other form: a flash with beams, and a ring of light.
local transform =
  local center = [0, 40];
  local beams = 8;
  effect(1054, 'transform', 0.8, [
    glow('glow', center, 1.5, 0.7),
    { slots: [rt.slot('beam' + i, 'fx/ray', at=center, turn=360 * i / beams) for i in std.range(0, beams - 1)],
      curves: {
        ['beam' + i]: {
          times: [0, 0.2, 0.6],
          ease: 'outQuad',
          move: [toward(90 + 360 * i / beams, 20), toward(90 + 360 * i / beams, 45), toward(90 + 360 * i / beams, 75)],
          scale: [[0.5, 0.2], [1, 1.2], [0.6, 0]],
          alpha: [1, 1, 0.2],
        }
        for i in std.range(0, beams - 1)
      } },
    ring('ring', 'fx/ring', center, 1.5, 0.6, start=0.05),
    starBurst('star', center, 4, 70, 0.8, start=0.2, turnFrom=45),
  ]);

// A twinkle over something tapped; it is played at a fifth of its size, so it is drawn large.
local twinkle =
  local center = [0, 150];
  effect(1009, 'twinkle', 0.8, [
    glow('glow', center, 5, 0.7),
    starBurst('star', center, 6, 330, 4.5, spread=0.05),
    specks('speck', center, 8, 420, start=0.1, life=0.55),
  ]);

// Soap bubbles float up from where they are blown and pop one after another.
local bubbles =
  local count = 6;
  local bubble(i) =
    local life = 1.2 + 0.15 * (i % 3);
    local begin = 0.1 * i;
    local drift = (if i % 2 == 0 then 1 else -1) * (14 + 8 * (i % 3));
    {
      ['bubble' + i]: {
        times: [begin, begin + 0.15, begin + life * 0.5, begin + life - 0.1, begin + life],
        ease: 'outQuad',
        move: [[0, 0], [drift * 0.3, 30], [drift, 110 + 12 * i], [drift * 0.6, 190 + 16 * i], [drift * 0.6, 196 + 16 * i]],
        scale: [0.1, 0.5 + 0.1 * (i % 3), 0.7 + 0.12 * (i % 3), 0.75 + 0.12 * (i % 3), 1.1],
        alpha: [0, 1, 1, 1, 0],
      },
    };
  effect(1044, 'bubbles', 1.9, [
    { slots: [rt.slot('bubble' + i, 'fx/bubble') for i in std.range(0, count - 1)],
      curves: std.foldl(function(all, i) all + bubble(i), std.range(0, count - 1), {}) },
  ]);

// One thing turns into another in the hand: a puff of smoke with stars.
local swap =
  local center = [0, 30];
  effect(1055, 'swap', 0.7, [
    { slots: [rt.slot('middle', 'fx/puff', at=center)],
      curves: { middle: { times: [0, 0.15, 0.6], ease: 'outQuad', scale: [0.4, 1.3, 1.5], alpha: [1, 1, 0] } } },
    puffs('puff', center, 6, 60, 0.8, 0.6),
    starBurst('star', center, 5, 75, 0.9, start=0.1),
  ]);

[sparkle, splash, sleep, changeClothes, giftOpens, combine, transform, twinkle, bubbles, swap]
