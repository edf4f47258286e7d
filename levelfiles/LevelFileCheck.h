#pragma once
// What a downloaded map or stage file must be before it is stored: checked whole, refused whole.
// Each answer is empty when the record passes, else the first fault found.
#include <string>

#include "levelfiles/LevelData.h"

namespace levelfiles {

// A name from outside, quoted and escaped so that it cannot break the log line it goes into.
std::string Quoted(const std::string& s);

// At least one stage; every stage with a plain file name as its id (ids told apart) and at least
// one level; a version that is a plain file name too (it names the stage folder).
std::string CheckMap(const MapData& map);

// A level as the level files make them, proven winnable: fit to be played (the level tool's check),
// every tube of one size and every colour with exactly that many balls, and its own `steps` winning it.
std::string CheckFileLevel(const LevelData& level);

// Every level passing CheckFileLevel, at least as many levels as the map's entry promises, and the
// stage's own id, when it gives one, the one asked for. Downloaded stage files and stored ones, when
// they are read back, both go through it.
std::string CheckStage(const StageData& stage, const StageDesc& entry);

}  // namespace levelfiles
