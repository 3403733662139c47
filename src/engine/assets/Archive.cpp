/*
 * Reads files out of a zip opened read-only and composes new zips wholly in memory, both through
 * libzip. Contains and Read share one zip handle, so each holds the mutex for its whole run.
 * Compose works on a handle of its own: it adds the files, closes the zip into a buffer and reads
 * that back.
 */
#include "engine/assets/Archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace rt {
namespace {

// Packed as zip's DOS dates are: years since 1980 from bit 9, the month from bit 5, the day below.
// Year 0, month 1 and day 1 give 32 + 1 = 33.
constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
constexpr zip_uint32_t kCompressionLevel = 6;

/// Reads to the end rather than trust a stored size, which may be damaged. False on failure.
template <class Read>
bool ReadAll(std::string& bytes, Read read) {
    char block[1 << 16];
    zip_int64_t count = 0;
    while ((count = read(block, sizeof block)) > 0) bytes.append(block, static_cast<std::size_t>(count));
    return count == 0;
}

}  // namespace

Archive::Archive(const std::string& path) : zip_(zip_open(path.c_str(), ZIP_RDONLY, nullptr)) {
    if (!zip_) throw std::runtime_error("cannot open the archive " + path);
}

Archive::~Archive() { zip_discard(zip_); }

bool Archive::Contains(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    return zip_name_locate(zip_, name.c_str(), 0) >= 0;
}

std::string Archive::Read(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    // Declared after the lock, so that the file closes while the mutex is still held.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(zip_, name.c_str(), 0), zip_fclose);
    std::string bytes;
    if (!file || !ReadAll(bytes, [&](char* block, std::size_t size) { return zip_fread(file.get(), block, size); })) {
        throw std::runtime_error("the archive's file " + name + " is missing or damaged");
    }
    return bytes;
}

std::string Archive::Compose(const std::vector<File>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_error_t error;
    zip_error_init(&error);
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!zip) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot start an archive: " + reason);
    }
    zip_source_keep(buffer.get());  // Closing the archive lets go of it once.

    bool good = true;
    for (const File& file : files) {
        // The zip takes no copy and reads the bytes in zip_close, so the caller's views must last
        // until then. The final 0 leaves their memory to the caller.
        zip_source_t* source = zip_source_buffer(zip, file.bytes.data(), file.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // A source passes to the zip when the add succeeds; after a failure it is still ours to
        // free.
        if (index < 0) zip_source_free(source);
        good = good && index >= 0 && zip_file_set_dostime(zip, index, 0, kFirstOfJanuary1980, 0) == 0 &&
               zip_set_file_compression(zip, index, file.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                        file.compress ? kCompressionLevel : 0) == 0;
    }
    // A failed zip_close leaves the zip open, so its error can still be read, and is copied before
    // the discard frees it.
    if (!good || zip_close(zip) != 0) {
        const std::string reason = zip_strerror(zip);
        zip_discard(zip);
        throw std::runtime_error("cannot make an archive: " + reason);
    }

    std::string bytes;
    if (zip_source_open(buffer.get()) != 0 ||
        !ReadAll(bytes, [&](char* block, std::size_t size) { return zip_source_read(buffer.get(), block, size); })) {
        throw std::runtime_error(fmt::format("cannot read back an archive of {} files: {}", files.size(),
                                             zip_error_strerror(zip_source_error(buffer.get()))));
    }
    return bytes;
}

}  // namespace rt
