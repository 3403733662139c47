#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: the bytes as text or lines, and one quiet engine for the whole run.
namespace rt::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The lines of the bytes, as a save file's reader gets them: split at '\n', a last empty piece left out.
std::vector<std::string> Lines(std::string_view text);

/// Starts the engine once, with data folders of its own and the log silenced, and registers every type that the
/// game and the editor know. Gives the temporary folder.
const std::string& StartEngine();

}  // namespace rt::fuzz
