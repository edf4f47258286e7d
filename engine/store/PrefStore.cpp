// The preference store on SQLite. Values live in a map; changed keys are remembered until a Save
// commits them in one transaction. Every statement is prepared with bound parameters.
#include "engine/store/PrefStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <cstdint>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {
namespace {

using Value = std::variant<int, float, std::string>;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

void Report(const std::string& line) { Log::Error("[PrefStore] " + line); }

// Finalises a statement however the scope ends.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt(sqlite3* db, const char* sql, int* rc) { *rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Stmt() { sqlite3_finalize(s); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
};

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Errors that say the file itself is not a usable store (as opposed to a busy, missing or full disk).
bool IsFileBroken(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

// Why a write failed, in the player's words; "" when the failure is not about the disk refusing writes.
// `sysErrno` (the system's reason, when known) refines SQLite's I/O and open failures.
std::string WriteProblem(int rc, int sysErrno) {
  switch (rc & 0xff) {
    case SQLITE_FULL: return "disk full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "read-only";
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      if (sysErrno == ENOSPC || sysErrno == EDQUOT || sysErrno == EFBIG) return "disk full";
      if (sysErrno == EROFS || sysErrno == EACCES || sysErrno == EPERM) return "read-only";
      return "disk error";
    default: return "";
  }
}

// What saving is kept from by a file that cannot be opened for writing: the disk refusing writes, or
// some other disk error.
std::string OpenProblem(int rc, int sysErrno) {
  const std::string what = WriteProblem(rc, sysErrno);
  return what.empty() ? "disk error" : what;
}

// The system's reason for SQLite's last failure: SQLite's record of it, else `lastErrno` (errno taken
// right after the failure; SQLite does not record the reason of every failed write).
int SystemErrno(sqlite3* db, int lastErrno) {
  return db && sqlite3_system_errno(db) ? sqlite3_system_errno(db) : lastErrno;
}

std::string Stamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
  return buf;
}

}  // namespace

struct PrefStore::Impl {
  std::unordered_map<std::string, Value> values;
  std::unordered_map<std::string, std::optional<Value>> pending;  // nullopt: delete the key
  bool pendingClear = false;                                      // DeleteAll before the pending keys
  int batches = 0;                                                // open Batch scopes
  bool saveAsked = false;                                         // a Save came while one was open
  sqlite3* db = nullptr;
  std::string setAside;
  // Set while the file could only be read: writes stay pending and every Save tries to open it again.
  std::string path;
  bool readOnly = false;
  std::string problem;  // the save problem last logged ("" when saving works)
  bool startingFresh = false;
  // A store whose file did not exist: there was nothing to read, and the file is made by the first
  // commit, so a new player's start syncs nothing before there is something to keep.
  bool createAtCommit = false;

  ~Impl() { CloseDb(); }

