// The sounds that many rules share, below "music/" under the names that the game asks for.
local rt = import 'lib/rt.libsonnet';

rt.clips({
  '通用-提起道具': 'common/pick-up',
  '通用-放下道具': 'common/put-down',
  '通用-吃': 'common/eat',
  '通用-喝': 'common/drink',
})
