#pragma once
// Object templates: named builders that make a fresh copy of a node tree, instantiated under a parent.
#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace eng {

class Templates {
 public:
  using Builder = std::function<std::unique_ptr<Node>()>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // A new copy as the last child of parent (the scene root when null); null when unknown (logged).
  static Node* Instantiate(const std::string& name, Node* parent = nullptr);
  // A new copy owned by the caller.
  static std::unique_ptr<Node> Build(const std::string& name);
  static void ResetForTests();
};

}  // namespace eng
