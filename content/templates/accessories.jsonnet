// What characters wear on their faces: 12 hats (104000-104011), 6 face masks (104100-104105) and 6 pairs of glasses
// (104200-104205). A hat dropped on a head is worn, a mask on a face, glasses on the eyes.
local rt = import 'lib/rt.libsonnet';
local accessories = import 'lib/accessories.libsonnet';
local cast = import 'lib/characters.libsonnet';

local kind(names, pictures, firstId, kindNumber, prefix) = [
  rt.item(firstId + i, pictures[names[i]], kind=kindNumber, name=prefix + names[i])
  for i in std.range(0, std.length(names) - 1)
];

kind(accessories.hatNames, accessories.hats, 104000, cast.kind.headgear, 'hat-')
+ kind(accessories.maskNames, accessories.masks, 104100, cast.kind.faceMask, 'mask-')
+ kind(accessories.glassesNames, accessories.glasses, 104200, cast.kind.blinder, 'glasses-')
