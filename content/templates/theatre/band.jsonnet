// The band of the theatre: the piano in the pit before the stage, the bench in the clowns' corner where the
// instruments wait, and the instruments themselves. A tap on an instrument plays its tune, with notes flying up for as
// long as it plays. Ids 19600-19699.
local rt = import 'lib/rt.libsonnet';
local component = rt.component;

local performance = 1020;  // A tap plays the unit's tune.
local notes(at) = [
  rt.node('notes point', at=at),
  rt.node('notes', [component('ParticleSystem', {
    sprites: ['sprite:icon/musical-note@30', 'sprite:icon/musical-notes@30'],
    rate: 3, speed: [0.5, 0.8], direction: 80, spread: 40, lifetime: [1.2, 1.6], endSize: 0.7, fade: 0.4,
  })]),
];
local playing = component('FunctionSprite', { ParticalGame: '#notes', ParticalPosition: '#notes point' });
local instrument(id, name, size, tune=name) = rt.item(id, 'icon/' + name + '@' + size, name='theatre-' + name,
  components=[playing], parts=notes([0, 60])) + rt.cases([rt.case(performance, sound='theatre/' + tune)]);
// Only instruments and what a band needs: the bench takes nothing to eat or wear and no one to sit.
local bandOnly = { deTypes: [rt.kind.character, rt.kind.pet, rt.kind.food, rt.kind.drink, rt.kind.hangingGarment] };

[
  rt.furniture(19600, 'theatre/piano', [rt.surface('top', -130, 130, 180, bandOnly)], name='theatre-piano',
    components=[playing], parts=notes([0, 200])) + rt.cases([rt.case(performance, sound='theatre/piano')]),
  rt.furniture(19601, 'theatre/band-bench', [rt.surface('top', -186, 186, 100, bandOnly)], name='band-bench', touch=false),

  instrument(19610, 'trumpet', 76),
  instrument(19611, 'saxophone', 84),
  instrument(19612, 'violin', 80),
  instrument(19613, 'flute', 80),
  instrument(19614, 'accordion', 76),
  instrument(19615, 'banjo', 90),
  instrument(19616, 'maracas', 66),
  instrument(19617, 'long-drum', 80),
  rt.item(19618, 'icon/musical-score@64', name='theatre-musical-score'),
  rt.item(19619, 'icon/microphone@66', name='theatre-microphone'),
]
