// Particle templates that the cases start below "ParticalEffect/": steam over a hot cup, smoke when a thing changes.
local rt = import 'lib/rt.libsonnet';

rt.resource('ParticalEffect/Smoke', rt.node('Smoke', [rt.component('ParticleSystem', {
  sprites: [rt.sprite('fx/puff')],
  startColor: '#ffffffd0',
  rate: 7,
  area: [0.2, 0.05],
  direction: 90,
  spread: 24,
  speed: [0.35, 0.55],
  lifetime: [1.1, 1.6],
  size: [0.28, 0.4],
  spin: [-25, 25],
  gravity: [0.05, 0.1],
  endSize: 2.2,
  fade: 0.6,
  inWorld: true,
})]))
