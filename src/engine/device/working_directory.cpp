/*
 * Changes the working directory for the whole process, all threads included, and changes it back
 * on destruction.
 */
#include "engine/device/working_directory.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"

namespace tide {

namespace fs = std::filesystem;

ScopedWorkingDirectory::ScopedWorkingDirectory(std::string path) {
    std::error_code error;
    mPrevious = fs::current_path(error);
    if (path.empty()) {
        path = fs::temp_directory_path(error) / "tidebound-XXXXXX";
        // mkdtemp fills in the X's in place. Only a folder made here is noted, so one that the
        // caller named is never deleted.
        if (mkdtemp(path.data())) mTemporary = path;
    } else {
        fs::create_directories(path, error);
    }
    // This overwrites any earlier error, so entering the folder is what decides.
    fs::current_path(path, error);
    mEntered = !error;
    if (error) Log::Error("Cannot enter {}: {}", path, error.message());
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
    std::error_code ignored;
    // Steps out of the folder before it is removed.
    fs::current_path(mPrevious, ignored);
    if (!mTemporary.empty()) fs::remove_all(mTemporary, ignored);
}

// An absolute path comes back as it is.
std::string ScopedWorkingDirectory::FromPrevious(const std::string& path) const { return fs::path(mPrevious) / path; }

}  // namespace tide
