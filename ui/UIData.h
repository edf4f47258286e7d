#pragma once
// The panel template list: config/UIData holds "Data", one resource path per panel value (null at the
// reserved positions). Read on first use and kept; each template is read when first instantiated.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Node.h"
#include "ui/EUIPanel.h"

class UIData {
 public:
  static UIData& Get();
  static void ResetForTests();

  // The template path of a panel; nullopt (logged) when the list has no template at that position.
  std::optional<std::string> TemplatePath(EUIPanel type);
  // A fresh copy of the panel's template, owned by the caller; null (logged) when the template is
  // missing or is not a readable node description. Localization keys of its texts are attached.
  std::unique_ptr<eng::Node> Build(EUIPanel type);
  size_t Size();

 private:
  void Load();
  bool loaded_ = false;
  std::vector<std::optional<std::string>> data_;
};
