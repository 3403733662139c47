// A bundle file, as a download or a damaged disk leaves it: refused with an exception when it is opened or loaded,
// never a crash, and nothing of it is left behind.
//
// An input that starts as a zip file does is the bundle's file itself. Any other is the archive's contents, so that
// the mutations reach the index and the stored assets past the archive's checksums: the index, a NUL, the stored
// assets, and optionally a NUL, a payload's file name, a NUL and the payload's bytes.
#include <exception>
#include <fstream>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzEngine.h"

namespace {

std::string BundleFile(std::string_view input) {
    if (input.starts_with("PK")) return std::string(input);
    std::vector<rt::Archive::File> files;
    for (const char* name : {rt::bundle_format::kIndexFile, rt::bundle_format::kFieldsFile}) {
        const std::size_t end = std::min(input.find('\0'), input.size());
        files.push_back({name, input.substr(0, end)});
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    if (const std::size_t end = input.find('\0'); end != input.npos && end > 0) {
        files.push_back({std::string(input.substr(0, end)), input.substr(end + 1), true});
    }
    return rt::Archive::Compose(files);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = rt::fuzz::StartEngine() + "/input.vbundle";
    try {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << BundleFile(rt::fuzz::Text(data, size));
    } catch (const std::exception&) {
        return 0;  // A payload's name that no archive may hold.
    }
    try {
        rt::Bundle bundle(path);
        try {
            bundle.LoadAll();
        } catch (const std::exception&) {
        }
    } catch (const std::exception&) {
    }
    rt::Engine::Current().Frame();
    return 0;
}
