/*
 * Mounts a 1 MiB tmpfs over a temporary folder, so that a test can run into a full or read-only
 * disk without touching the real one.
 */
#include "tests/support/FullDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* kOptions = "size=1m,mode=0700";
constexpr const char* kFiller = "filler";

} // namespace

FullDisk::FullDisk() {
    isMounted_ = ::geteuid() == 0 &&
                 ::mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kOptions) == 0;
}

FullDisk::~FullDisk() {
    // Detaching works even while files in it are open, and comes before `folder_` is destroyed, as
    // members go after this body.
    if (isMounted_)
        ::umount2(path().c_str(), MNT_DETACH);
}

void FullDisk::fill() {
    const int file =
        ::open((path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    // Halves the block from 4096 down to 1 whenever a write falls short, so it ends when not even
    // one byte fits.
    for (size_t size = block.size(); size > 0; size /= 2)
        while (::write(file, block.data(), size) == ssize_t(size)) {
        }
    ::close(file);
}

void FullDisk::makeReadOnly() {
    ::mount("tmpfs", path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
            kOptions);
}

void FullDisk::empty() {
    std::error_code reportedByRemove;
    std::filesystem::remove(path() / kFiller, reportedByRemove);
}
