/*
 * Reads, replaces and renames whole files, with each failure returned as an error code taken from
 * errno. Replace fills a temporary file beside the target, forces it to the disk and only then
 * renames it over the target.
 */
#include "engine/device/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace tide::Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

std::error_code ErrorUnless(bool succeeded) {
    // errno is read while the caller's file is still open: a returned value is built before the
    // locals are destroyed, so fclose cannot overwrite the reason.
    return succeeded ? std::error_code() : std::error_code(errno, std::generic_category());
}

// All the way to the disk: a rename that got there before the bytes would leave an empty file after a power cut.
std::error_code WriteThrough(const std::string& path, std::string_view bytes) {
    const File file = Open(path, "wb");
    return ErrorUnless(file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0);
}

}  // namespace

std::error_code Read(const std::string& path, std::string& bytes) {
    bytes.clear();
    const File file = Open(path, "rb");
    if (!file) return ErrorUnless(false);
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) bytes.append(buffer, count);
    // fread gives 0 both at the end and on a failure, and ferror tells them apart. After a failure
    // `bytes` holds what was read until then.
    return ErrorUnless(!std::ferror(file.get()));
}

std::error_code Replace(const std::string& path, std::string_view bytes) {
    // In the same folder, since a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    std::error_code error = WriteThrough(temporary, bytes);
    if (!error) error = ErrorUnless(std::rename(temporary.c_str(), path.c_str()) == 0);
    if (error) unlink(temporary.c_str());
    return error;
}

std::error_code PutAside(const std::string& path, std::string_view suffix, std::string& newPath) {
    const std::string stem = path + std::string(suffix);
    newPath = stem;
    // A rename would silently replace a file of that name. With "save.bad" and "save.bad2" taken
    // it becomes "save.bad3".
    for (int number = 2; access(newPath.c_str(), F_OK) == 0; ++number) newPath = stem + std::to_string(number);
    return ErrorUnless(std::rename(path.c_str(), newPath.c_str()) == 0);
}

}  // namespace tide::Files
