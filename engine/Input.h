#pragma once
// Our own input events (the backends convert SDL's into these) and the pointer state the game reads.
// Mouse is finger 0; touch fingers get ids from 1 up.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class InputEventType {
  PointerDown,
  PointerUp,
  PointerMove,
  Wheel,
  KeyDown,
  Text,    // typed text (UTF-8), from the system's keyboard or text entry
  Resize,
  Pause,   // the application went to the background
  Resume,  // ... and came back
  Quit,
};

enum class Key { Unknown, Back, Escape, Space, Enter, Left, Right, Up, Down, F12, Backspace };

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  int pointer = 0;   // finger id
  Vec2 position{};   // screen pixels, origin top-left, y down
  Vec2 wheel{};      // wheel steps (x right, y up)
  Key key = Key::Unknown;
  int width = 0, height = 0;  // Resize
  std::string text{};         // Text
};

class Input {
 public:
  // Fingers on the screen now (a pressed mouse button counts as one).
  static int TouchCount();
  // A finger or the mouse went down during this frame (also when it came up again in the same frame).
  static bool TouchBeganThisFrame();
  static bool IsPointerDown(int pointer = 0);
  // Last known position of a pointer (the mouse by default).
  static Vec2 PointerPosition(int pointer = 0);
  // True during the frame in which the key went down.
  static bool GetKeyDown(Key key);
  // The system back action this frame: Android's back key, or Escape on a desktop.
  static bool BackPressed() { return GetKeyDown(Key::Back) || GetKeyDown(Key::Escape); }
  // The text typed during this frame (UTF-8), empty when none.
  static const std::string& TextThisFrame();

  // Queues an event for the next frame (backends; tests inject taps this way).
  static void Push(const InputEvent& e);
  // A full tap (down and up) at a screen point, delivered over the next frame.
  static void Tap(Vec2 screen, int pointer = 0);

  // Engine side: takes the queued events of this frame and updates the pointer state.
  static std::vector<InputEvent> TakeQueued();
  static void Apply(const InputEvent& e);
  static void BeginFrame();
  static void Reset();
};

}  // namespace eng
