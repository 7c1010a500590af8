// Reading and writing zips through libzip, which is loaded when first needed.
#include "platform/package/zip.h"

#include "platform/package/require.h"
#include "platform/package/zip_library.h"

#include <ctime>

namespace platform {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(ZipLibrary::source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(ZipLibrary::discard)>;

// 268,435,456 bytes, counted over all the unpacked contents together.
constexpr std::uint64_t mostBytes = 256 << 20;
/// Every file carries the same date, so that the same contents give the same bytes.
constexpr std::time_t fixedDate = 946'728'000;

// The 0 tells libzip not to free the bytes. It does not copy them either, so they must outlive the
// source.
Source sourceOf(std::string_view bytes) {
    Source source(zipLibrary().source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                  zipLibrary().source_free);
    require(source != nullptr, "out of memory");
    return source;
}

Zip opened(const Source& source, int flags) {
    Zip zip(zipLibrary().open_from_source(source.get(), flags, nullptr), zipLibrary().discard);
    require(zip != nullptr, "not a zip file");
    // A successful open takes over one reference to the source. This adds another, so that the zip
    // and the Source can each give up their own; after a failed open nothing was taken, hence the
    // check first.
    zipLibrary().source_keep(source.get());
    return zip;
}

// The content must stay in place until the zip is closed, since libzip reads it only then.
void add(zip_t* zip, const std::string& path, const std::string& content) {
    Source source = sourceOf(content);
    const zip_int64_t index = zipLibrary().file_add(zip, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0, "cannot add a file to the zip");
    // Only a successful add takes the source over, so until the check has passed the Source still
    // frees it.
    source.release(); // The zip owns it now.
    const bool packedAlready = path.ends_with(".webp") || path.ends_with(".ogg");
    zipLibrary().set_file_compression(zip, index, packedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                      packedAlready ? 0 : 3);
    zipLibrary().file_set_mtime(zip, index, fixedDate, 0);
}

std::string contentOf(const Source& source) {
    zip_stat_t status;
    require(zipLibrary().source_stat(source.get(), &status) == 0 &&
                zipLibrary().source_open(source.get()) == 0,
            "cannot read the zip");
    std::string bytes(status.size, 0);
    zipLibrary().source_read(source.get(), bytes.data(), bytes.size());
    zipLibrary().source_close(source.get());
    return bytes;
}

std::string contentOf(zip_t* zip, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(ZipLibrary::fclose)> file(
        zipLibrary().fopen_index(zip, entry.index, 0), zipLibrary().fclose);
    // Reading past the end is what checks the sum.
    std::string bytes(entry.size + 1, 0);
    // The first read asks for one byte more than the recorded size and must get exactly that size,
    // so a longer entry is refused too. The second must find the end.
    require(file && zipLibrary().fread(file.get(), bytes.data(), bytes.size()) == zip_int64_t(entry.size) &&
                zipLibrary().fread(file.get(), &bytes.back(), 1) == 0,
            "a file in the zip is damaged");
    bytes.pop_back();
    return bytes;
}

} // namespace

std::string zipped(const Archive& files) {
    const Source source = sourceOf({});
    Zip zip = opened(source, ZIP_TRUNCATE);
    for (const auto& [path, content] : files)
        add(zip.get(), path, content);
    require(zipLibrary().close(zip.get()) == 0, "cannot finish the zip");
    // Comes after the check, because a failed close leaves the zip to be discarded. The finished
    // bytes remain in the source, which has its own reference.
    zip.release(); // Closing freed it.
    return contentOf(source);
}

Archive unzipped(const std::string& bytes) {
    const Source source = sourceOf(bytes);
    const Zip zip = opened(source, ZIP_RDONLY);
    Archive files;
    std::uint64_t room = mostBytes;
    for (zip_int64_t index = 0; index < zipLibrary().get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        require(zipLibrary().stat_index(zip.get(), index, 0, &entry) == 0 && entry.name,
                "the zip's index is damaged");
        // Tested before the contents are unpacked, so the recorded size cannot demand a huge
        // buffer, and the subtraction below cannot wrap round. After an entry of 200 MiB, 56 MiB
        // are left, and one of 60 MiB is refused.
        require(entry.size <= room, "the contents are too large");
        room -= entry.size;
        files[entry.name] = contentOf(zip.get(), entry);
    }
    return files;
}

} // namespace platform
