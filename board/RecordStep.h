#pragma once
// One finished pour, as kept on the controller's undo stack.

class ITube;

struct RecordStep {
  ITube* OriginTube = nullptr;  // poured from
  ITube* TargetTube = nullptr;  // poured into
  int ChangeCount = 0;          // balls moved, at least 1
};
