// What lies about the sports hall, to be picked up: balls of every kind, sticks and bats, kit, the coach's things,
// medals, drinks, towels, cones, ropes and hoops. Ids 17550-17649; the rackets, the fruit and the swimming things
// that the hall shares with other rooms are theirs.
local rt = import 'lib/rt.libsonnet';
local component = rt.component;
local art(name) = 'sports/hall/' + name;
local shared = import 'things.libsonnet';
local tapSound = shared.tapSound, rocks = shared.rocks;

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

  // Sticks, bats and games.
  icon(17555, 'lacrosse', 80, unitName='hall-lacrosse-stick'),
  icon(17559, 'cricket-game', 80, unitName='hall-cricket-bat'),
  icon(17560, 'field-hockey', 84, unitName='hall-hockey-stick'),
  icon(17562, 'bowling', 70, unitName='hall-bowling'),
  icon(17563, 'yo-yo', 54, unitName='hall-yo-yo', components=rocks('rope', [22, -18, 12, -6, 0])),
  // A punch at the glove thumps like the bag.
  icon(17566, 'boxing-glove', 62, unitName='hall-boxing-glove', components=tapSound('thump')),

  // Kit.
  icon(17570, 'running-shirt', 70, unitName='hall-running-shirt'),
  icon(17574, 'diving-mask', 60, unitName='hall-diving-mask'),

  // The coach's things: the whistle trills, the megaphone cheers, the stopwatch clicks.
  rt.item(17576, art('whistle'), name='coach-whistle', components=rocks('whistle', [10, -8, 5, 0])),
  icon(17577, 'megaphone', 70, unitName='hall-megaphone', components=rocks('cheer', [8, -8, 6, -4, 0])),
  icon(17578, 'stopwatch', 58, unitName='hand-stopwatch', components=tapSound('click')),
  icon(17579, 'clipboard', 64, unitName='hall-clipboard'),
  icon(17580, 'chequered-flag', 70, unitName='hall-chequered-flag'),
  rt.item(17603, art('shuttlecock'), name='shuttlecock', components=rocks('shuttle', [12, -9, 6, -3, 0])),

  // Prizes.
  icon(17581, '2nd-place-medal', 58, unitName='silver-medal'),
  icon(17582, '3rd-place-medal', 56, unitName='bronze-medal'),
  icon(17583, 'sports-medal', 58, unitName='hall-sports-medal'),

  // Drinks for the players: a character drinks what it is given.
  bottle(17585, 'teal', rt.color.teal),
  bottle(17586, 'coral', rt.color.coral),
  bottle(17587, 'sky', rt.color.sky),

  // Towels: those that hang take the towel rail, those folded lie about.
  hanging(17589, 'teal', rt.color.teal),
  hanging(17590, 'sun', rt.color.sun),
  hanging(17591, 'grape', rt.color.grape),
  folded(17594, 'coral', rt.color.coral),
  folded(17595, 'leaf', rt.color.leaf),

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
