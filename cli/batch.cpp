// Batch solving: each file's lines from the block reader, solved one by
// one, or in blocks by worker threads once a file has more than a block of
// them, and their answers, complaints and progress in the order of the
// lines either way.
#include "cli/batch.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cli/batch_blocks.h"
#include "cli/batch_line.h"
#include "cli/diagnostics.h"
#include "cli/input.h"
#include "cli/progress.h"
#include "cli/status.h"
#include "cli/written_mode.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

namespace {

// Files of any size, read past 2 GiB and stated with their size.
static_assert(sizeof(off_t) * CHAR_BIT >= 64, "64-bit file offsets");

// Blocks given to the workers ahead of those written out: enough to keep
// every worker busy while the oldest block waits for its slowest line.
constexpr std::size_t kBlocksPerWorker = 4;

// A line longer than this, or of more numbers, is solved alone by the
// thread that writes the answers, so that its answer is written as it is
// made: that of n unknowns holds about n^2 numbers. A written system of
// that length has fewer unknowns than it has words (a name, a sign and a
// coefficient each), and its answer is held whole in any case.
constexpr std::size_t kLongestInBlock = 4096;
constexpr std::size_t kMostNumbersInBlock = 256;

bool solved_alone(const Line& line) {
  if (line.too_long || line.text.size() > kLongestInBlock) return true;
  // Each number but the last has a blank after it.
  if (line.text.size() < 2 * kMostNumbersInBlock || is_written_line(line.text)) return false;
  std::size_t words = 0;
  bool in_word = false;
  for (const char c : line.text) {
    const bool blank = c == ' ' || c == '\t';
    if (!blank && !in_word) ++words;
    in_word = !blank;
  }
  return words > kMostNumbersInBlock;
}

// --threads, or one thread per processor that this process may run on.
unsigned batch_threads(const Options& o) {
  if (o.threads != 0) return o.threads;
#ifdef __EMSCRIPTEN__
  // WebAssembly built without threads: the reading thread solves alone.
  return 1;
#else
  // Threads beyond these rarely pay: one thread reads the lines and writes
  // the answers of all of them.
  constexpr unsigned kMostDefaultThreads = 8;
  cpu_set_t set;
  CPU_ZERO(&set);
  const int processors = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return std::min(static_cast<unsigned>(std::max(processors, 1)), kMostDefaultThreads);
#endif
}

class Batch : private Waiting {
 public:
  Batch(const Options& options, Output& out)
      : o_(options), out_(out), solver_(options), workers_(batch_threads(options)) {}

  void run_file(const char* name, int fd, std::uint64_t size, LineReader& reader);
  int status() const { return status_; }
  // Whether memory ran out; the batch stops then.
  bool out_of_memory() const { return out_of_memory_; }
  void note(int status) {
    if (status > status_) status_ = status;
  }

 private:
  // Whether the answers of this run may come from worker threads: not when
  // one line's answer may be as long as its range (a listing) or its
  // numbers (the steps), which a block would hold in memory.
  bool parallel() const {
    return workers_ > 1 && !o_.mode.explain && o_.mode.answer != Answer::kList;
  }
  bool stopped() const { return out_of_memory_ || out_.error() != 0; }

  void solve_here(std::string_view text, bool too_long, std::uint64_t number,
                  std::uint64_t consumed);
  void add_to_block(const Line& line);
  void give_block();
  void write_block(const Block& block);
  void write_oldest();
  void write_all();
  void say(const std::vector<LineReport>& reports);
  void before_wait() override;

