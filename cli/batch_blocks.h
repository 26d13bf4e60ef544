// Blocks of batch lines solved by worker threads: the lines are copied
// into a block, a worker answers the whole block into memory, and the
// blocks come back in the order they were given, so that the answers keep
// the order of the lines whatever the number of threads.
#ifndef LDESOLVE_CLI_BATCH_BLOCKS_H
#define LDESOLVE_CLI_BATCH_BLOCKS_H

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch_line.h"

namespace ldesolve::cli {

// Lines a block holds at most, and the bytes of their text: enough that a
// worker spends its time solving, not waiting on the others; few enough
// that every worker has blocks to solve in a batch of a few thousand
// lines. A longer line is solved on its own, outside any block.
inline constexpr std::size_t kBlockLines = 1024;
inline constexpr std::size_t kBlockBytes = std::size_t{1} << 18;

// The answers a worker gathers for one block before it leaves the rest of
// the block's lines to the thread that writes them: a line's answer may be
// far longer than the line (the basis of many unknowns), and a block holds
// its answers in memory.
inline constexpr std::size_t kBlockAnswerBytes = std::size_t{1} << 20;

struct Block {
  // The lines, one after the other, and where each one ends. A line too
  // long for memory is never in a block.
  std::string text;
  std::vector<std::size_t> ends;
  const char* file = "-";
  std::uint64_t first_line = 0;  // the number of the first line
  std::uint64_t consumed = 0;    // bytes of the file read when the block was cut

  // The answers, written by the worker.
  std::string answers;
  std::vector<LineReport> reports;
  int status = kSolved;
  std::size_t solved = 0;      // the lines answered, the first ones
  bool out_of_memory = false;  // on line `solved`; the rest are not solved

  std::size_t lines() const { return ends.size(); }
  bool full() const { return ends.size() == kBlockLines || text.size() >= kBlockBytes; }
  bool empty() const { return ends.empty(); }
  std::string_view line(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(text).substr(begin, ends[i] - begin);
  }
  void add(std::string_view line) {
    text.append(line);
    ends.push_back(text.size());
  }
  void clear();
};

// Solves every line of `block` with `solver`, gathering the answers in the
// block.
void solve_block(Block* block, LineSolver* solver);

class BlockPool {
 public:
  // Up to `workers` threads, started with the first block given; fewer
  // when the system refuses more, and none at all means that each block is
  // solved as it is given, by the caller.
  BlockPool(const Options& options, unsigned workers);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // An empty block to fill, kept from those given back.
  std::unique_ptr<Block> fresh();
  // Queues a filled block for solving.
  void give(std::unique_ptr<Block> block);
  // Whether a block was ever given (and the workers started).
  bool started() const { return started_; }
  // The blocks given and not yet taken back.
  std::size_t in_flight() const { return in_flight_.size(); }
  // The oldest block given, once it is solved (waiting for it); null when
  // none is in flight.
  std::unique_ptr<Block> take_oldest();
  // A block taken back, for reuse.
  void recycle(std::unique_ptr<Block> block);

 private:
  struct Job {
    std::unique_ptr<Block> block;
    bool done = false;
  };
  void start();
  void work();

  const Options& options_;
  unsigned wanted_;
  bool started_ = false;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable has_work_;
  std::condition_variable has_result_;
  bool stopping_ = false;
  std::deque<std::unique_ptr<Job>> in_flight_;  // in the order given
  std::deque<Job*> waiting_;                    // not yet taken by a worker
  std::vector<std::unique_ptr<Block>> spare_;
  std::unique_ptr<LineSolver> inline_solver_;
};

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_BATCH_BLOCKS_H
