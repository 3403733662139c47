// The configuration tables' rows: every line is read as a row of each table. A damaged row is refused with an
// exception, which the table's reader passes on with the line.
#include <exception>

#include "framework/config/ConfigHelper.h"
#include "framework/config/ConfigRecords.h"
#include "framework/core/GlobalConfigComponent.h"
#include "framework/mainmap/MainSceneData.h"
#include "fuzz/FuzzEngine.h"

namespace {

template <class... Rows>
void ReadAs(const std::string& line) {
    const auto read = [&]<class Row>(Row*) {
        try {
            rt::ConfigHelper::ToObject<Row>(line);
        } catch (const std::exception&) {
        }
    };
    (read(static_cast<Rows*>(nullptr)), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::string& line : rt::fuzz::Lines(rt::fuzz::Text(data, size))) {
        ReadAs<rt::DressConfig, rt::FixedConfig, rt::GiftConfig, rt::HairConfig, rt::ReplaceConfig,
               rt::Stock2FinishedProduct, rt::SynthesisConfig, rt::UnitConfig, rt::MainSceneData, rt::GlobalProto>(
            line);
    }
    return 0;
}
