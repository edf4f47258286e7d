#pragma once
// What the files a run keeps for the next one share (the font answers, the kept pictures): lines of
// tab-separated fields, plain decimal numbers, a path's state as a stamp, and a write that a reader
// sees whole or not at all.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace eng::kept {

// A path's size and modification time (ns) as "SIZE TIME"; "-" when it is not there.
std::string StateOf(const std::string& path);

// The tab-separated fields of a line (one field when it has no tab).
std::vector<std::string> Fields(const std::string& line);

// Digits only, no sign, within uint64_t; false for anything else.
bool Number(const std::string& s, uint64_t& n);

// Writes `file` anew through a temporary file of this process's own, renamed over it, so a reader
// (or a second game quitting at the same time) finds the old file or the new one whole. `write`
// fills the open temporary file and answers whether it could. False, with no temporary file left,
// when anything failed.
bool WriteReplacing(const std::string& file, const std::function<bool(std::FILE*)>& write);

}  // namespace eng::kept
