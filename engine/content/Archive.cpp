/*
 * Reads and writes zip files of content entries. Opening checks the signature in the archive's
 * comment and the name of each entry, then sorts the names so that has() can use a binary search.
 * Writing stores the entries uncompressed, in the map's order and with a fixed date, which keeps
 * the result repeatable.
 */
#include "engine/content/Archive.h"

#include "engine/core/Error.h"

#include <zip.h>

#include <algorithm>

namespace engine {
namespace {

// Compared in full on opening, so changing this text makes the constructor refuse every archive
// written with the old one.
constexpr std::string_view kSignature = "Trevanto content 1";
// 64 MiB. read() checks the stated size against this before it allocates.
constexpr zip_uint64_t kLargestEntry = 64 << 20;
// A DOS date packs the years since 1980, the month and the day into 7, 4 and 5 bits; 0x21 is 0, 1
// and 1.
constexpr zip_uint16_t kFirstOfJanuary1980 = 0x21;

// "sound/door" passes; "door", "/sound/door" and "sound/../door" do not. Two dots are refused
// anywhere, even inside a word.
bool isPlainName(std::string_view name) {
    return name.find('/') != std::string_view::npos && !name.starts_with('/') &&
           name.find("..") == std::string_view::npos;
}

std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> openEntry(zip* archive, const std::string& name) {
    return {zip_fopen(archive, name.c_str(), 0), zip_fclose};
}

bool addEntry(zip* archive, const std::string& name, const std::string& bytes) {
    // The source only points at `bytes`, which must stay alive and unchanged until zip_close()
    // reads it.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds, so on failure it is freed here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, zip_uint64_t(index), 0, kFirstOfJanuary1980, 0) == 0;
}

} // namespace

Archive::Archive(const Path& file)
    : zip_(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard) {
    const char* comment = zip_ ? zip_get_archive_comment(zip_.get(), nullptr, 0) : nullptr;
    if (!comment || comment != kSignature)
        throw Error("{} is not a content archive", file.string());
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i) {
        const char* name = zip_get_name(zip_.get(), zip_uint64_t(i), 0);
        if (!name || !isPlainName(name))
            throw Error("{} holds an entry with a bad name", file.string());
        names_.emplace_back(name);
    }
    std::ranges::sort(names_);
}

void Archive::write(const Path& file, const Entries& entries) {
    std::filesystem::create_directories(file.parent_path());
    zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool isGood = archive != nullptr;
    for (const auto& [name, bytes] : entries)
        isGood = isGood && addEntry(archive, name, bytes);
    // An archive without entries would not be written at all.
    const std::string nothing;
    // The slash in "empty/" lets the placeholder pass isPlainName() when the archive is opened
    // again. It then shows up in names().
    isGood = isGood && (!entries.empty() || addEntry(archive, "empty/", nothing));
    isGood = isGood && zip_set_archive_comment(archive, kSignature.data(), kSignature.size()) == 0;
    // zip_close() does the actual writing. It frees the archive only on success, so a failure
    // still needs the discard.
    if (!isGood || zip_close(archive) != 0) {
        zip_discard(archive);
        throw Error("cannot write {}", file.string());
    }
}

bool Archive::has(const std::string& name) const {
    return std::ranges::binary_search(names_, name);
}

std::string Archive::read(const std::string& name) const {
    zip_stat_t stat;
    if (zip_stat(zip_.get(), name.c_str(), 0, &stat) != 0 || stat.size > kLargestEntry)
        throw Error("the entry {} is missing or too large", name);
    const auto entry = openEntry(zip_.get(), name);
    std::string bytes(stat.size, '\0');
    char beyond; // The checksum is compared only on reading past the end.
    if (!entry || zip_fread(entry.get(), bytes.data(), stat.size) != zip_int64_t(stat.size) ||
        zip_fread(entry.get(), &beyond, 1) != 0)
        throw Error("the entry {} is damaged", name);
    return bytes;
}

// An entry shorter than `count` is reported as damaged, and so is one that does not exist.
std::string Archive::readFront(const std::string& name, size_t count) const {
    const auto entry = openEntry(zip_.get(), name);
    std::string bytes(count, '\0');
    if (!entry || zip_fread(entry.get(), bytes.data(), count) != zip_int64_t(count))
        throw Error("the entry {} is damaged", name);
    return bytes;
}

} // namespace engine