  void CloseDb() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  // Opens, checks and reads the file; on failure the handle is closed and the SQLite code returned
  // (`sysErrno` gets the system's reason when there is one).
  int OpenAndLoad(const std::string& file, std::unordered_map<std::string, Value>& out, std::string& why,
                  int* sysErrno = nullptr) {
    std::error_code sizeError;
    const bool empty = std::filesystem::file_size(file, sizeError) == 0 || sizeError;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const char* step) {
      const int lastErrno = errno;
      why = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
      if (sysErrno) *sysErrno = SystemErrno(db, lastErrno);
      CloseDb();
      return rc;
    };
    if (rc != SQLITE_OK) return fail("open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // SQLite quietly opens a file it may not write read-only; here that is a failure to open for writing.
    if (sqlite3_db_readonly(db, "main") == 1) {
      rc = SQLITE_READONLY;
      fail("open");
      why = "open: the file or its folder may only be read";
      return rc;
    }
    // A new, empty file holds nothing a torn write could spoil: its first page is written and synced
    // straight, not through a rollback journal, before the log takes over (three syncs instead of six).
    if (empty && (rc = Exec(db, "PRAGMA journal_mode=OFF")) != SQLITE_OK) return fail("journal");
    // A commit is on disk when COMMIT returns; a kill mid-commit leaves the previous state.
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail("journal");
    if ((rc = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail("sync");
    if ((rc = Load(out)) != SQLITE_OK) return fail("read");
    return SQLITE_OK;
  }

  // Reads a file that cannot be opened for writing, changing nothing on disk. A write-ahead log is read
  // with it when SQLite can share it; otherwise the main file alone is read as it stands.
  int LoadReadOnly(const std::string& file, std::unordered_map<std::string, Value>& out) {
    int rc = SQLITE_CANTOPEN;
    for (const std::string& name : {file, "file:" + UriPath(file) + "?immutable=1"}) {
      std::unordered_map<std::string, Value> read;
      rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        rc = Load(read, false);
      }
      CloseDb();
      if (rc == SQLITE_OK) {
        out = std::move(read);
        return rc;
      }
    }
    return rc;
  }

  static std::string UriPath(const std::string& file) {
    std::string out;
    for (char c : file) {
      if (c == '%' || c == '?' || c == '#') {
        static const char* hex = "0123456789ABCDEF";
        out += '%';
        out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        out += hex[static_cast<unsigned char>(c) & 0xF];
      } else {
        out += c;
      }
    }
    return out;
  }

  // Checks the open file and reads every row; `create` makes the table of a new file.
  int Load(std::unordered_map<std::string, Value>& out, bool create = true) {
    int rc = SQLITE_OK;
    {
      Stmt check(db, "PRAGMA quick_check", &rc);
      if (rc != SQLITE_OK) return rc;
      rc = sqlite3_step(check.s);
      const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check.s, 0) : nullptr;
      if (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_CORRUPT;
        return rc;
      }
    }
    if (create) {
      rc = Exec(db,
                "CREATE TABLE IF NOT EXISTS prefs ("
                " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
      if (rc != SQLITE_OK) return rc;
    }
    std::vector<std::pair<std::string, std::string>> bad;  // key, what is wrong with its row
    {
      Stmt read(db, "SELECT key, kind, value FROM prefs", &rc);
      if (rc != SQLITE_OK) return rc;
      while ((rc = sqlite3_step(read.s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(read.s, 0));
        if (!k) continue;
        std::string why;
        if (auto v = RowValue(read.s, why)) out[k] = std::move(*v);
        else bad.emplace_back(k, why);
      }
      if (rc != SQLITE_DONE) return rc;
    }
    for (const auto& [key, why] : bad) {
      // Read as missing, the value would be replaced by a fresh one at the next save without a word.
      const bool kept = create && SetRowAside(key);
      Report("stored value \"" + key + "\" is damaged (" + why + "); it reads as missing" +
             (kept ? " and the row is kept in the table prefs_set_aside" : ""));
    }
    return SQLITE_OK;
  }

  // A row's value when it holds what its kind says; nothing (with the reason) otherwise.
  static std::optional<Value> RowValue(sqlite3_stmt* s, std::string& why) {
    const int stored = sqlite3_column_type(s, 2);
    if (sqlite3_column_type(s, 1) == SQLITE_NULL) {
      why = "no kind";
      return std::nullopt;
    }
    const auto kind = sqlite3_column_int64(s, 1);
    switch (kind) {
      case kInt: {
        const auto v = sqlite3_column_int64(s, 2);
        if (stored != SQLITE_INTEGER || v < INT32_MIN || v > INT32_MAX) break;
        return Value(static_cast<int>(v));
      }
      case kFloat:
        if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) break;
        return Value(static_cast<float>(sqlite3_column_double(s, 2)));
      case kString: {
        if (stored != SQLITE_TEXT) break;
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        return Value(std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(s, 2))));
      }
      default:
        why = "unknown kind " + std::to_string(kind);
        return std::nullopt;
    }
    static const char* const names[] = {"", "a whole number", "a real number", "text", "bytes", "nothing"};
    why = "kind " + std::to_string(kind) + " holding " + (stored >= 1 && stored <= 5 ? names[stored] : "?");
    if (kind == kInt && stored == SQLITE_INTEGER) why = "a whole number outside the 32-bit range";
    return std::nullopt;
  }

  // Moves a damaged row into prefs_set_aside, as a damaged file is moved beside the store.
  bool SetRowAside(const std::string& key) {
    if (Exec(db, "CREATE TABLE IF NOT EXISTS prefs_set_aside (key TEXT, kind, value, set_aside_at TEXT)") != SQLITE_OK)
      return false;
    if (Exec(db, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    int rc = SQLITE_OK;
    bool ok = true;
    {
      Stmt keep(db, "INSERT INTO prefs_set_aside SELECT key, kind, value, ?2 FROM prefs WHERE key = ?1", &rc);
      ok = rc == SQLITE_OK;
      Stmt drop(db, "DELETE FROM prefs WHERE key = ?1", &rc);
      ok = ok && rc == SQLITE_OK;
      const std::string stamp = Stamp();
      for (sqlite3_stmt* s : {keep.s, drop.s}) {
        if (!ok) break;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (s == keep.s) sqlite3_bind_text(s, 2, stamp.data(), static_cast<int>(stamp.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(s) == SQLITE_DONE;
      }
    }
    ok = ok && Exec(db, "COMMIT") == SQLITE_OK;
    if (!ok) Exec(db, "ROLLBACK");
    return ok;
  }

  // One line when saving stops working or its reason changes, and one when it works again.
  void NoteSaveProblem(const std::string& what, const std::string& detail) {
    if (what == problem) return;
    problem = what;
    if (what.empty()) Report("saving works again: " + path);
    else Report("cannot save: " + what + " (" + path + ": " + detail +
                "); changes are kept in memory and saved when writing works again");
  }

  // Sets the damaged file aside and opens a fresh one with every value in memory pending.
  bool StartFresh(const std::string& detail) {
    if (path.empty()) return false;
    Report("store " + path + " is damaged (" + detail + "); its values are saved into a fresh one");
    CloseDb();
    if (!SetAside(path)) return false;
    Report("the damaged store was kept as " + setAside);
    std::unordered_map<std::string, Value> none;
    std::string why;
    if (OpenAndLoad(path, none, why) != SQLITE_OK) return false;
    pending.clear();
    for (const auto& [k, v] : values) pending[k] = v;
    pendingClear = false;
    return true;
  }

  // Makes the file of a new store. On failure the changes stay pending and the next commit tries again.
  bool Create(bool report) {
    std::unordered_map<std::string, Value> onDisk;
    std::string why;
    int sysErrno = 0;
    const int rc = OpenAndLoad(path, onDisk, why, &sysErrno);
    if (rc != SQLITE_OK) {
      if (report) NoteSaveProblem(OpenProblem(rc, sysErrno), why);
      return false;
    }
    createAtCommit = false;
    // A file made meanwhile by someone else: what it holds shows where nothing here replaced it.
    if (!pendingClear)
      for (auto& [k, v] : onDisk) values.try_emplace(k, std::move(v));
    return true;
  }

  // While read-only: opens the file for writing again; the values in memory stay as they are.
  bool Reopen() {
    std::unordered_map<std::string, Value> onDisk;
    std::string why;
    int sysErrno = 0;
    const int rc = OpenAndLoad(path, onDisk, why, &sysErrno);
    if (rc != SQLITE_OK) {
      NoteSaveProblem(OpenProblem(rc, sysErrno), why);
      return false;
    }
    readOnly = false;
    return true;
  }

  // Moves the file (and its log files) out of the way under a name that says why.
  bool SetAside(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    std::string target = file + ".broken-" + Stamp();
    for (int n = 1; fs::exists(target, ec); ++n) target = file + ".broken-" + Stamp() + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
      Report("could not set aside " + file + ": " + ec.message());
      return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      if (fs::exists(file + suffix, ec)) fs::rename(file + suffix, target + suffix, ec);
    }
    setAside = target;
    return true;
  }

  // `report`: false at process exit, when the log may already be gone.
  bool Commit(bool report = true) {
    if (!db && readOnly && report && !Reopen()) return false;
    if (!db && createAtCommit) {
      if (!pendingClear && pending.empty()) return true;
      if (!Create(report)) return false;
    }
    if (!db) return false;
    if (!pendingClear && pending.empty()) return true;
    int rc = Exec(db, "BEGIN IMMEDIATE");
    bool ok = rc == SQLITE_OK;
    if (ok && pendingClear) ok = Exec(db, "DELETE FROM prefs") == SQLITE_OK;
    if (ok) {
      Stmt put(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", &rc);
      ok = rc == SQLITE_OK;
      Stmt del(db, "DELETE FROM prefs WHERE key = ?1", &rc);
      ok = ok && rc == SQLITE_OK;
      for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* s = it->second ? put.s : del.s;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it->second) {
          const Value& v = *it->second;
          sqlite3_bind_int(s, 2, static_cast<int>(v.index()));
          if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int(s, 3, *i);
          else if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(s, 3, *f);
          else {
            const auto& str = std::get<std::string>(v);
            sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
          }
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
      }
    }
    if (ok) ok = Exec(db, "COMMIT") == SQLITE_OK;
    if (!ok) {
      const int lastErrno = errno;
      const int code = sqlite3_extended_errcode(db);
      const std::string what = WriteProblem(code, SystemErrno(db, lastErrno));
      const std::string detail = sqlite3_errmsg(db);
      Exec(db, "ROLLBACK");
      // Damage the open-time check did not see (or a table whose columns refuse the store's rows): the
      // values in memory came from the file, so they go into a fresh one and the file is kept beside it.
      const int primary = code & 0xff;
      const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CONSTRAINT ||
                           primary == SQLITE_MISMATCH;
      if (damaged && report && !startingFresh && StartFresh(detail)) {
        startingFresh = true;
        const bool saved = Commit();
        startingFresh = false;
        return saved;
      }
      if (report) {
        if (!what.empty()) NoteSaveProblem(what, detail);
        else Report("flush failed: " + detail);
      }
      return false;
    }
    pending.clear();
    pendingClear = false;
    if (report) NoteSaveProblem("", "");
    return true;
  }

  void Put(const std::string& key, Value v) {
    // A key not pending holds on disk what it holds here: setting the same value again writes
    // nothing, so a start that only re-records what it read syncs nothing.
    if (!pendingClear && !pending.count(key)) {
      auto it = values.find(key);
      if (it != values.end() && SameValue(it->second, v)) return;
    }
    values[key] = v;
    pending[key] = std::move(v);
  }

  // Bit for bit for floats, so a -0 or a NaN replacing what is stored is still written.
  static bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
  }
};

PrefStore& PrefStore::Get() {
  static PrefStore instance;
  return instance;
}

PrefStore::PrefStore() : impl_(std::make_unique<Impl>()) {}
PrefStore::~PrefStore() {
  if (impl_->db || impl_->createAtCommit) impl_->Commit(false);
}

bool PrefStore::Open(const std::string& path) {
  Close();
  Impl& m = *impl_;
  m.setAside.clear();
  m.path = path;
  m.readOnly = false;
  m.problem.clear();
  m.createAtCommit = false;
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
    // Nothing to read: the values are the ones written before Open, and the first commit makes the file.
    m.createAtCommit = true;
    m.values.clear();
    if (!m.pendingClear)
      for (auto& [k, v] : m.pending)
        if (v) m.values[k] = *v;
    m.pendingClear = false;
    return true;
  }

  std::unordered_map<std::string, Value> loaded;
  std::string why;
  int sysErrno = 0;
  int rc = m.OpenAndLoad(path, loaded, why, &sysErrno);
  // A file that reads is never set aside: the failure was about writing (a full disk, a read-only
  // folder), so the player's progress is shown from it and kept in memory until saving works.
  if (rc != SQLITE_OK && std::filesystem::exists(path, ec) && m.LoadReadOnly(path, loaded) == SQLITE_OK) {
    m.readOnly = true;
    m.NoteSaveProblem(OpenProblem(rc, sysErrno), why);
    rc = SQLITE_OK;
  } else if (rc != SQLITE_OK && IsFileBroken(rc)) {
    Report("store " + path + " is unreadable (" + why + "); starting a fresh one");
    if (m.SetAside(path)) Report("the unreadable store was kept as " + m.setAside);
    loaded.clear();
    rc = m.OpenAndLoad(path, loaded, why);
  }
  if (rc != SQLITE_OK) {
    Report("cannot open store " + path + " (" + why + "); values are kept in memory only");
    // A disk that refuses writes now may take them later: every Save tries to open the file again.
    const std::string what = WriteProblem(rc, sysErrno);
    m.readOnly = !IsFileBroken(rc) && !what.empty();
    if (m.readOnly) m.problem = what;
    return false;
  }
  // Writes made before opening win over what the file holds.
  if (m.pendingClear) loaded.clear();
  for (auto& [k, v] : m.pending) {
    if (v) loaded[k] = *v;
    else loaded.erase(k);
  }
  m.values = std::move(loaded);
  return true;
}

