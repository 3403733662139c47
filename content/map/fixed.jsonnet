// The units that stay put while the wheel turns: the far sky, the sun or moon (which every room shows too) and the
// button back to the title screen.
local rt = import 'lib/rt.libsonnet';
local map = import 'map.libsonnet';

local shining(name, picture, at=null, active=true) = rt.node(name, [rt.renderer(picture)], at=at, layer=map.glow, active=active);

[
  // It places itself; twice the size of its pictures, it covers the map from one edge of a wide screen to the other.
  rt.unit(91, 'far-sky', [rt.component('FarBackComponent', {
    sprBase: '#sprite',
    spDay: rt.sprite('map/sky-day'),
    spNight: rt.sprite('map/sky-night'),
  })], [rt.picture('sprite', 'map/sky-day', scale=2, key=true)]),

  // The eyes' pictures have their pivots at the disc's middle.
  rt.unit(80, 'sun-moon', [rt.component('SunMoonComponent', {
    spSunMoon: '#sprite',
    spSunEye: '#sunEyes',
    spMoonEye: '#moonEyes',
    imgSun: rt.sprite('sky/sun'),
    imgMoon: rt.sprite('sky/moon'),
    imgSunOpen: rt.sprite('sky/sun-eyes-open'),
    imgSunClose: rt.sprite('sky/sun-eyes-closed'),
    imgMoonOpen: rt.sprite('sky/moon-eyes-open'),
    imgMoonClose: rt.sprite('sky/moon-eyes-closed'),
  })], [
    shining('sprite', 'sky/sun') { key: true },
    shining('sunEyes', 'sky/sun-eyes-open', at=[0, 0, -0.01]),
    shining('moonEyes', 'sky/moon-eyes-open', at=[0, 0, -0.01], active=false),
    rt.node('touch', [rt.circle(70)]),
  ]),

  rt.unit(3724, 'back-to-title', [rt.component('BackLoginComponent')], [
    rt.node('btn', [rt.circle(44)], children=[shining('picture', 'ui/back')]),
  ]),
]
