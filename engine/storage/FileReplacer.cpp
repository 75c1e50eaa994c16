/*
 * Saves bytes by writing a draft beside the target, syncing it and renaming it over the target, in
 * that order, so the target's name never stands for a half-written file. A process killed before
 * the rename leaves its draft behind, which removeDrafts recognises by its name. The name that
 * replace builds and the test in isDraft must therefore change together.
 */
#include "engine/storage/FileReplacer.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kDraftMark = ".new-";
constexpr size_t kDraftMarkLength = 6; ///< The Xs that mkostemp replaces.

bool isDraft(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    const size_t mark = name.rfind(kDraftMark);
    // In "preferences.new-a1B2c3" the mark is at 11, and 11 + 5 + 6 is the full length of 22. A
    // name that begins with the mark has no target before it and is left alone.
    return mark != std::string::npos && mark > 0 &&
           name.size() == mark + kDraftMark.size() + kDraftMarkLength && entry.is_regular_file();
}

/// Makes a rename durable. The file is already whole, so a failure here loses nothing older.
void syncFolder(const Path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

void FileReplacer::replace(const Path& file, std::string_view bytes) {
    std::error_code reportedByCreate;
    std::filesystem::create_directories(file.parent_path(), reportedByCreate);
    // In the target's own folder, since a rename cannot cross file systems.
    std::string draft = file.string() + std::string(kDraftMark) + "XXXXXX";
    const int descriptor = create(draft);
    if (descriptor < 0 || !fill(descriptor, bytes) || rename(draft, file) < 0) {
        // Kept now, because unlink may overwrite errno.
        const int code = errno;
        ::unlink(draft.c_str());
        throw Error("cannot write {}: {}", file.string(), std::strerror(code));
    }
    syncFolder(file.parent_path());
}

void FileReplacer::removeDrafts(const Path& folder) {
    std::error_code failure;
    // A folder that is missing or cannot be read ends the loop without an error.
    for (std::filesystem::directory_iterator each(folder, failure), end; !failure && each != end;
         each.increment(failure))
        if (isDraft(*each)) {
            std::error_code reportedByRemove;
            std::filesystem::remove(each->path(), reportedByRemove);
        }
}

bool FileReplacer::fill(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes);
        // A short write goes round again: 4 of 10 bytes written leaves 6. Zero counts as failure,
        // or the loop might never end.
        if (written <= 0)
            break;
        bytes.remove_prefix(size_t(written));
    }
    const bool synced = bytes.empty() && sync(descriptor) >= 0;
    // Closing comes first in the condition, so the descriptor is released even when writing or
    // syncing failed.
    return close(descriptor) >= 0 && synced;
}

int FileReplacer::create(std::string& nameTemplate) {
    // Puts the chosen name into the string itself, from which replace then renames or unlinks.
    return ::mkostemp(nameTemplate.data(), O_CLOEXEC); // Always with mode 0600.
}

ssize_t FileReplacer::write(int descriptor, std::string_view bytes) {
    // Repeats a call that a signal interrupted before it wrote anything.
    return TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()));
}

int FileReplacer::sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileReplacer::close(int descriptor) {
    return ::close(descriptor);
}

int FileReplacer::rename(const Path& from, const Path& to) {
    return ::rename(from.c_str(), to.c_str());
}

} // namespace engine
