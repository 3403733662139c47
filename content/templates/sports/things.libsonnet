// Ids of the sports hall's loose things that its racks, its cart and its towel rail take.
{
  // The basketball, the football and the tennis ball of templates/sports.jsonnet, and the balls in things.jsonnet.
  balls: [1114, 17106, 17107] + std.range(17550, 17554) + [17556],
  hangingTowels: [17589, 17590, 17591],
}
