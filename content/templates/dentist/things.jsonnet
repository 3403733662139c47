// The loose things of the dentist's surgery that no other room has; its books, toys and toothbrush come from the home
// and the shop. Ids 16100-16199.
local rt = import 'lib/rt.libsonnet';

local icon(id, name, size, kind='thing') = rt.item(id, 'icon/' + name + '@' + size, kind=kind);

[
  icon(16102, 'green-book', 60),
  icon(16105, 'abacus', 66),
]
