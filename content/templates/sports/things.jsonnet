// What lies about the sports hall, to be picked up: balls of every kind, rackets and bats, kit, drinks and fruit,
// medals, cones, ropes and hoops. Ids 17550-17649.
local rt = import 'lib/rt.libsonnet';
local component = rt.component;
local art(name) = 'sports/hall/' + name;
local sound(name) = rt.sound('sports/' + name);

local tapSound(name) = [
  component('AudioSource'),
  component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: sound(name), touchType: 'Up' }),
];
// Tapped, it rocks where it lies, to its sound.
local rocks(name, turns=[14, -11, 7, -4, 2, 0]) =
  [component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: turns, speed: 160 })] + tapSound(name);

local icon(id, name, size, kind='thing', unitName=null, components=[]) =
  rt.item(id, 'icon/' + name + '@' + size, kind=kind, name=unitName, components=components);
local ball(id, name, size, unitName=null) = icon(id, name, size, unitName=unitName, components=rocks('bounce'));

local recolor(name, from, to) = rt.recolor(art(name), { [from[i]]: to[i] for i in std.range(0, std.length(from) - 1) });
local bottle(id, name, colour) = rt.item(id, recolor('water-bottle', ['#3fbfb0', '#35a196', '#8ad9cf'],
                                               [colour, rt.shade(colour), rt.mix(colour, rt.color.white, 0.4)]),
                                            kind='drink', name='water-bottle-' + name);
local folded(id, name, colour) = rt.item(id, recolor('towel-folded', ['#ff7a6b', '#ec6a5c', '#ffaea4'],
                                                     [colour, rt.shade(colour), rt.mix(colour, rt.color.white, 0.4)]),
                                         name='folded-towel-' + name);
local hanging(id, name, colour) = rt.item(id, recolor('towel-hanging', ['#3fbfb0', '#35a196', '#79d2c8'],
                                                      [colour, rt.shade(colour), rt.mix(colour, rt.color.white, 0.4)]),
                                          name='hanging-towel-' + name);

[
  // Balls: a tap bounces each where it lies. The rack and the cart take these and no others.
  ball(17550, 'volleyball', 60, 'hall-volleyball'),
  ball(17551, 'baseball', 48, 'hall-baseball'),
  ball(17552, 'softball', 52, 'hall-softball'),
  ball(17553, 'rugby-football', 62, 'hall-rugby-ball'),
  ball(17554, 'american-football', 60, 'hall-american-football'),
  icon(17555, 'lacrosse', 80, unitName='hall-lacrosse-stick'),
  ball(17556, 'soccer-ball', 58, 'hall-soccer-ball'),

  // Rackets, bats and games.
  icon(17557, 'badminton', 76, unitName='hall-badminton'),
  icon(17558, 'ping-pong', 66, unitName='hall-ping-pong'),
  icon(17559, 'cricket-game', 80, unitName='hall-cricket-bat'),
  icon(17560, 'field-hockey', 84, unitName='hall-hockey-stick'),
  icon(17561, 'flying-disc', 60, unitName='hall-flying-disc'),
  icon(17562, 'bowling', 70, unitName='hall-bowling'),
  icon(17563, 'yo-yo', 54, unitName='hall-yo-yo', components=rocks('rope', [22, -18, 12, -6, 0])),
  icon(17564, 'skateboard', 90, unitName='hall-skateboard'),
  icon(17565, 'roller-skate', 66, unitName='hall-roller-skate'),
  // A punch at the glove thumps like the bag.
  icon(17566, 'boxing-glove', 62, unitName='hall-boxing-glove', components=tapSound('thump')),

  // Kit.
  icon(17567, 'backpack', 72, unitName='hall-backpack'),
  icon(17568, 'running-shoe', 62, unitName='hall-trainer'),
  icon(17569, 'billed-cap', 60, unitName='hall-cap'),
  icon(17570, 'running-shirt', 70, unitName='hall-running-shirt'),
  icon(17571, 'shorts', 62, unitName='hall-shorts'),
  icon(17572, 'goggles', 60, unitName='hall-goggles'),
  icon(17573, 'ring-buoy', 80, unitName='hall-ring-buoy'),
  icon(17574, 'diving-mask', 60, unitName='hall-diving-mask'),
  icon(17575, 'one-piece-swimsuit', 66, unitName='hall-swimsuit'),

  // The coach's things: the whistle trills, the megaphone cheers, the stopwatch clicks.
  rt.item(17576, art('whistle'), name='coach-whistle', components=rocks('whistle', [10, -8, 5, 0])),
  icon(17577, 'megaphone', 70, unitName='hall-megaphone', components=rocks('cheer', [8, -8, 6, -4, 0])),
  icon(17578, 'stopwatch', 58, unitName='hand-stopwatch', components=tapSound('click')),
  icon(17579, 'clipboard', 64, unitName='hall-clipboard'),
  icon(17580, 'chequered-flag', 70, unitName='hall-chequered-flag'),

  // Prizes.
  icon(17581, '2nd-place-medal', 58, unitName='silver-medal'),
  icon(17582, '3rd-place-medal', 56, unitName='bronze-medal'),
  icon(17583, 'sports-medal', 58, unitName='hall-sports-medal'),
  icon(17584, 'rosette', 62, unitName='hall-rosette'),

  // Drinks and fruit for the players: a character drinks or eats what it is given.
  bottle(17585, 'teal', rt.color.teal),
  bottle(17586, 'coral', rt.color.coral),
  bottle(17587, 'sky', rt.color.sky),
  icon(17588, 'banana', 60, 'food', unitName='hall-banana'),
  hanging(17589, 'teal', rt.color.teal),
  hanging(17590, 'sun', rt.color.sun),
  hanging(17591, 'grape', rt.color.grape),
  icon(17592, 'green-apple', 54, 'food', unitName='hall-green-apple'),
  icon(17593, 'tangerine', 54, 'food', unitName='hall-tangerine'),
  folded(17594, 'coral', rt.color.coral),
  folded(17595, 'leaf', rt.color.leaf),
  folded(17596, 'pink', rt.color.pink),

  // Cones, ropes and hoops for the games on the court: a tap whirls a rope or rocks a hoop.
  rt.item(17597, art('cone'), name='training-cone'),
  rt.item(17598, recolor('cone', ['#ff7a6b', '#ec6a5c'], [rt.color.sun, rt.shade(rt.color.sun)]), name='training-cone-sun'),
  rt.item(17599, art('skipping-rope'), name='skipping-rope', components=rocks('rope', [16, -14, 10, -6, 0])),
  rt.item(17600, recolor('skipping-rope', ['#9a7be0', '#b19af0'], [rt.color.leaf, rt.mix(rt.color.leaf, rt.color.white, 0.35)]),
          name='skipping-rope-leaf', components=rocks('rope', [16, -14, 10, -6, 0])),
  rt.item(17601, art('hula-hoop'), name='hula-hoop', components=rocks('hoop', [10, -9, 7, -5, 3, 0])),
  rt.item(17602, recolor('hula-hoop', ['#ff9ec4', '#ffc94d'], [rt.color.teal, rt.color.sky]), name='hula-hoop-teal',
          components=rocks('hoop', [10, -9, 7, -5, 3, 0])),
]
