/*
 * Saves and loads whole files in binary mode, so line endings come back as they were written.
 * Filesystem failures are taken as error codes and end in a plain return value, with a reason when
 * the caller passes an error pointer.
 */
#include "levelfiles/LevelFileStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace levelfiles {

bool IsSafeFileName(std::string_view name) {
  if (name.empty()) return false;
  bool onlyDots = true;
  for (char ch : name) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                    ch == '-' || ch == '_' || ch == '.';
    if (!ok) return false;
    if (ch != '.') onlyDots = false;
  }
  // "..a" passes because of its letter, while "..." is refused.
  return !onlyDots;
}

bool SaveFile(const std::string& dire, const std::string& fileName, const std::string& content,
              std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!IsSafeFileName(fileName)) return fail("unsafe file name");
  std::error_code ec;
  fs::create_directories(dire, ec);
  if (ec) return fail("cannot create " + dire + ": " + ec.message());
  const fs::path target = fs::path(dire) / fileName;
  // Kept in the target's folder so that the rename stays within one file system.
  const fs::path temp = fs::path(dire) / ("." + fileName + ".part");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot write " + temp.string());
    out << content;
    // Flushed before the check, since a full disk may show only when buffered bytes are written.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return fail("cannot write " + temp.string());
    }
  }
  // The stream's scope has ended, so the file is closed before it is renamed.
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return fail("cannot replace " + target.string());
  }
  return true;
}

std::optional<std::string> ReadFile(const std::string& path, std::string* error) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    if (error) *error = "no file " + path;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  // An empty file gives an empty string, not nullopt.
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace levelfiles
