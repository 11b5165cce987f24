#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Files that the game writes, such as saves.
namespace tide::Files {

// The error is std::errc::no_such_file_or_directory for a file that does not exist.
[[nodiscard]] std::error_code Read(const std::string& path, std::string& bytes);
// Whenever the program or the machine stops, the file is whole: the old one or the new. After an error it is the old.
[[nodiscard]] std::error_code Replace(const std::string& path, std::string_view bytes);
// Renames the file to `path` + `suffix`, with a number behind that if the name is taken.
[[nodiscard]] std::error_code PutAside(const std::string& path, std::string_view suffix, std::string& newPath);

}  // namespace tide::Files
