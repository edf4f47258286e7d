#pragma once
// One page of the theme screen: a vertical list of the themes of one kind, one copy of the entry
// template (config/templates/ThemeItem) per theme in catalogue order.
#include <memory>
#include <vector>

#include "ui/panels/ThemeItem.h"

class ThemeElement;

class ItemScroll {
 public:
  static constexpr const char* EntryTemplate = "ThemeItem";

  explicit ItemScroll(eng::Node* page) : _page(page) {}

  void InitItem(const std::vector<ThemeElement*>& themes, const ThemeItemActions& actions);
  void RefreshDisplay();
  const std::vector<std::unique_ptr<ThemeItem>>& Items() const { return _items; }
  // Centres the theme's entry when it lies past the middle of the list.
  void ScrollTo(const ThemeElement& element);
  eng::Node* Page() const { return _page; }

 private:
  eng::Node* _page;
  std::vector<std::unique_ptr<ThemeItem>> _items;
};
