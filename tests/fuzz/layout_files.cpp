// A room layout file, loaded by the editor into a room of cups and two-surface tables: a damaged file is refused
// whole and leaves the room as it was; any other is built, whatever its lines say of what carries what.
#include <fmt/format.h>

#include <stdexcept>

#include "editor/layout/SceneHelper.h"
#include "engine/core/Engine.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "fuzz/FuzzEngine.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace {

using rt::GameEditor::SceneData;
using rt::GameEditor::SceneHelper;

constexpr std::int64_t kMarker = 0, kCup = 1200, kTable = 1300;

/// What the editor's factory does: a new item of that template at the top level; nothing for an unknown one.
rt::Ref<rt::Object> Make(std::int64_t assetId, const SceneData&) {
    using namespace rt;
    if (assetId != kMarker && assetId != kCup && assetId != kTable) return nullptr;
    Object& item = Object::Create(fmt::format("item-{}", assetId));
    item.AddComponent<Item>().assetId = assetId;
    item.GetComponent<Item>()->StoreInstanID = std::to_string(item.EngineId());
    item.AddComponent<ItemStateComponent>();
    NamedReferences& parts = item.AddComponent<NamedReferences>();
    if (assetId != kMarker) parts.data.push_back({"sprite", &Object::Create("sprite", item)});
    if (assetId == kTable) {
        Object& platform = Object::Create("Platform", item);
        parts.data.push_back({"Platform", &platform});
        for (const float height : {1.0f, 0.5f}) {
            Object& surface = Object::Create("surface", platform);
            surface.SetLocalPosition({0, height, 0});
            surface.AddComponent<PlatformComponent>();
        }
        item.AddComponent<UnitPlatformComponent>();
    }
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::fuzz::StartEngine();
    const SceneHelper::Lines lines = rt::fuzz::Lines(rt::fuzz::Text(data, size));
    // Only an item's own set-up may fail; the message is the editor's to show.
    SceneHelper::Load(
        "fuzz", Make, [](std::int64_t assetId) { return assetId == kMarker; }, [&] { return lines; }, nullptr);
    SceneHelper::DeleteScene(nullptr);
    rt::Engine::Current().Frame();
    if (!rt::GameObjectRoot::RootScene().Children().empty()) throw std::logic_error("the room was not cleared");
    return 0;
}
