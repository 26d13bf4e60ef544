// The batch reader: input read in large blocks with read(2) and cut into
// lines in place, in constant memory.
#ifndef LDESOLVE_CLI_INPUT_H
#define LDESOLVE_CLI_INPUT_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli {

// The longest line the reader holds; a longer one is reported and skipped.
inline constexpr std::size_t kInputCapacity = std::size_t{1} << 20;

// Bytes asked of one read(2). Far below the capacity, so that only the
// buffer's first pages are ever touched unless a line needs more: memory
// stays the same for a thousand lines as for ten million.
inline constexpr std::size_t kReadBlock = std::size_t{1} << 14;

struct Line {
  std::string_view text;  // without the line end and a CR before it
  bool too_long;          // the line exceeded kInputCapacity; text is empty
};

class LineReader {
 public:
  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Starts reading a new file descriptor from its beginning.
  void reset(int fd);
  // The next line (a last line without a newline included); false at the
  // end of the input or after a read error.
  bool next(Line* line);
  // 0, or the errno of the failed read.
  int error() const { return error_; }
  // Bytes read so far from the current descriptor.
  std::uint64_t consumed() const { return consumed_; }

 private:
  // Reads more bytes behind those not yet taken; false at the end or on error.
  bool refill();

  int fd_ = -1;
  int error_ = 0;
  bool at_end_ = true;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::uint64_t consumed_ = 0;
  std::array<char, kInputCapacity> buffer_;
};

}  // namespace cli

#endif  // LDESOLVE_CLI_INPUT_H
