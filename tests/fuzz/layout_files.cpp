// A room layout file, loaded by the editor into a room of cups and two-surface tables: a damaged file is refused
// whole and leaves the room as it was; any other is built, whatever its lines say of what carries what.
#include <stdexcept>

#include "editor/layout/SceneHelper.h"
#include "engine/core/Engine.h"
#include "framework/units/GameObjectRoot.h"
#include "fuzz/FuzzEngine.h"
#include "support/LayoutCatalogue.h"

namespace {

using rt::GameEditor::SceneData;
using rt::GameEditor::SceneHelper;

using rt::layout_catalogue::kMarker;

rt::Ref<rt::Object> Make(std::int64_t assetId, const SceneData&) { return rt::layout_catalogue::Make(assetId); }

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
