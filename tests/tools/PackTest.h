/*
 * Gives the pack tests a temporary content folder and short ways to fill it. The constructor
 * registers the component types, fills the settings and lays down a font, the library and one
 * picture, "table". A test then writes pictures and declarations and packs them. The writing
 * helpers work below `settings.content`, so they depend on the settings made in the constructor.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "pack/Packer.h"
#include "support/EngineTest.h"

namespace rt::pack {

/// A small content folder with the real library, packed into the engine's data folder.
class PackTest : public EngineTest {
protected:
    PackTest() {
        RegisterEngineTypes(TypeRegistry::Current());
        TypeRegistry::Current().Add<NamedReferences>();
        TypeRegistry::Current().Add<Item, ItemStateComponent, UnitPlatformComponent, PlatformComponent>();
        const fs::path root = tempDir;
        // The output is the engine's own data folder, so that a test can load what it packed
        // through the engine's resources.
        settings = {.content = root / "content",
                    .output = engine->Settings().packagedDataDir,
                    .cache = root / "cache",
                    .icons = PACK_ICONS,
                    .soundFont = PACK_SOUND_FONT,
                    .font = root / "font"};
        WriteFile(settings.font, "a font");
        fs::create_directories(settings.content);
        fs::copy(fs::path(PACK_CONTENT) / "lib", settings.content / "lib", fs::copy_options::recursive);
        Draw("table", 200, 100);
    }

    void Write(const std::string& file, const std::string& text) { WriteFile(settings.content / file, text); }

    void Declare(const std::string& file, const std::string& declarations) {
        Write(file, "local rt = import 'lib/rt.libsonnet'; [" + declarations + "]");
    }

    /// A red rectangle with its pivot at its foot.
    void Draw(const std::string& name, int width, int height) {
        // The foot is the middle of the bottom edge, halved in whole numbers: 200 by 100 gives the
        // pivot "100 100".
        Write("art/" + name + ".svg",
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                          R"(data-pivot="{2} {1}"><rect width="{0}" height="{1}" fill="#ff0000"/></svg>)",
                          width, height, width / 2));
    }

    /// Returns the names of the files that changed.
    std::vector<std::string> PackWell() {
        // Mistakes become an exception that carries their text, so a test that expects a good pack
        // stops here instead of failing later on an absent bundle.
        const Report report = Pack(settings);
        if (!report.mistakes.empty()) throw std::runtime_error(testing::PrintToString(report.mistakes));
        return report.written;
    }

    Settings settings;
};

}  // namespace rt::pack