  const Options& o_;
  Output& out_;
  LineSolver solver_;
  unsigned workers_;
  std::unique_ptr<BlockPool> pool_;
  std::unique_ptr<Block> block_;  // being filled
  int status_ = kSolved;
  bool out_of_memory_ = false;
  const char* name_ = "-";
  std::uint64_t line_number_ = 0;
  Progress* progress_ = nullptr;
  const LineReader* reader_ = nullptr;
};

void Batch::say(const std::vector<LineReport>& reports) {
  for (const LineReport& r : reports)
    report_line(name_, r.line, r.message);
}

// A line solved by this thread, straight into the output.
void Batch::solve_here(std::string_view text, bool too_long, std::uint64_t number,
                       std::uint64_t consumed) {
  if (!solver_.solve(text, too_long, number, out_)) out_of_memory_ = true;
  say(solver_.reports());
  solver_.reports().clear();
  note(solver_.status());
  progress_->tick(number, consumed);
}

void Batch::add_to_block(const Line& line) {
  if (pool_ == nullptr) pool_ = std::make_unique<BlockPool>(o_, workers_);
  if (block_ == nullptr) {
    block_ = pool_->fresh();
    block_->file = name_;
    block_->first_line = line_number_;
  }
  block_->add(line.text);
  block_->consumed = reader_->consumed();
  if (block_->full()) give_block();
}

void Batch::give_block() {
  if (block_ == nullptr || block_->empty()) return;
  pool_->give(std::move(block_));
  while (!stopped() && pool_->in_flight() > kBlocksPerWorker * workers_)
    write_oldest();
}

void Batch::write_block(const Block& block) {
  out_.append(block.answers);
  say(block.reports);
  note(block.status);
  if (block.out_of_memory) out_of_memory_ = true;
  for (std::size_t i = 0; i < block.solved; ++i)
    progress_->tick(block.first_line + i, block.consumed);
  // The lines that the worker left, their answers too long to gather.
  for (std::size_t i = block.solved; i < block.lines() && !stopped(); ++i)
    solve_here(block.line(i), false, block.first_line + i, block.consumed);
}

void Batch::write_oldest() {
  std::unique_ptr<Block> block = pool_->take_oldest();
  if (block == nullptr) return;
  // After a failed write or an allocation that failed, the blocks solved
  // behind that line are dropped unwritten, as a single thread would never
  // have solved them.
  if (!stopped()) write_block(*block);
  pool_->recycle(std::move(block));
}

void Batch::write_all() {
  if (pool_ == nullptr) return;
  // Less than a block in all, or before a wait on the input, is not worth
  // starting a thread for.
  if (!pool_->started() && block_ != nullptr) {
    solve_block(block_.get(), &solver_);
    write_block(*block_);
    pool_->recycle(std::move(block_));
    return;
  }
  give_block();
  while (pool_->in_flight() > 0)
    write_oldest();
}

// Input that is not there yet: what is read so far is solved and written
// out before the wait, as it would be line by line.
void Batch::before_wait() {
  try {
    write_all();
  } catch (const std::bad_alloc&) {
    out_of_memory_ = true;
  }
  out_.flush();
}

void Batch::run_file(const char* name, int fd, std::uint64_t size, LineReader& reader) {
  name_ = name;
  line_number_ = 0;
  solver_.set_file(name);
  reader.reset(fd, static_cast<Waiting*>(this));
  reader_ = &reader;
  Progress progress(name, size);
  progress_ = &progress;
  const bool parallel = this->parallel();
  Line line{};
  while (!stopped() && reader.next(&line)) {
    ++line_number_;
    // A line too long for a block is solved alone, once those before it
    // are written.
    try {
      if (!parallel || solved_alone(line)) {
        write_all();
        if (!stopped()) solve_here(line.text, line.too_long, line_number_, reader.consumed());
      } else {
        add_to_block(line);
      }
    } catch (const std::bad_alloc&) {
      out_of_memory_ = true;
    }
  }
  try {
    write_all();
  } catch (const std::bad_alloc&) {
    out_of_memory_ = true;
  }
  progress.finish();
  progress_ = nullptr;
  if (out_of_memory_) note(kTrouble);
  if (reader.error() != 0) {
    read_error(name, reader.error());
    note(kTrouble);
  }
}

}  // namespace

int run_batch(const Options& options, Output& out) {
  // Its buffer is large for a stack; the program runs one batch at a time.
  static LineReader reader;
  Batch batch(options, out);
  std::vector<std::string_view> files = options.operands;
  if (files.empty()) files.emplace_back("-");
  std::string name;
  for (const std::string_view file : files) {
    name.assign(file);
    const bool standard_input = file == "-";
    const int fd = standard_input ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      read_error(name, errno);
      batch.note(kTrouble);
      continue;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    batch.run_file(name.c_str(), fd, regular ? static_cast<std::uint64_t>(info.st_size) : 0,
                   reader);
    if (!standard_input) ::close(fd);
    if (batch.out_of_memory()) {
      report("out of memory");
      break;
    }
    if (out.error() != 0) break;
  }
  return batch.status();
}

int run_batch_stream(const Options& options, int fd, const char* name, Output& out) {
  const auto reader = std::make_unique<LineReader>();
  Batch batch(options, out);
  batch.run_file(name, fd, 0, *reader);
  if (batch.out_of_memory()) report("out of memory");
  return batch.status();
}

}  // namespace ldesolve::cli
