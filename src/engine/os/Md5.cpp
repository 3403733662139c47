/*
 * Hashes bytes in memory with the library's MD5Data; a file is first read whole.
 */
#include "engine/os/Md5.h"

#include <md5.h>

#include <cstdint>

#include "engine/os/Files.h"

namespace rt {

std::string Md5(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::string Md5OfFile(const std::string& path) { return Md5(files::Read(path)); }

}  // namespace rt