void PrefStore::Close() {
  if (!impl_->db && !impl_->createAtCommit) return;
  impl_->Commit();
  impl_->CloseDb();
  impl_->createAtCommit = false;
}

bool PrefStore::IsOpen() const { return impl_->db != nullptr || impl_->createAtCommit; }
bool PrefStore::IsReadOnly() const { return impl_->readOnly; }
std::string PrefStore::SetAsidePath() const { return impl_->setAside; }

int PrefStore::GetInt(const std::string& key, int def) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : def;
}
float PrefStore::GetFloat(const std::string& key, float def) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : def;
}
std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && std::holds_alternative<std::string>(it->second)
             ? std::get<std::string>(it->second)
             : def;
}
void PrefStore::SetInt(const std::string& key, int value) { impl_->Put(key, value); }
void PrefStore::SetFloat(const std::string& key, float value) { impl_->Put(key, value); }
void PrefStore::SetString(const std::string& key, const std::string& value) { impl_->Put(key, value); }
bool PrefStore::HasKey(const std::string& key) const { return impl_->values.count(key) > 0; }

void PrefStore::DeleteKey(const std::string& key) {
  if (impl_->values.erase(key) > 0 || impl_->pending.count(key)) impl_->pending[key] = std::nullopt;
}

void PrefStore::DeleteAll() {
  impl_->values.clear();
  impl_->pending.clear();
  impl_->pendingClear = true;
}

bool PrefStore::Save() {
  if (impl_->batches > 0) {
    impl_->saveAsked = true;
    return true;
  }
  return impl_->Commit();
}

PrefStore::Batch::Batch(PrefStore& store) : store_(store) { ++store_.impl_->batches; }

PrefStore::Batch::~Batch() {
  Impl& m = *store_.impl_;
  if (--m.batches > 0 || !m.saveAsked) return;
  m.saveAsked = false;
  m.Commit();
}

size_t PrefStore::PendingCount() const { return impl_->pending.size() + (impl_->pendingClear ? 1 : 0); }

void PrefStore::ResetForTests() {
  impl_->CloseDb();
  impl_->values.clear();
  impl_->pending.clear();
  impl_->pendingClear = false;
  impl_->setAside.clear();
  impl_->path.clear();
  impl_->readOnly = false;
  impl_->problem.clear();
  impl_->createAtCommit = false;
}

}  // namespace eng
