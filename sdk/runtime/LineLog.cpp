#include "sdk/runtime/LineLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace zelko {

namespace {

// A cut that fails leaves the file as it was; nothing more can be done about it here.
void CutTo(int fd, off_t size) {
  if (ftruncate(fd, size) != 0) return;
}

// Cuts the file back to just after its last line break (or to nothing when it holds none).
void DropPartialLastLine(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size <= 0) return;
  off_t end = st.st_size;
  char c = 0;
  if (pread(fd, &c, 1, end - 1) == 1 && c == '\n') return;
  char buf[4096];
  while (end > 0) {
    const off_t from = end > static_cast<off_t>(sizeof buf) ? end - static_cast<off_t>(sizeof buf) : 0;
    const ssize_t n = pread(fd, buf, static_cast<size_t>(end - from), from);
    if (n <= 0) return;
    for (ssize_t i = n; i-- > 0;)
      if (buf[i] == '\n') {
        CutTo(fd, from + i + 1);
        return;
      }
    end = from;
  }
  CutTo(fd, 0);
}

}  // namespace

void LineLog::Open(const std::string& dataDir, const char* fileName) {
  Close();
  if (dataDir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  path_ = (std::filesystem::path(dataDir) / fileName).string();
  if (EnsureFile()) DropPartialLastLine(fd_);
}

void LineLog::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

bool LineLog::EnsureFile() {
  if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

bool LineLog::WriteLine(const std::string& line) {
  if (path_.empty() || !EnsureFile()) return false;
  const std::string text = line + '\n';
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done == text.size()) return true;
  // The disk took part of the line: cut it back so the file keeps whole lines only.
  if (done > 0 && before >= 0) CutTo(fd_, before);
  return false;
}

}  // namespace zelko
