/*
 * Keeps queued input events and the current pointer, key and text state in one static State
 * reached through S(). Push and Tap only add to the queue; TakeQueued hands the events over, and
 * Apply folds one of them into the state that the query functions read. BeginFrame has to run
 * before a frame's Apply calls, because it wipes the keys, text and touch flag they set.
 */
#include "engine/Input.h"

#include <algorithm>
#include <map>
#include <set>

namespace eng {

namespace {
struct State {
  std::vector<InputEvent> queue;
  std::map<int, Vec2> down;  // pointers pressed now
  std::map<int, Vec2> last;  // last position of every pointer seen
  std::set<Key> keysThisFrame;
  bool touchBeganThisFrame = false;
  std::string textThisFrame;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Input::TouchCount() { return static_cast<int>(S().down.size()); }
bool Input::TouchBeganThisFrame() { return S().touchBeganThisFrame; }
bool Input::IsPointerDown(int pointer) { return S().down.count(pointer) > 0; }
Vec2 Input::PointerPosition(int pointer) {
  auto it = S().last.find(pointer);
  return it == S().last.end() ? Vec2{} : it->second;
}
bool Input::GetKeyDown(Key key) { return S().keysThisFrame.count(key) > 0; }
const std::string& Input::TextThisFrame() { return S().textThisFrame; }

void Input::Push(const InputEvent& e) { S().queue.push_back(e); }

void Input::Tap(Vec2 screen, int pointer) {
  InputEvent d;
  d.type = InputEventType::PointerDown;
  d.pointer = pointer;
  d.position = screen;
  Push(d);
  // Both copies wait in the queue. Once both are applied TouchCount is back where it was, yet
  // TouchBeganThisFrame still reports the press.
  d.type = InputEventType::PointerUp;
  Push(d);
}

std::vector<InputEvent> Input::TakeQueued() {
  std::vector<InputEvent> out;
  // The swap empties the queue, so an event pushed while the caller works through the returned
  // list waits for the next take.
  out.swap(S().queue);
  return out;
}

void Input::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::PointerDown:
      S().down[e.pointer] = e.position;
      S().last[e.pointer] = e.position;
      S().touchBeganThisFrame = true;
      break;
    case InputEventType::PointerMove:
      // A mouse moves without being pressed; writing through [] unconditionally would add it to
      // the map and TouchCount would count it.
      if (S().down.count(e.pointer)) S().down[e.pointer] = e.position;
      S().last[e.pointer] = e.position;
      break;
    case InputEventType::PointerUp:
      S().down.erase(e.pointer);
      S().last[e.pointer] = e.position;
      break;
    case InputEventType::KeyDown:
      S().keysThisFrame.insert(e.key);
      break;
    case InputEventType::Text:
      S().textThisFrame += e.text;
      break;
    default:
      break;
  }
}

void Input::BeginFrame() {
  // Held pointers and last positions carry over to the next frame.
  S().keysThisFrame.clear();
  S().textThisFrame.clear();
  S().touchBeganThisFrame = false;
}

void Input::Reset() { S() = State{}; }

}  // namespace eng
