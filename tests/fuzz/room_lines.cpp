// A room file's lines: each is read on its own; a damaged one is refused with an exception that the room's reader
// catches. What is read is written and read back unchanged.
#include <exception>
#include <stdexcept>

#include "framework/rooms/SceneData.h"
#include "fuzz/FuzzEngine.h"

using rt::Morvel::SceneData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::string& text : rt::fuzz::Lines(rt::fuzz::Text(data, size))) {
        std::optional<SceneData> line;
        try {
            line = SceneData::Parse(text);
        } catch (const std::exception&) {
            continue;
        }
        if (!line) continue;
        const std::string written = line->ToLine();
        if (SceneData::Parse(written)->ToLine() != written) throw std::logic_error("a room line changed: " + written);
    }
    return 0;
}
