#pragma once

namespace rt::audio {

/// Makes the rest of the run audible. False, with an error line, when there is no sound device. Sources behave
/// alike with a device and without.
bool OpenDevice();

}  // namespace rt::audio
