/*
 * Keeps a process-wide table from names to builder functions; Instantiate runs Build and hands the
 * new tree to a parent, so Register must come before either.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
std::map<std::string, Templates::Builder>& Map() {
  static std::map<std::string, Templates::Builder> m;
  return m;
}
}  // namespace

// Registering a name again replaces its earlier builder.
void Templates::Register(const std::string& name, Builder builder) { Map()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return Map().count(name) > 0; }

std::unique_ptr<Node> Templates::Build(const std::string& name) {
  auto it = Map().find(name);
  // An empty std::function would throw when called, so it counts as unknown.
  if (it == Map().end() || !it->second) {
    Log::Error("no object template named " + name);
    return nullptr;
  }
  return it->second();
}

Node* Templates::Instantiate(const std::string& name, Node* parent) {
  auto n = Build(name);
  if (!n) return nullptr;
  return (parent ? parent : &Engine::Get().Root())->AddChild(std::move(n));
}

void Templates::ResetForTests() { Map().clear(); }

}  // namespace eng
