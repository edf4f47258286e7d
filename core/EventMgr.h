#pragma once
// The process-wide event bus: a part raises a named event with 0 to 4 values, and every handler
// registered under that name with that many parameters is called at once, in order of registration.
// Main thread only; no locks.
//
// Handlers and their identity
//   EventMgr::Add(GEvent::GE_GameEnd, this, &GameView::OnGameEnd);     // member: (receiver, method)
//   EventMgr::Remove(GEvent::GE_GameEnd, this, &GameView::OnGameEnd);
//   EventMgr::Add(GEvent::GE_Undo, &OnUndoPressed);                     // free function, no receiver
//   auto t = EventMgr::Add(GEvent::GE_Next, this, [this](E_GameMode m) { ... });  // lambda
//   EventMgr::Remove(GEvent::GE_Next, t);                               // lambdas go by their token
//   EventMgr::RemoveTarget(this);                                       // everything this receiver added
// A registration is identified by receiver identity, operation identity and parameter count. The same
// handler added twice runs twice per raise; one Remove takes out every copy.
//
// Arguments
// Trigger(name, values...) keeps the values in a typed tuple on the raiser's stack; each handler whose
// parameter count matches receives them unpacked. Parameter types are compared on raise, after
// dropping const/reference. A raised string literal counts as std::string; no other conversion is
// made (an int does not reach a bool, float or enum parameter), so raise with the declared types.
// A handler with the right count but other types is a programming error: EventArgsMismatch is
// thrown to the raiser and the handlers after it are not called, as with any exception a handler
// throws. Handlers of another count are passed over silently, so one name may carry handlers of
// different counts.
//
// Raising while the list changes
// Handlers appended during a raise are reached in the same raise. A handler removed during a raise
// (by itself or by another) is not called after its removal, and its removal never makes the bus
// skip a handler that comes after it: every handler registered when the raise starts and still
// registered when its turn comes is called exactly once.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace evt_detail {

// One address per list of argument types: the cheap runtime identity of a signature.
template <class... A>
struct SigTag {
  static constexpr char id = 0;
};
template <class... A>
const void* SigOf() {
  return &SigTag<A...>::id;
}

// How a raised value is held: by value; text of any kind becomes std::string.
template <class T>
struct Held {
  using type = std::decay_t<T>;
};
template <class T>
  requires std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>
struct Held<T> {
  using type = std::string;
};
template <class T>
  requires std::is_same_v<std::decay_t<T>, std::string_view>
struct Held<T> {
  using type = std::string;
};
template <class T>
using HeldT = typename Held<T>::type;

// Parameters are taken by value or by const reference; a handler cannot write back to the raiser.
template <class P>
constexpr bool kParamOk = !std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>;

template <class F>
struct CallTraits : CallTraits<decltype(&F::operator())> {};
template <class C, class... A>
struct CallTraits<void (C::*)(A...) const> {
  using Fn = std::function<void(A...)>;
};
template <class C, class... A>
struct CallTraits<void (C::*)(A...)> {
  using Fn = std::function<void(A...)>;
};

struct OpId {
  const void* kind = nullptr;  // which family of operations (pointer type, or lambda token)
  std::array<unsigned char, 16> bytes{};
  bool operator==(const OpId& o) const { return kind == o.kind && bytes == o.bytes; }
};

template <class P>
OpId MakeOpId(const P& p) {
  static_assert(sizeof(P) <= 16, "operation pointer too large");
  OpId id;
  id.kind = SigOf<P>();
  std::memcpy(id.bytes.data(), &p, sizeof(P));
  return id;
}

}  // namespace evt_detail

class EventArgsMismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class EventMgr {
 public:
  // Identifies a lambda registration for Remove.
  struct Token {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
  };

