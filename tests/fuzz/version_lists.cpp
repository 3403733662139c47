// A version list, as a download gives it: refused whole with an exception, or read with safe file names only.
#include <exception>
#include <stdexcept>

#include "framework/assets/VersionConfig.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const rt::VersionConfig list = rt::VersionConfig::Parse(rt::fuzz::Text(data, size));
        for (const rt::FileVersionInfo& entry : list.FileInfoDict) {
            if (entry.File.empty() || entry.File.find('/') != entry.File.npos ||
                entry.File.find("..") != entry.File.npos) {
                throw std::logic_error("an unsafe file name was let through: " + entry.File);
            }
            if (list.Find(entry.File) == nullptr) throw std::logic_error("a listed file is not found");
        }
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception&) {
    }
    return 0;
}
