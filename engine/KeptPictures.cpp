/*
 * Caches rasterised pictures in one file: a text index of tab-separated lines, then the raw pixels
 * back to back. Get sets up the shared instance; the first Find or Put loads the index, Find reads
 * and checks pixels on demand, and Put copies new ones into memory. Save writes the entries used
 * this run to a replacement file if Put added any, then ends the object's work: later Find and Put
 * calls do nothing. All of them share the entries map and the open descriptor of the old file.
 */
#include "engine/KeptPictures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "engine/Engine.h"
#include "engine/KeptFile.h"
#include "engine/Paths.h"

namespace eng {

using kept::Fields;
using kept::Number;

namespace {
// Load compares this whole line, so changing the text makes it ignore files written before.
constexpr const char* kHeader = "vialyn kept pictures 1";
// The pictures of one first frame come to well under a megabyte; more is not worth reading back.
constexpr size_t kMaxPixelBytes = size_t{8} << 20;
// Load reads no more than this for the index, so Save has to keep the list within it.
constexpr size_t kMaxIndexBytes = size_t{64} << 10;

// A simple check over the pixels, eight bytes at a time: it finds a torn or altered file, nothing more.
uint64_t CheckOf(const uint8_t* p, size_t n) {
  // The length goes into the seed, so it affects the result along with the bytes.
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

bool ReadAll(int fd, void* to, size_t n, uint64_t at) {
  auto* p = static_cast<uint8_t*>(to);
  while (n > 0) {
    // pread may return fewer bytes than asked, hence the loop; reaching the end of the file early
    // counts as failure.
    ssize_t got = pread(fd, p, n, static_cast<off_t>(at));
    if (got <= 0) return false;
    p += got;
    n -= static_cast<size_t>(got);
    at += static_cast<uint64_t>(got);
  }
  return true;
}

// What the pixels were made with besides the SVG file: the image library and this program (its
// own reading of the SVG text changes with it).
std::string Context() {
  const SDL_version* v = IMG_Linked_Version();
  return "image " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch) +
         "\tprogram " + kept::StateOf("/proc/self/exe");
}
}  // namespace

KeptPictures* KeptPictures::Get() {
  struct Holder {
    std::optional<KeptPictures> kept;
    // Covers a run that ends before a first present. After an earlier Save this one writes
    // nothing, since changed_ is already false.
    ~Holder() {
      if (kept) kept->Save();
    }
  };
  static Holder holder;
  static bool made = false;
  // A run without a window shows no first frame to make sooner.
  if (Engine::Get().IsHeadless()) return nullptr;
  if (!made) {
    // Decided once, on the first call with a window: if no data folder is chosen by then, later
    // calls keep returning null.
    made = true;
    if (Paths::Chosen()) {
      holder.kept.emplace(Paths::InDataDir("pictures.cache"), Context());
      Engine::Get().AfterFirstPresent([] {
        if (holder.kept) holder.kept->Save();
      });
    }
  }
  return holder.kept ? &*holder.kept : nullptr;
}

KeptPictures::KeptPictures(std::string file, std::string context)
    : file_(std::move(file)), context_(std::move(context)) {}

KeptPictures::~KeptPictures() {
  if (fd_ >= 0) close(fd_);
}

// Only the list is read here; each picture's pixels are read when it is asked for. A line out of
// place, pixels that do not follow one another or a file of another length leaves no pictures.
void KeptPictures::Load() {
  // Set before anything can fail, so a missing or bad file is tried only once.
  loaded_ = true;
  const int fd = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  std::string head(kMaxIndexBytes, '\0');
  ssize_t got = fstat(fd, &st) == 0 ? pread(fd, head.data(), head.size(), 0) : -1;
  if (got <= 0) {
    close(fd);
    return;
  }
  head.resize(static_cast<size_t>(got));
  std::map<Key, Entry> entries;
  uint64_t next = 0;
  size_t at = 0;
  bool ok = false;
  for (int n = 0;; ++n) {
    const size_t eol = head.find('\n', at);
    if (eol == std::string::npos) break;
    const std::string line = head.substr(at, eol - at);
    at = eol + 1;
    if (n == 0) {
      if (line != kHeader) break;
      continue;
    }
    if (n == 1) {
      if (line != "context\t" + context_) break;
      continue;
    }
    std::vector<std::string> f = Fields(line);
    uint64_t askW, askH, w, h, offset, check;
    // Offsets must run on without gaps: after a 2×3 picture at offset 0, which takes 24 bytes, the
    // next line has to say 24.
    if (f[0] == "picture" && f.size() == 9 && Number(f[3], askW) && Number(f[4], askH) && Number(f[5], w) &&
        Number(f[6], h) && Number(f[7], offset) && Number(f[8], check) && askW < 65536 && askH < 65536 &&
        w > 0 && h > 0 && w < 65536 && h < 65536 && offset == next) {
      Entry e;
      e.state = f[2];
      e.w = static_cast<int>(w);
      e.h = static_cast<int>(h);
      e.offset = offset;
      e.check = check;
      next += w * h * 4;
      entries[{f[1], static_cast<int>(askW), static_cast<int>(askH)}] = std::move(e);
    } else if (f[0] == "end" && f.size() == 2 && f[1] == std::to_string(entries.size())) {
      // Here at is just past the end line, where the pixels start, so index plus pixels must make
      // up the exact file size.
      ok = static_cast<uint64_t>(st.st_size) == at + next;
      break;
    } else {
      break;
    }
  }
  if (!ok) {
    close(fd);
    return;
  }
  // The descriptor stays open for Find and Save. If another process renames a new file into place,
  // this one still reads the old file that its offsets belong to.
  fd_ = fd;
  pixelsAt_ = at;
  entries_ = std::move(entries);
}

SDL_Surface* KeptPictures::Find(const std::string& svg, int askW, int askH, const std::string& state) {
  if (!taking_) return nullptr;
  if (!loaded_) Load();
  auto it = entries_.find({svg, askW, askH});
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (e.refused || e.state != state || state == "-") return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, e.w, e.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const size_t row = static_cast<size_t>(e.w) * 4, bytes = row * e.h;
  auto* px = static_cast<uint8_t*>(s->pixels);
  // The pixels are copied as one block, which fits only a surface without padding between rows.
  bool ok = static_cast<size_t>(s->pitch) == row;
  if (ok && !e.pixels.empty()) {
    std::memcpy(px, e.pixels.data(), bytes);
  } else if (ok) {
    ok = fd_ >= 0 && ReadAll(fd_, px, bytes, pixelsAt_ + e.offset) && CheckOf(px, bytes) == e.check;
    // A picture that failed once is not read again, and Save leaves it out unless Put replaces the
    // entry.
    e.refused = !ok;
  }
  if (!ok) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  e.used = true;
  return s;
}

void KeptPictures::Put(const std::string& svg, int askW, int askH, const std::string& state, const SDL_Surface* rgba) {
  if (!taking_ || !rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32 || state == "-") return;
  // A tab or line break in the path would split its index line into the wrong fields.
  if (svg.find_first_of("\t\n\r") != std::string::npos || askW < 0 || askH < 0) return;
  const size_t row = static_cast<size_t>(rgba->w) * 4, bytes = row * rgba->h;
  // A total of exactly 8 MiB still fits, such as one 1024×2048 picture at 4 bytes a pixel.
  if (rgba->w <= 0 || rgba->h <= 0 || kept_ + bytes > kMaxPixelBytes) return;
  // Load replaces the whole map, so it has to run before the new entry goes in.
  if (!loaded_) Load();
  Entry e;
  e.state = state;
  e.w = rgba->w;
  e.h = rgba->h;
  e.used = true;
  e.pixels.resize(bytes);
  // Copied row by row because the surface's pitch may be wider than its pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(e.pixels.data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  e.check = CheckOf(e.pixels.data(), bytes);
  kept_ += bytes;
  entries_[{svg, askW, askH}] = std::move(e);
  changed_ = true;
}

bool KeptPictures::Save() {
  taking_ = false;
  bool ok = true;
  // When every picture came from the file there is nothing new, and the file stays as it is.
  if (changed_) {
    std::ostringstream index;
    index << kHeader << "\ncontext\t" << context_ << "\n";
    std::vector<std::pair<const Entry*, std::vector<uint8_t>>> blobs;  // pixels still in the old file
    uint64_t offset = 0;
    size_t count = 0;
    for (auto& [key, e] : entries_) {
      // Pictures not asked for this run drop out here, which keeps the file from growing with
      // sizes no longer used.
      if (!e.used || e.refused) continue;
      const uint64_t bytes = static_cast<uint64_t>(e.w) * e.h * 4;
      std::vector<uint8_t> old;
      if (e.pixels.empty()) {
        old.resize(bytes);
        // Old pixels are checked again before being carried over. A failing picture is skipped
        // before its line is written, so the offsets of the others still follow on.
        if (fd_ < 0 || !ReadAll(fd_, old.data(), bytes, pixelsAt_ + e.offset) || CheckOf(old.data(), bytes) != e.check)
          continue;
      }
      std::ostringstream line;
      line << "picture\t" << std::get<0>(key) << "\t" << e.state << "\t" << std::get<1>(key) << "\t"
           << std::get<2>(key) << "\t" << e.w << "\t" << e.h << "\t" << offset << "\t" << e.check << "\n";
      // The 32 bytes leave room for the end line: "end", a tab, up to 20 digits and a line break
      // come to 25.
      if (static_cast<size_t>(index.tellp()) + line.str().size() + 32 > kMaxIndexBytes) break;
      index << line.str();
      offset += bytes;
      ++count;
      blobs.emplace_back(&e, std::move(old));
    }
    index << "end\t" << count << "\n";
    ok = kept::WriteReplacing(file_, [&](std::FILE* f) {
      const std::string head = index.str();
      bool all = std::fwrite(head.data(), 1, head.size(), f) == head.size();
      for (auto& [e, old] : blobs) {
        const std::vector<uint8_t>& px = e->pixels.empty() ? old : e->pixels;
        all = all && std::fwrite(px.data(), 1, px.size(), f) == px.size();
      }
      return all;
    });
    changed_ = false;
  }
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  // The blobs point into this map, so it can be cleared only after the write.
  entries_.clear();
  return ok;
}

}  // namespace eng
