/*
 * Binds one list entry's node to a ThemeElement. The constructor fills in the picture, the texts
 * and the button handlers once; RefreshDisplay can then be called again after a state change to
 * pick the visible parts. The handlers pass the element to the actions supplied by the owner, so
 * buying or applying a theme is decided there.
 */
#include "ui/panels/ThemeItem.h"

#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "themes/ThemeConfig.h"
#include "themes/ThemeElement.h"
#include "ui/BasePanel.h"
#include "ui/LocalizedText.h"

namespace {
void Show(eng::Node* n, bool shown) {
  // Works by scale, so a hidden part stays an active node; a missing one is ignored.
  if (n) n->SetLocalScale(shown ? eng::Vec3{1.f, 1.f, 1.f} : eng::Vec3{0.f, 0.f, 1.f});
}
}  // namespace

ThemeItem::ThemeItem(eng::Node* entry, ThemeElement& element, const ThemeItemActions& actions)
    : _node(entry), _element(element) {
  entry->SetName(element.id);
  ShowPicture();
  if (auto* price = BasePanel::RegistCompent<eng::Text>(entry, "BuyButton/Number")) price->SetText(std::to_string(element.coins));
  // Templates made from a resource carry no localized texts of their own.
  if (auto* t = BasePanel::RegistCompent<eng::Text>(entry, "Selected/Text")) t->SetText(LocalizedText::Lookup("InUse"));
  if (auto* t = BasePanel::RegistCompent<eng::Text>(entry, "ClaimButton/Text")) t->SetText(LocalizedText::Lookup("70056"));
  if (auto* t = BasePanel::RegistCompent<eng::Text>(entry, "UseButton/Text")) t->SetText(LocalizedText::Lookup("UseTheme"));
  // The handlers hold the element and copies of the actions, not this object or the caller's
  // struct, so the element must outlive the buttons.
  ThemeElement* e = &element;
  BasePanel::RegistBtnAndClick(entry, "", [e, f = actions.onPress] { if (f) f(*e); });
  BasePanel::RegistBtnAndClick(entry, "BuyButton", [e, f = actions.onBuy] { if (f) f(*e); });
  BasePanel::RegistBtnAndClick(entry, "ClaimButton", [e, f = actions.onClaim] { if (f) f(*e); });
  // Owned but not in use: the entry itself applies it too; the button says so.
  BasePanel::RegistBtnAndClick(entry, "UseButton", [e, f = actions.onPress] { if (f) f(*e); });
  RefreshDisplay();
}

void ThemeItem::ShowPicture() {
  eng::Node* pic = _node->Find("ShowTheme");
  auto* img = pic ? pic->GetComponent<eng::Image>() : nullptr;
  if (!img) return;
  const auto& config = ThemeConfig::Instance();
  const ThemeBaseConfig* base = config.GetThemeConfigByID(_element.id);
  if (base && eng::Resources::Exists(base->thumbnail)) {
    img->SetTexture(eng::Resources::LoadTexture(base->thumbnail));
    return;
  }
  // No thumbnail: a swatch drawn from the theme's own colours.
  if (const auto* bg = config.GetBackgroundByID(_element.id)) {
    img->SetColor(bg->tint);
  } else if (const auto* tube = config.GetConduitByID(_element.id)) {
    img->SetColor(tube->BorderColor);
  } else if (const auto* balls = config.GetColorByID(_element.id)) {
    img->SetColor(eng::Color::FromRgb(0x2B3566));
    for (int i = 0; i < 3; ++i) {
      eng::Node* dot = pic->Find("Dot" + std::to_string(i));
      auto* di = dot ? dot->GetComponent<eng::Image>() : nullptr;
      // Also keeps an empty colour list from reaching the remainder below, where it would divide
      // by zero.
      if (!di || i >= static_cast<int>(balls->colors.size())) continue;
      dot->SetActive(true);
      // Steps through the colours by three, wrapping round: with 4 colours the dots use 0, 3 and 6
      // % 4 = 2.
      di->SetColor(eng::Prefab::ParseColor(balls->colors[static_cast<size_t>(i) * 3 % balls->colors.size()]));
    }
  }
}

void ThemeItem::RefreshDisplay() {
  // Takes the state as stored; bringing it up to date with RefreshState is left to the caller.
  const ThemeState s = _element.state;
  Show(_node->Find("Selected"), s == ThemeState::Selected);
  Show(_node->Find("BuyButton"), s == ThemeState::LockCoin);
  Show(_node->Find("ClaimButton"), s == ThemeState::LockAd);
  Show(_node->Find("UseButton"), s == ThemeState::Unlock);
  // All three locked states get the mark, so LockCoin and LockAd show it along with their button.
  Show(_node->Find("QuestionMark"), s == ThemeState::LockLevel || s == ThemeState::LockCoin || s == ThemeState::LockAd);
  if (eng::Node* level = _node->Find("Lock/level")) {
    auto* t = level->GetComponent<eng::Text>();
    if (t) {
      // LockLevel has no button, just the question mark and this level line; the text is set in
      // the other states too but stays disabled.
      t->SetEnabled(s == ThemeState::LockLevel);
      t->SetText(LocalizedText::Lookup("70001") + " " + std::to_string(_element.level));
    }
  }
}
