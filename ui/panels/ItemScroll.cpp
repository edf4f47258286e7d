/*
 * Builds one page's theme entries and moves its list. InitItem copies the template under the
 * scroll area's content and keeps a ThemeItem for each copy; RefreshDisplay and ScrollTo walk that
 * list, so they have nothing to act on until InitItem has run.
 */
#include "ui/panels/ItemScroll.h"

#include "engine/RectTransform.h"
#include "engine/ScrollArea.h"
#include "themes/ResMgr.h"
#include "themes/ThemeElement.h"

void ItemScroll::InitItem(const std::vector<ThemeElement*>& themes, const ThemeItemActions& actions) {
  auto* area = _page ? _page->GetComponent<eng::ScrollArea>() : nullptr;
  eng::Node* content = area ? area->Content() : nullptr;
  if (!content) return;
  for (ThemeElement* theme : themes) {
    eng::Node* entry = ResMgr::Instantiate(EntryTemplate, content);
    if (!entry) break;
    _items.push_back(std::make_unique<ThemeItem>(entry, *theme, actions));
  }
}

void ItemScroll::RefreshDisplay() {
  for (auto& item : _items) {
    item->Element().RefreshState();
    item->RefreshDisplay();
  }
}

void ItemScroll::ScrollTo(const ThemeElement& element) {
  auto* area = _page ? _page->GetComponent<eng::ScrollArea>() : nullptr;
  if (!area || !area->Content() || !_page->Rect()) return;
  for (auto& item : _items) {
    if (&item->Element() != &element || !item->Node()->Rect()) continue;
    // Distance of the entry's centre below the top of the content.
    const float y = -item->Node()->Rect()->AnchoredPosition().y;
    // With a 600-unit page, an entry 800 down gives the offset 800 - 300 = 500, while one at 250
    // leaves the list alone.
    const float h = _page->Rect()->Size().y;
    if (y > h / 2.f) area->SetContentOffset({area->ContentOffset().x, y - h / 2.f});
    return;
  }
}
