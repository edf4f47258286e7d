#pragma once
// The stored level files under the player's data folder: safe names, writing, reading.
#include <optional>
#include <string>
#include <string_view>

namespace levelfiles {

// True when a name taken from a downloaded map may become a file or folder name: not empty, only
// letters, digits, '-', '_' and '.', and not made of dots alone ("." and ".." name folders, not files).
bool IsSafeFileName(std::string_view name);

// Writes `content` as dire/fileName, creating the folder when needed and replacing an existing file.
// The text goes to a temporary file first and is then renamed over the old one, so a process killed
// mid-write leaves either the old file or the new one, never half a file. Refuses unsafe file names.
bool SaveFile(const std::string& dire, const std::string& fileName, const std::string& content,
              std::string* error = nullptr);

// The whole file as text, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr);

bool FileExists(const std::string& path);

}  // namespace levelfiles
