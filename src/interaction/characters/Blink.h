#pragma once

namespace rt::blink {

/// How long the eyes stay shut in an idle blink.
inline constexpr float kShutSeconds = 0.3f;

/// The wait before a face's first blink: a whole number of seconds from 3 to 9, so that faces made together do not
/// blink together.
float FirstWait();

/// One frame of a face's blink clock, which counts `wait` down. When it has run out, it winds it again (3 to 10 s)
/// and answers true: the eyes are to shut now, for `kShutSeconds`.
bool Due(float& wait);

}  // namespace rt::blink
