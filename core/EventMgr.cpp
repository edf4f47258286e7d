#include "core/EventMgr.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// The registration record; `removed` lets a raise in progress step over it without shifting the list.
struct Events {
  std::function<void(const void*)> info;
  const void* Target = nullptr;
  int ParamCount = 0;
  const void* sig = nullptr;
  evt_detail::OpId op;
  bool removed = false;
};

struct EventList {
  std::vector<std::unique_ptr<Events>> entries;
  int raising = 0;       // raises of this name in progress (a handler may raise it again)
  bool hasRemoved = false;

  void Compact() {
    if (raising > 0 || !hasRemoved) return;
    std::erase_if(entries, [](const std::unique_ptr<Events>& e) { return e->removed; });
    hasRemoved = false;
  }
  void Drop(Events& e) {
    e.removed = true;
    hasRemoved = true;
  }
};

// Names compare exactly; a list that becomes empty stays. The registry lives to the very end of the
// process (it is never destroyed), so receivers that are themselves static may still remove their
// handlers from their destructors at exit.
std::map<std::string, EventList, std::less<>>& FuncDict() {
  static auto* dict = new std::map<std::string, EventList, std::less<>>();
  return *dict;
}

struct RaiseScope {
  EventList& list;
  explicit RaiseScope(EventList& l) : list(l) { ++list.raising; }
  ~RaiseScope() {
    --list.raising;
    list.Compact();
  }
};

const char kTokenKind = 0;

}  // namespace

uint64_t EventMgr::NextTokenId() {
  static uint64_t next = 0;
  return ++next;
}

evt_detail::OpId EventMgr::TokenOp(Token t) {
  evt_detail::OpId id;
  id.kind = &kTokenKind;
  std::memcpy(id.bytes.data(), &t.id, sizeof(t.id));
  return id;
}

void EventMgr::AddEntry(std::string_view key, const void* target, int paramCount, const void* sig,
                        evt_detail::OpId op, Invoke info) {
  auto& dict = FuncDict();
  auto it = dict.find(key);
  if (it == dict.end()) it = dict.emplace(std::string(key), EventList{}).first;
  auto e = std::make_unique<Events>();
  e->info = std::move(info);
  e->Target = target;
  e->ParamCount = paramCount;
  e->sig = sig;
  e->op = op;
  it->second.entries.push_back(std::move(e));
}

void EventMgr::RemoveEntries(std::string_view key, const void* target, int paramCount, const evt_detail::OpId& op) {
  auto& dict = FuncDict();
  auto it = dict.find(key);
  if (it == dict.end()) return;
  EventList& list = it->second;
  for (auto& e : list.entries)
    if (!e->removed && e->Target == target && e->op == op && e->ParamCount == paramCount) list.Drop(*e);
  list.Compact();
}

void EventMgr::Remove(std::string_view key, Token token) {
  auto& dict = FuncDict();
  auto it = dict.find(key);
  if (it == dict.end() || !token) return;
  EventList& list = it->second;
  const evt_detail::OpId op = TokenOp(token);
  for (auto& e : list.entries)
    if (!e->removed && e->op == op) list.Drop(*e);
  list.Compact();
}

void EventMgr::RemoveTarget(const void* target) {
  if (!target) return;
  for (auto& [name, list] : FuncDict()) {
    for (auto& e : list.entries)
      if (!e->removed && e->Target == target) list.Drop(*e);
    list.Compact();
  }
}

void EventMgr::TriggerFinal(std::string_view key, int count, const void* sig, const void* args) {
  auto& dict = FuncDict();
  auto it = dict.find(key);
  if (it == dict.end()) return;
  EventList& list = it->second;
  RaiseScope scope(list);
  // By position with the length re-read each step: handlers appended meanwhile are reached. Entries
  // removed meanwhile stay in place (marked) until the last raise of this name ends.
  for (size_t i = 0; i < list.entries.size(); ++i) {
    Events* e = list.entries[i].get();
    if (e->removed || e->ParamCount != count) continue;
    if (e->sig != sig)
      throw EventArgsMismatch("event \"" + std::string(key) + "\": a handler takes other value types than raised");
    e->info(args);
  }
}

int EventMgr::Count(std::string_view key) {
  auto& dict = FuncDict();
  auto it = dict.find(key);
  if (it == dict.end()) return 0;
  return static_cast<int>(std::count_if(it->second.entries.begin(), it->second.entries.end(),
                                        [](const std::unique_ptr<Events>& e) { return !e->removed; }));
}

void EventMgr::ResetForTests() { FuncDict().clear(); }
