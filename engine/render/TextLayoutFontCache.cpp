#include "engine/render/TextLayoutFontCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/KeptFile.h"

namespace eng::text {

using kept::Fields;
using kept::StateOf;

namespace {
constexpr const char* kHeader = "vialyn font answers 1";
// The state kept with an answer that names no font.
constexpr const char* kNoFont = "0 0";

bool OneLine(const std::string& s) { return s.find_first_of("\t\n\r") == std::string::npos; }

}  // namespace

FontAnswers::FontAnswers(std::string file, std::string context) : file_(std::move(file)), context_(std::move(context)) {}

// Everything or nothing: a line out of place, a watched path that changed or a missing end leaves
// no answers.
void FontAnswers::Load() {
  loaded_ = true;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return;
  if (!std::getline(in, line) || line != "context\t" + context_) return;
  std::vector<std::pair<std::string, std::string>> watched;
  std::map<std::string, Answer> answers;
  while (std::getline(in, line)) {
    std::vector<std::string> f = Fields(line);
    if (f[0] == "watch" && f.size() == 3 && answers.empty()) {
      if (StateOf(f[1]) != f[2]) return;
      watched.emplace_back(f[1], f[2]);
    } else if (f[0] == "answer" && f.size() == 5) {
      uint64_t size = 0, time = 0;
      if (!kept::Number(f[3], size) || !kept::Number(f[4], time) || size > INT64_MAX || time > INT64_MAX) return;
      answers[f[1]] = Answer{f[2], f[3] + " " + f[4]};
    } else if (f[0] == "end" && f.size() == 2 && f[1] == std::to_string(answers.size()) && !watched.empty()) {
      watched_ = std::move(watched);
      answers_ = std::move(answers);
      return;
    } else {
      return;
    }
  }
}

bool FontAnswers::Find(const std::string& key, std::string& font) {
  if (!loaded_) Load();
  auto it = answers_.find(key);
  if (it == answers_.end()) return false;
  const Answer& a = it->second;
  if (!a.font.empty() && StateOf(a.font) != a.state) return false;
  font = a.font;
  return true;
}

void FontAnswers::Put(const std::string& key, const std::string& font, const std::vector<std::string>& watched) {
  if (!loaded_) Load();
  if (!OneLine(key) || !OneLine(font) || watched.empty()) return;
  for (const std::string& w : watched)
    if (!OneLine(w)) return;
  bool same = watched.size() == watched_.size();
  for (size_t i = 0; same && i < watched.size(); ++i) same = watched[i] == watched_[i].first;
  if (!same) {
    // Found with other folders than the kept answers: those are not known to hold any more. The
    // folders' state is taken now, as close as can be to when fontconfig read them.
    answers_.clear();
    watched_.clear();
    for (const std::string& w : watched) watched_.emplace_back(w, StateOf(w));
  }
  Answer a{font, kNoFont};
  if (!font.empty()) {
    a.state = StateOf(font);
    if (a.state == "-") return;
  }
  answers_[key] = std::move(a);
  changed_ = true;
}

bool FontAnswers::Save() {
  if (!changed_) return true;
  std::ostringstream out;
  out << kHeader << "\ncontext\t" << context_ << "\n";
  for (const auto& [path, state] : watched_) out << "watch\t" << path << "\t" << state << "\n";
  for (const auto& [key, a] : answers_) {
    std::string state = a.state;  // size and time, one field each
    std::replace(state.begin(), state.end(), ' ', '\t');
    out << "answer\t" << key << "\t" << a.font << "\t" << state << "\n";
  }
  out << "end\t" << answers_.size() << "\n";
  const std::string text = out.str();
  const bool written = kept::WriteReplacing(
      file_, [&](std::FILE* f) { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); });
  if (!written) return false;
  changed_ = false;
  return true;
}

}  // namespace eng::text
