#include "framework/config/ConfigACategory.h"

#include "engine/core/Text.h"

namespace rt {

void ConfigCategory::BeginInit() {
    Clear();
    for (const std::string& piece : Split(ConfigHelper::GetText(TypeName(ConfigType())), '\n')) {
        try {
            if (const std::string_view line = Trim(piece); !line.empty()) AddRow(line);
        } catch (const std::exception&) {
            std::throw_with_nested(std::runtime_error("parser json fail: " + piece));
        }
    }
}

}  // namespace rt
