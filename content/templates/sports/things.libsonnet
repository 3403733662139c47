// What the sports hall's loose things share: the ids that its racks, its cart and its towel rail take, and the way a
// tap rocks a thing where it lies.
local rt = import 'lib/rt.libsonnet';

{
  // The basketball, the football and the tennis ball of templates/sports.jsonnet, and the balls in things.jsonnet.
  balls: [1114, 17106, 17107] + std.range(17550, 17554),
  hangingTowels: [17589, 17590, 17591],

  // One sound at a tap, from the unit's own source.
  tapSound(name):: [
    rt.component('AudioSource'),
    rt.component('BoOnceAudio', { ado: '#', goTouch: '#drag', clip: rt.sound('sports/' + name), touchType: 'Up' }),
  ],
  // Tapped, it rocks where it lies, to its sound; a ball bounces.
  rocks(name, turns=[14, -11, 7, -4, 2, 0])::
    [rt.component('BoSwing', { trans: '#sprite', goTouch: '#drag', touchType: 'Up', arrRotateZ: turns, speed: 160 })]
    + self.tapSound(name),
}
