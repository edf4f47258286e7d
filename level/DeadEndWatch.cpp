#include "level/DeadEndWatch.h"

#include <utility>

#include "rules/PlayRules.h"

const char* SolverStateName(SolverState state) {
  switch (state) {
    case SolverState::Off: return "off";
    case SolverState::Running: return "running";
    case SolverState::Optimal: return "optimal";
    case SolverState::Unsolvable: return "unsolvable";
    case SolverState::Unknown: return "unknown";
  }
  return "unknown";
}

SolverAnswer EvaluateBoard(const rules::Board& board, const rules::SolveOptions& options) {
  SolverAnswer a;
  if (rules::IsWon(board)) {
    a.status = SolverState::Optimal;
    a.poursLeft = 0;
    return a;
  }
  const rules::SolveResult r = rules::Solve(board, options);
  if (!r.moves.empty()) a.next = r.moves.front();
  switch (r.status) {
    case rules::SolveStatus::Optimal:
      a.status = SolverState::Optimal;
      a.poursLeft = r.Length();
      // Gathering the bomb colour defuses it, and after that pours are unlimited: a win longer than
      // the pours left proves nothing. Only too few pours to gather that colour at all does.
      a.deadEnd = board.bombArmed && a.poursLeft > board.bombLeft &&
                  rules::GatherLowerBound(board, board.bombColour) > board.bombLeft;
      break;
    case rules::SolveStatus::Unsolvable:
      a.status = SolverState::Unsolvable;
      a.deadEnd = true;
      break;
    default:
      // A win not proven shortest, a search out of budget or cancelled, a board the search does
      // not take: nothing is known for certain.
      a.status = SolverState::Unknown;
      break;
  }
  return a;
}

DeadEndWatch::DeadEndWatch() {
  // Small enough for a phone: shipped levels need a few thousand boards; a search that gives up
  // stays near 20 MiB of tables and well under a second.
  options.maxExpanded = 300'000;
  options.maxStates = 250'000;
  options.maxSeconds = 1.5;
  options.shortest = true;
  options.cancel = &_cancel;
}

DeadEndWatch::~DeadEndWatch() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _quit = true;
    _job.reset();
  }
  _cancel = true;
  _wake.notify_all();
  if (_worker.joinable()) _worker.join();
}

void DeadEndWatch::Ask(const rules::Board& board) {
  const std::uint64_t gen = ++_gen;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _cancel = true;  // the search for an older board, if one runs; set before the worker can take the job
    _job = board;
    _jobGen = gen;
    _done.reset();
    if (!_worker.joinable()) _worker = std::thread([this] { Run(); });
  }
  _wake.notify_one();
  _answer = SolverAnswer{};
  _answer.status = SolverState::Running;
}

void DeadEndWatch::Set(SolverAnswer answer) {
  ++_gen;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _cancel = true;
    _job.reset();
    _done.reset();
  }
  _answer = answer;
}

bool DeadEndWatch::Poll() {
  // Never waits: a worker holding the lock only for a moment is asked again next frame.
  std::unique_lock<std::mutex> lock(_mutex, std::try_to_lock);
  if (!lock.owns_lock() || !_done || _doneGen != _gen) return false;
  _answer = *_done;
  _done.reset();
  return true;
}

void DeadEndWatch::Run() {
  std::unique_lock<std::mutex> lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _quit || _job.has_value(); });
    if (_quit) return;
    const rules::Board board = std::move(*_job);
    const std::uint64_t gen = _jobGen;
    _job.reset();
    _cancel = false;  // taken under the lock: any newer question sets it again after this
    lock.unlock();
    SolverAnswer answer = EvaluateBoard(board, options);
    lock.lock();
    if (gen == _jobGen && !_job) {
      _done = answer;
      _doneGen = gen;
    }
  }
}
