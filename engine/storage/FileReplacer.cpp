#include "engine/storage/FileReplacer.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace engine {
namespace {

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
    std::string draft = file.string() + ".new-XXXXXX";
    const int descriptor = create(draft);
    if (descriptor < 0 || !fill(descriptor, bytes) || rename(draft, file) < 0) {
        const int code = errno;
        ::unlink(draft.c_str());
        throw Error("cannot write {}: {}", file.string(), std::strerror(code));
    }
    syncFolder(file.parent_path());
}

bool FileReplacer::fill(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes);
        if (written <= 0)
            break;
        bytes.remove_prefix(size_t(written));
    }
    const bool synced = bytes.empty() && sync(descriptor) >= 0;
    return close(descriptor) >= 0 && synced;
}

int FileReplacer::create(std::string& nameTemplate) {
    return ::mkostemp(nameTemplate.data(), O_CLOEXEC); // Always with mode 0600.
}

ssize_t FileReplacer::write(int descriptor, std::string_view bytes) {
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
