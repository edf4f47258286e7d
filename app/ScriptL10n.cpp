// Script side of localization: the `lang` dump key and a testing aid that shows texts by key, so
// the shaping of every language can be looked at headless before the screens that use them exist.
#include "app/AppHooks.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/script/ScriptDriver.h"
#include "ui/localization/LocalizationHelper.h"

namespace {
#if VIALYN_TEST_AIDS
constexpr float kCardWidth = 960.f;
constexpr float kLineHeight = 170.f;

// A card in the middle of the screen, one wrapped line per key, over everything else.
void ShowTexts(const std::vector<std::string>& keys) {
  eng::Node& root = eng::Engine::Get().Root();
  if (eng::Node* old = root.Find("TextCheck")) old->Destroy();
  eng::Node* layer = root.CreateUIChild("TextCheck");
  layer->AddComponent<eng::Canvas>()->SetSortOrder(900);
  eng::Node* card = layer->CreateUIChild("Card");
  card->Rect()->SetAnchorPoint({0.5f, 0.5f});
  card->Rect()->SetSize({kCardWidth, kLineHeight * static_cast<float>(keys.size()) + 80.f});
  card->AddComponent<eng::Image>(eng::Color::FromRgb(0xFFF8EC, 0.96f))->SetShape(eng::Shape::RoundedRect, 56.f);
  for (size_t i = 0; i < keys.size(); ++i) {
    eng::Node* line = card->CreateUIChild(keys[i]);
    line->Rect()->SetAnchorPoint({0.5f, 1.f});
    line->Rect()->SetAnchoredPosition({0.f, -40.f - kLineHeight * static_cast<float>(i)});
    line->Rect()->SetSize({kCardWidth - 80.f, kLineHeight});
    auto* t = line->AddComponent<eng::Text>(LocalizationHelper::GetLocalization(keys[i]), 60.f);
    t->SetWrap(true);
    t->SetAutoShrink(true, 30.f);
    t->SetColor(eng::Color::FromRgb(0x3A2E5C));
  }
}
#endif

AppStartup scriptL10n(10, [](const AppOptions&) {
  auto& d = eng::ScriptDriver::Get();
  d.AddDumpField("lang", []() { return LocalizationHelper::Language(); });
#if VIALYN_TEST_AIDS
  d.AddCommand("show-text", "KEYS...", [](const std::vector<std::string>& args) {
    if (args.empty()) throw eng::ScriptError("show-text needs at least one localization key");
    ShowTexts(args);
  });
#endif
});
}  // namespace
