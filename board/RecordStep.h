#pragma once
// One finished pour, as kept on the controller's undo stack: tubes by their index on the board.

struct RecordStep {
  int OriginTube = -1;  // poured from
  int TargetTube = -1;  // poured into
  int ChangeCount = 0;  // balls moved, at least 1
};
