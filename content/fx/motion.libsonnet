// Ways of moving the pieces of a burst, as keys of skeleton curves (pixels, y up; degrees anticlockwise).
local pi = 3.141592653589793;

{
  // The point `distance` away from the centre, in the direction `angle`.
  toward(angle, distance):: [distance * std.cos(angle * pi / 180), distance * std.sin(angle * pi / 180)],

  // Keys taken from `at`, a function of the time that gives any of move, scale, turn and alpha: for arcs, falls and
  // drifting that a few eased keys cannot give. One key every `step` seconds, from 0 to `seconds`.
  sampled(seconds, at, step=0.05)::
    local count = std.max(1, std.ceil(seconds / step - 0.001));
    local times = [seconds * i / count for i in std.range(0, count)];
    local frames = [at(t) for t in times];
    { times: times, ease: 'linear' } + { [key]: [frame[key] for frame in frames] for key in std.objectFields(frames[0]) },

  // Rises from nothing to full strength by `rise` of the way and fades out after `fall`: for a share of 0 to 1.
  swell(share, rise=0.15, fall=0.7)::
    if share <= 0 || share >= 1 then 0
    else if share < rise then share / rise
    else if share > fall then (1 - share) / (1 - fall)
    else 1,
}
