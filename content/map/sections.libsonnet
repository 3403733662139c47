// A section of the map from its rows: picture, x, y, z and turn, in world units and degrees anticlockwise, with the
// section unturned and the wheel's hub at the origin. A larger z lies further back. Most things stand upright on the
// wheel, turned by -atan2(x, y). The cars find their places on their roads by themselves.
local rt = import 'lib/rt.libsonnet';
local map = import 'map.libsonnet';

{
  section(index, cars, rows)::
    rt.section(index, [
      rt.place(map.unitName('map/' + row[0]), row[1] * 100, row[2] * 100, z=row[3], turn=row[4])
      for row in rows
    ] + [rt.place('map-car-' + car, 0, 2200) for car in cars]),
}