  // ---- registering ----
  template <class C, class R, class... A>
  static void Add(std::string_view key, R* target, void (C::*method)(A...)) {
    static_assert(std::is_base_of_v<C, R>, "method must belong to the receiver");
    static_assert(sizeof...(A) <= 4, "events carry at most four values");
    static_assert((evt_detail::kParamOk<A> && ...), "handler parameters are values or const references");
    C* obj = target;
    AddEntry(key, target, sizeof...(A), Sig<A...>(), evt_detail::MakeOpId(method),
             [obj, method](const void* args) { Apply<A...>(args, [&](auto&&... v) { (obj->*method)(v...); }); });
  }
  template <class C, class R, class... A>
  static void Add(std::string_view key, R* target, void (C::*method)(A...) const) {
    static_assert(std::is_base_of_v<C, R>, "method must belong to the receiver");
    static_assert(sizeof...(A) <= 4, "events carry at most four values");
    static_assert((evt_detail::kParamOk<A> && ...), "handler parameters are values or const references");
    const C* obj = target;
    AddEntry(key, target, sizeof...(A), Sig<A...>(), evt_detail::MakeOpId(method),
             [obj, method](const void* args) { Apply<A...>(args, [&](auto&&... v) { (obj->*method)(v...); }); });
  }
  template <class... A>
  static void Add(std::string_view key, void (*fn)(A...)) {
    static_assert(sizeof...(A) <= 4, "events carry at most four values");
    static_assert((evt_detail::kParamOk<A> && ...), "handler parameters are values or const references");
    AddEntry(key, nullptr, sizeof...(A), Sig<A...>(), evt_detail::MakeOpId(fn),
             [fn](const void* args) { Apply<A...>(args, [&](auto&&... v) { fn(v...); }); });
  }
  // A lambda or other callable (non-generic). The receiver only serves RemoveTarget; may be null.
  template <class F>
    requires(!std::is_pointer_v<std::decay_t<F>>)
  static Token Add(std::string_view key, const void* target, F&& callable) {
    using Fn = typename evt_detail::CallTraits<std::decay_t<F>>::Fn;
    return AddFunction(key, target, Fn(std::forward<F>(callable)));
  }
  template <class... A>
  static Token AddFunction(std::string_view key, const void* target, std::function<void(A...)> fn) {
    static_assert(sizeof...(A) <= 4, "events carry at most four values");
    static_assert((evt_detail::kParamOk<A> && ...), "handler parameters are values or const references");
    Token t{NextTokenId()};
    AddEntry(key, target, sizeof...(A), Sig<A...>(), TokenOp(t),
             [f = std::move(fn)](const void* args) { Apply<A...>(args, [&](auto&&... v) { f(v...); }); });
    return t;
  }

  // ---- removing ----
  template <class C, class R, class... A>
  static void Remove(std::string_view key, R* target, void (C::*method)(A...)) {
    RemoveEntries(key, target, sizeof...(A), evt_detail::MakeOpId(method));
  }
  template <class C, class R, class... A>
  static void Remove(std::string_view key, R* target, void (C::*method)(A...) const) {
    RemoveEntries(key, target, sizeof...(A), evt_detail::MakeOpId(method));
  }
  template <class... A>
  static void Remove(std::string_view key, void (*fn)(A...)) {
    RemoveEntries(key, nullptr, sizeof...(A), evt_detail::MakeOpId(fn));
  }
  static void Remove(std::string_view key, Token token);
  // Every registration of this receiver under every name.
  static void RemoveTarget(const void* target);

  // ---- raising ----
  template <class... T>
  static void Trigger(std::string_view key, T&&... values) {
    static_assert(sizeof...(T) <= 4, "events carry at most four values");
    std::tuple<evt_detail::HeldT<T>...> args(std::forward<T>(values)...);
    TriggerFinal(key, static_cast<int>(sizeof...(T)), evt_detail::SigOf<evt_detail::HeldT<T>...>(), &args);
  }

  // The dispatch: `args` points at a std::tuple of the types `sig` stands for.
  static void TriggerFinal(std::string_view key, int count, const void* sig, const void* args);

  // Live registrations under the name (all counts).
  static int Count(std::string_view key);
  // Forgets every registration (tests).
  static void ResetForTests();

 private:
  using Invoke = std::function<void(const void*)>;

  template <class... A>
  static const void* Sig() {
    return evt_detail::SigOf<std::decay_t<A>...>();
  }
  template <class... A, class G>
  static void Apply(const void* args, G&& call) {
    const auto& t = *static_cast<const std::tuple<std::decay_t<A>...>*>(args);
    std::apply(call, t);
  }
  static evt_detail::OpId TokenOp(Token t);
  static uint64_t NextTokenId();
  static void AddEntry(std::string_view key, const void* target, int paramCount, const void* sig,
                       evt_detail::OpId op, Invoke info);
  static void RemoveEntries(std::string_view key, const void* target, int paramCount, const evt_detail::OpId& op);
};
