#pragma once
// Puts the process back to how a test expects to find it: every singleton of the game and of the
// engine dropped or emptied, so the next use builds a fresh one. Fixtures call this in SetUp and
// TearDown instead of keeping their own lists, which drift apart as singletons are added.
//
//   void SetUp() override { test_world::Reset(); }
namespace test_world {

// The engine alone: the scene, tweens and routines, the preference store, resources, templates,
// the data folder, device, audio and the script driver (for tests of the engine layer).
void ResetEngine();

// A new process on the same device: everything but the preference store's values and file.
void NewProcess();

// A fresh device: a new process and an empty store.
void Reset();

}  // namespace test_world
