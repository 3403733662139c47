/*
 * Reads the local time once at start and turns it into two hand rotations about z. At 15:20 the
 * hour becomes 3, so the hands stand at -90 and -120 degrees.
 */
#include "functions/devices/BellFunction.h"

#include "engine/core/Time.h"

namespace rt {
namespace {

constexpr int kHoursOnDial = 12;
/// Clockwise, which is the negative way.
constexpr float kDegreesAnHour = -30, kDegreesAMinute = -6;

}  // namespace

void BellFunction::OnStart() {
    const TimeOfDay now = time::LocalTime();
    const int hour = now.hour >= kHoursOnDial ? now.hour - kHoursOnDial : now.hour;
    Hour->SetLocalEulerAngles({0, 0, kDegreesAnHour * static_cast<float>(hour)});
    Minute->SetLocalEulerAngles({0, 0, kDegreesAMinute * static_cast<float>(now.minute)});
}

}  // namespace rt
