// The worker threads of a parallel batch and the order of their blocks.
#include "cli/batch_blocks.h"

#include <new>
#include <system_error>
#include <utility>

#include "linear/system.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

void Block::clear() {
  text.clear();
  ends.clear();
  answers.clear();
  reports.clear();
  status = kSolved;
  solved = 0;
  out_of_memory = false;
}

void solve_block(Block* block, LineSolver* solver) {
  solver->set_file(block->file);
  solver->reset_status();
  solver->reports().clear();
  // The answers are gathered in memory; the block's own allocations may
  // fail as a line's do, and end the batch the same way.
  Output out(&block->answers);
  std::size_t i = 0;
  while (i < block->lines() && block->answers.size() < kBlockAnswerBytes) {
    try {
      if (!solver->solve(block->line(i), false, block->first_line + i, out)) {
        block->out_of_memory = true;
        break;
      }
    } catch (const linear::LatticeUnavailable&) {
      // The thread that writes the answers solves this line again, once
      // those before it are out, and ends the batch there.
      out.drop_line();
      break;
    }
    ++i;
  }
  block->solved = i;
  try {
    out.flush();
  } catch (const std::bad_alloc&) {
    out.drop_line();
    block->out_of_memory = true;
  }
  block->status = solver->status();
  std::swap(block->reports, solver->reports());
}

namespace {

// Takes back what a worker had answered of the block.
void leave_unsolved(Block* block) {
  block->answers.clear();
  block->answers.shrink_to_fit();
  block->reports.clear();
  block->status = kSolved;
  block->solved = 0;
  block->out_of_memory = false;
}

}  // namespace

BlockPool::BlockPool(const Options& options, unsigned workers)
    : options_(options), wanted_(workers) {}

BlockPool::~BlockPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  has_work_.notify_all();
  for (std::thread& t : threads_)
    t.join();
}

void BlockPool::start() {
  started_ = true;
  // A system short of threads or memory for their stacks leaves fewer
  // workers, or none: the blocks are then solved in the calling thread.
  try {
    threads_.reserve(wanted_);
    for (unsigned i = 0; i < wanted_; ++i)
      threads_.emplace_back(&BlockPool::work, this);
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
}

std::unique_ptr<Block> BlockPool::fresh() {
  if (spare_.empty()) return std::make_unique<Block>();
  std::unique_ptr<Block> block = std::move(spare_.back());
  spare_.pop_back();
  block->clear();
  return block;
}

void BlockPool::give(std::unique_ptr<Block> block) {
  if (!started_) start();
  auto job = std::make_unique<Job>();
  job->block = std::move(block);
  Job* const queued = job.get();
  if (threads_.empty()) {
    if (inline_solver_ == nullptr) inline_solver_ = std::make_unique<LineSolver>(options_);
    solve_block(queued->block.get(), inline_solver_.get());
    queued->done = true;
    in_flight_.push_back(std::move(job));
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    in_flight_.push_back(std::move(job));
    waiting_.push_back(queued);
  }
  has_work_.notify_one();
}

std::unique_ptr<Block> BlockPool::take_oldest() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (in_flight_.empty()) return nullptr;
  has_result_.wait(lock, [this] { return in_flight_.front()->done; });
  std::unique_ptr<Block> block = std::move(in_flight_.front()->block);
  in_flight_.pop_front();
  return block;
}

void BlockPool::recycle(std::unique_ptr<Block> block) {
  spare_.push_back(std::move(block));
}

void BlockPool::work() {
  // An allocation that fails on a worker thread outside a line's own
  // guard must not end the process (std::terminate) with the answers
  // before it unwritten: the block is then left unsolved, and the writing
  // thread solves its lines itself, as one thread would have, ending the
  // batch at the line where memory runs out.
  std::unique_ptr<LineSolver> solver;
  try {
    solver = std::make_unique<LineSolver>(options_);
  } catch (const std::bad_alloc&) {
  }
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    has_work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Job* const job = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    try {
      if (solver == nullptr) throw std::bad_alloc();
      solve_block(job->block.get(), solver.get());
    } catch (const std::bad_alloc&) {
      leave_unsolved(job->block.get());
    }
    lock.lock();
    job->done = true;
    has_result_.notify_all();
  }
}

}  // namespace ldesolve::cli
