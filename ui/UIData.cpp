/*
 * Turns a panel value into a node tree in two steps: the value indexes a list of template paths,
 * then the template at that path is read and built. The list is loaded lazily by whichever call
 * comes first, and Build reads its template again on each call. After the build, the description
 * and the nodes are walked side by side to attach localization keys. Failures are logged and come
 * back as an empty result.
 */
#include "ui/UIData.h"

#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "ui/LocalizedText.h"

namespace {
// Held by pointer so that ResetForTests can drop the list; references from an earlier Get() are
// dangling after that.
std::unique_ptr<UIData>& Instance() {
  static std::unique_ptr<UIData> instance;
  return instance;
}

std::string Describe(EUIPanel type) {
  std::string name(EUIPanelName(type));
  return (name.empty() ? "#" : name + " #") + std::to_string(static_cast<int>(type));
}

// The prefab builder skips children that are not objects; the walk does the same so that a
// description and its node stay paired.
void AttachTextKeys(const nlohmann::json& d, eng::Node& n) {
  if (auto t = d.find("text"); t != d.end() && t->is_object()) {
    if (auto k = t->find("key"); k != t->end() && k->is_string() && !k->get<std::string>().empty())
      n.AddComponent<LocalizedText>(k->get<std::string>());
  }
  auto ch = d.find("children");
  if (ch == d.end() || !ch->is_array()) return;
  // Counts object children only: for [object, null, object] the third entry pairs with Child(1).
  size_t i = 0;
  for (auto& c : *ch) {
    if (!c.is_object()) continue;
    if (eng::Node* child = n.Child(i++)) AttachTextKeys(c, *child);
  }
}
}  // namespace

UIData& UIData::Get() {
  if (!Instance()) Instance() = std::make_unique<UIData>();
  return *Instance();
}

void UIData::ResetForTests() { Instance().reset(); }

void UIData::Load() {
  if (loaded_) return;
  // Set before reading, so a failed load is logged once and not retried; the list then stays
  // empty.
  loaded_ = true;
  auto j = eng::Resources::LoadJson("config/UIData");
  if (!j || !j->is_object() || !j->contains("Data") || !(*j)["Data"].is_array()) {
    eng::Log::Error("config/UIData: missing or without a Data list; no panel can be shown");
    return;
  }
  // An entry that is not a string still takes a slot, because the position must equal the panel
  // value.
  for (auto& e : (*j)["Data"]) data_.push_back(e.is_string() ? std::optional<std::string>(e.get<std::string>()) : std::nullopt);
}

size_t UIData::Size() {
  Load();
  return data_.size();
}

std::optional<std::string> UIData::TemplatePath(EUIPanel type) {
  Load();
  int v = static_cast<int>(type);
  // The sign is checked before the cast to size_t, and the range before the element is read.
  if (v < 0 || static_cast<size_t>(v) >= data_.size() || !data_[static_cast<size_t>(v)]) {
    eng::Log::Error("UIData: no panel template for " + Describe(type));
    return std::nullopt;
  }
  return data_[static_cast<size_t>(v)];
}

std::unique_ptr<eng::Node> UIData::Build(EUIPanel type) {
  auto path = TemplatePath(type);
  if (!path) return nullptr;
  auto j = eng::Resources::LoadJson(*path);
  if (!j || !j->is_object()) {
    eng::Log::Error("UIData: panel template " + *path + " of " + Describe(type) + " is missing or not a JSON object");
    return nullptr;
  }
  auto node = eng::Prefab::Build(*j);
  if (!node) {
    eng::Log::Error("UIData: panel template " + *path + " of " + Describe(type) + " builds no node");
    return nullptr;
  }
  AttachTextKeys(*j, *node);
  return node;
}
