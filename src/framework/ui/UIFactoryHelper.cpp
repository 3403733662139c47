/*
 * Turns a panel name into a live `UI`: the name is mapped to a bundle, the bundle is awaited, and
 * the asset of the same name is instantiated. A standard exception on the way ends in a log entry
 * and a null result, so callers test the reference.
 */
#include "framework/ui/UIFactoryHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/assets/AssetBundleHelper.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/core/Game.h"

namespace rt {

Task<Ref<UI>> UIFactoryHelper::Create(std::string name) {
    try {
        const Ref<ResourcesComponent> resources = Game::Manager<ResourcesComponent>();
        const std::string bundle = AssetBundleHelper::StringToAB(name);
        co_await resources->LoadBundle(bundle);
        Object& panel = Instantiate(resources->GetAsset<Object>(bundle, name));
        const Ref<UI> ui = panel.GetComponent<UI>();
        if (!ui) {
            // The instance already exists here, so it is destroyed before the throw; otherwise it
            // would stay in the scene with no one holding it.
            DestroyNow(panel);
            throw std::runtime_error("the panel " + name + " has no UI");
        }
        co_return ui;
    } catch (const std::exception&) {
        log::Exception();
    }
    co_return nullptr;
}

}  // namespace rt
