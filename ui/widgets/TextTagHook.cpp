/*
 * Swaps picture tags in a text for gaps and sets pictures on them. LateUpdate hands a changed text
 * to Place, which has Parse split it into plain text and tags, writes the plain text back and
 * measures it to find each gap. shown_ remembers the result, so the text written back is not
 * parsed again.
 */
#include "ui/widgets/TextTagHook.h"

#include <charconv>
#include <cmath>
#include <regex>

#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace {
const char* kEmSpace = "\u2003";

// "12", "0.5" or "50%" (a share of one).
bool Number(const std::string& s, float& out) {
  if (s.empty()) return false;
  std::string digits = s.back() == '%' ? s.substr(0, s.size() - 1) : s;
  char* end = nullptr;
  float v = std::strtof(digits.c_str(), &end);
  // strtof stops quietly at the first character it cannot read, so the end pointer must reach the
  // end of the digits.
  if (digits.empty() || end != digits.c_str() + digits.size() || !std::isfinite(v)) return false;
  out = s.back() == '%' ? v / 100.f : v;
  return true;
}

// The remainder 0, 1 or 2 becomes 0, 0.5 or 1, the share of the spare width put left of the text.
float AlignX(eng::TextAlign a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
}  // namespace

bool TextTagHook::Parse(const std::string& tagged, std::string& shown, std::vector<Tag>& tags) {
  static const std::regex kTag(R"(<quad\s+index=(\d+)\s+size=(\d*\.?\d+%?)(\s+width=(\d*\.?\d+%?))?\s*>)");
  shown.clear();
  tags.clear();
  size_t last = 0;
  for (auto it = std::sregex_iterator(tagged.begin(), tagged.end(), kTag); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    shown += tagged.substr(last, static_cast<size_t>(m.position(0)) - last);
    Tag t;
    const std::string index = m[1].str();
    // The pattern admits any run of digits; from_chars refuses an index too large for an int. On
    // failure shown and tags stay partly filled.
    auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), t.index);
    if (error != std::errc() || end != index.data() + index.size() || !Number(m[2].str(), t.size) ||
        (m[4].matched && !Number(m[4].str(), t.width)))
      return false;
    t.at = shown.size();
    // A width of 1.5 takes two em spaces, and 0 still takes one.
    int gaps = std::max(1, static_cast<int>(std::ceil(t.width)));
    for (int i = 0; i < gaps; ++i) shown += kEmSpace;
    tags.push_back(t);
    last = static_cast<size_t>(m.position(0) + m.length(0));
  }
  shown += tagged.substr(last);
  return true;
}

void TextTagHook::LateUpdate(float) {
  auto* text = GetComponent<eng::Text>();
  if (!text || text->GetText() == shown_) return;
  Place(text->GetText());
}

void TextTagHook::Place(const std::string& tagged) {
  auto* text = GetComponent<eng::Text>();
  for (eng::Node* n : tagObjects)
    if (n) n->SetLocalScale({0.f, 0.f, 0.f});
  std::vector<Tag> tags;
  std::string shown;
  if (!Parse(tagged, shown, tags)) {
    // Remembering the tagged text keeps LateUpdate from trying it again on every frame.
    shown_ = tagged;  // left as it is, nothing placed
    return;
  }
  shown_ = shown;
  text->SetText(shown);
  eng::RectTransform* rect = GetNode()->Rect();
  if (!rect) return;
  eng::RectF r = rect->LocalRect();
  auto widthOf = [&](const std::string& s) {
    eng::Text probe(s, text->FontSize());
    probe.SetBold(text->Bold());
    probe.SetFontFamily(text->FontFamily());
    return probe.PreferredSize().x;
  };
  float total = widthOf(shown);
  float left = r.x + (r.w - total) * AlignX(text->Alignment());
  for (const Tag& t : tags) {
    if (t.index < 0 || static_cast<size_t>(t.index) >= tagObjects.size() || !tagObjects[static_cast<size_t>(t.index)])
      continue;
    int gaps = std::max(1, static_cast<int>(std::ceil(t.width)));
    std::string gap;
    for (int i = 0; i < gaps; ++i) gap += kEmSpace;
    // t.at is an offset into the shown text, so the measured part includes the gaps of earlier
    // tags.
    float x = left + widthOf(shown.substr(0, t.at));
    float cell = widthOf(gap);
    // Size 40 and width 1 in a cell 30 wide give 0.75; a product of 0 hides the picture instead of
    // dividing.
    float scale = t.size * t.width > 0.f ? cell / (t.size * t.width) : 0.f;
    eng::Node* pic = tagObjects[static_cast<size_t>(t.index)];
    // The cell's lower-left corner, on whole pixels of the text's units.
    pic->SetLocalPosition({std::round(x), std::round(-cell * 0.5f), 0.f});
    pic->SetLocalScale({scale, scale, 1.f});
  }
}
