// The ski room's slopes, rink, snow holes and hot spring, placed after the rest of the room (see rooms/ski.jsonnet).
[]
