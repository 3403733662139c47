// Particle templates that the cases start below "ParticalEffect/": steam over a hot cup, smoke when a thing changes;
// and the stream that pours from what is tilted, below "Shader/".
local rt = import 'lib/rt.libsonnet';

[rt.resource('ParticalEffect/Smoke', rt.node('Smoke', [rt.component('ParticleSystem', {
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
})])),
// Grains out of the mouth, falling as they go; the case tints them with the liquid's colour.
rt.resource('Shader/liu', rt.node('liu', [rt.component('ParticleSystem', {
  sprites: [rt.sprite('fx/grain')],
  rate: 30,
  area: [0.06, 0.02],
  direction: 90,
  spread: 20,
  speed: [0.15, 0.35],
  lifetime: [0.7, 1],
  size: [0.45, 0.7],
  spin: [-90, 90],
  gravity: [0, -9],
  endSize: 0.9,
  fade: 0.3,
  inWorld: true,
})]))]
