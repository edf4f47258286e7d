/*
 * Small helpers for cache files: a stamp that changes with a file's size or time, strict parsing
 * of fields and numbers, and a write that goes to a temporary name and is then renamed.
 */
#include "engine/KeptFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace eng::kept {

std::string StateOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return "-";
  return std::to_string(static_cast<int64_t>(st.st_size)) + " " +
         std::to_string(static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  // Empty fields are kept: "a\t\tb" gives "a", "" and "b".
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    out.push_back(line.substr(start, tab - start));
  out.push_back(line.substr(start));
  return out;
}

bool Number(const std::string& s, uint64_t& n) {
  if (s.empty() || s.size() > 20) return false;
  n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const uint64_t d = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so n never wraps; a refused number may leave n partly built.
    if (n > (UINT64_MAX - d) / 10) return false;
    n = n * 10 + d;
  }
  return true;
}

bool WriteReplacing(const std::string& file, const std::function<bool(std::FILE*)>& write) {
  const std::string temp = file + ".new" + std::to_string(getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = write(f);
  // Closing flushes buffered bytes, so a full disk may show only here; it also runs when the
  // writer failed.
  ok = std::fclose(f) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace eng::kept
