#pragma once

#include <cstdint>
#include <vector>

#include "behaviours/touch/BoOnceVedio.h"

namespace rt {

class PlatformComponent;
class Unit;

/// Chooses the film of a player by what lies on its surface: a cassette laid in picks its film, and taken out
/// leaves the player with none.
class BoCustomVedioClip final : public BaseBehaviour {
public:
    std::vector<std::int64_t> clipId;     ///< Templates that carry a film,
    std::vector<Ref<VideoClip>> clipArr;  ///< and their films, in the same order.
    Ref<BoOnceVedio> vedio;
    Ref<PlatformComponent> platformComponent;

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;
    void AddToPlatform(Unit& laid, PlatformComponent&);
    void RemoveByPlatform(Unit& taken, PlatformComponent&);
};

}  // namespace rt
