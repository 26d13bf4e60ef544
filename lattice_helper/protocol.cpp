// The wire format between ldesolve-cli and ldesolve-lattice: bounded
// buffered reads and writes of its fixed-width fields and integers.
#include "lattice_helper/protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace ldesolve::lattice_helper {
namespace {

// A magnitude arrives in pieces of at most this many bytes, so that the
// memory held for it follows what has arrived.
constexpr std::size_t kMagnitudePiece = std::size_t{1} << 20;

// fplll's range for LLL's parameters.
bool lll_parameters(double delta, double eta) {
  return std::isfinite(delta) && std::isfinite(eta) && delta > 0.25 && delta <= 1.0 && eta >= 0.5 &&
         eta < 1.0;
}

// a * b, or kMaxEntries + 1 when that passes kMaxEntries.
std::uint64_t bounded_product(std::uint64_t a, std::uint64_t b) {
  // Dividing instead of multiplying first keeps the test itself from wrapping, and a = 0 is let
  // past so that nothing divides by it. With a limit of 2^40, a = 2^30 and b = 2^11 give 2^10 <
  // 2^11, hence 2^40 + 1.
  if (a != 0 && b > kMaxEntries / a) return kMaxEntries + 1;
  return a * b;
}

}  // namespace

std::uint64_t request_entries(const Request& request) {
  return bounded_product(request.rows, request.columns);
}

// A 3 x 2 request makes 6 entries for kLll and 6 + 9 = 15 for kHermite, whose transform is 3 x 3.
// The matrix is compared with the limit first, so the subtraction that follows cannot wrap.
std::uint64_t reply_entries(const Request& request) {
  const std::uint64_t matrix = request_entries(request);
  if (request.call == kLll) return matrix;
  const std::uint64_t transform = bounded_product(request.rows, request.rows);
  return matrix > kMaxEntries || transform > kMaxEntries - matrix ? kMaxEntries + 1
                                                                  : matrix + transform;
}

// Overwrites the buffer, so it may be called only once start_ has reached end_. The end of the
// input and a read error both give false and leave the buffer empty.
bool Reader::refill() {
  start_ = 0;
  end_ = 0;
  // An empty input in memory may have a null data_; the test of fd_ ends it here rather than
  // reading from descriptor -1.
  if (data_ != nullptr || fd_ < 0) {
    const std::size_t count = std::min(size_, buffer_.size());
    if (count == 0) return false;
    std::memcpy(buffer_.data(), data_, count);
    data_ += count;
    size_ -= count;
    end_ = count;
    return true;
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

// Joins pieces across refills, as one read may deliver less than a field. On failure a part of the
// field may already have been stored in `to`.
bool Reader::bytes(unsigned char* to, std::size_t count) {
  if (failed_) return false;
  while (count > 0) {
    if (start_ == end_ && !refill()) {
      failed_ = true;
      ended_ = true;
      return false;
    }
    const std::size_t take = std::min(count, end_ - start_);
    std::memcpy(to, buffer_.data() + start_, take);
    start_ += take;
    to += take;
    count -= take;
  }
  return true;
}

// Running out here does not set failed_. After an earlier failure it returns false, so a loop on
// !at_end() goes on to a read that fails, and does not take the failure for an orderly end.
bool Reader::at_end() {
  if (failed_) return false;
  return start_ == end_ && !refill();
}

bool Reader::u32(std::uint32_t* value) {
  std::array<unsigned char, 4> b{};
  if (!bytes(b.data(), b.size())) return false;
  *value = 0;
  // The least significant byte comes first, so the value is built from the last byte down: 34 12
  // 00 00 gives 0x1234.
  for (std::size_t i = b.size(); i-- > 0;)
    *value = (*value << 8) | b[i];
  return true;
}

bool Reader::i32(std::int32_t* value) {
  std::uint32_t bits = 0;
  if (!u32(&bits)) return false;
  std::memcpy(value, &bits, sizeof bits);
  return true;
}

bool Reader::u64(std::uint64_t* value) {
  std::array<unsigned char, 8> b{};
  if (!bytes(b.data(), b.size())) return false;
  *value = 0;
  for (std::size_t i = b.size(); i-- > 0;)
    *value = (*value << 8) | b[i];
  return true;
}

bool Reader::real(double* value) {
  static_assert(sizeof(double) == sizeof(std::uint64_t), "doubles travel as 64 bits");
  std::uint64_t bits = 0;
  if (!u64(&bits)) return false;
  std::memcpy(value, &bits, sizeof bits);
  return true;
}

bool Reader::integer(mpz_ptr z) {
  std::uint64_t bits = 0;
  if (!u64(&bits)) return false;
  std::int64_t count = 0;
  // The sign is in the count: -3 arrives as 2^64 - 3 and announces three bytes of a negative
  // integer, since ~bits + 1 = 3.
  std::memcpy(&count, &bits, sizeof bits);
  // |count|, without negating the most negative value.
  const std::uint64_t length = count < 0 ? ~bits + 1 : bits;
  if (length > kMaxIntegerBytes) {
    // ended_ stays false, which tells a refused value from an input that stopped.
    failed_ = true;
    return false;
  }
  if (length == 0) {
    mpz_set_ui(z, 0);
    return true;
  }
  const auto total = static_cast<std::size_t>(length);
  magnitude_.clear();
  // Each round adds at most one piece and fills it before the next is allocated, so a false claim
  // of a gigabyte costs one piece beyond what was sent.
  while (magnitude_.size() < total) {
    const std::size_t have = magnitude_.size();
    magnitude_.resize(have + std::min(total - have, kMagnitudePiece));
    if (!bytes(magnitude_.data() + have, magnitude_.size() - have)) return false;
  }
  // Zero has the count 0 and no bytes, so a leading zero byte would be a second spelling of some
  // value.
  if (magnitude_[0] == 0) {
    failed_ = true;
    return false;
  }
  mpz_import(z, total, 1, 1, 1, 0, magnitude_.data());
  if (count < 0) mpz_neg(z, z);
  // Swapping with an empty vector gives the memory back, which clear() would not; one huge entry
  // then does not hold its size for the rest of the connection.
  if (magnitude_.capacity() > kMagnitudePiece) std::vector<unsigned char>().swap(magnitude_);
  return true;
}

void Writer::bytes(const unsigned char* from, std::size_t count) {
  while (count > 0 && !failed_) {
    if (used_ == buffer_.size()) flush();
    const std::size_t take = std::min(count, buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, from, take);
    used_ += take;
    from += take;
    count -= take;
  }
}

// Repeats until all is sent, since send() and write() may take a part only.
bool Writer::flush() {
  std::size_t done = 0;
  while (done < used_ && !failed_) {
    if (fd_ < 0) {
      gathered_.insert(gathered_.end(), buffer_.data() + done, buffer_.data() + used_);
      break;
    }
    // A socket's send() reports a peer that has gone as EPIPE instead of
    // raising SIGPIPE, which would end the whole program.
    const ssize_t sent = ::send(fd_, buffer_.data() + done, used_ - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<std::size_t>(sent);
    } else if (sent < 0 && errno == ENOTSOCK) {
      // The descriptor is a pipe or a file, which send() refuses, so the same bytes go through
      // write().
      const ssize_t written = ::write(fd_, buffer_.data() + done, used_ - done);
      if (written > 0) {
        done += static_cast<std::size_t>(written);
      } else if (!(written < 0 && errno == EINTR)) {
        failed_ = true;
      }
    } else if (!(sent < 0 && errno == EINTR)) {
      failed_ = true;
    }
  }
  // The buffer is emptied after a failure too: the unsent bytes are dropped, and integer() still
  // finds valid room in it.
  used_ = 0;
  return !failed_;
}

void Writer::u32(std::uint32_t value) {
  std::array<unsigned char, 4> b{};
  for (unsigned char& byte : b) {
    byte = static_cast<unsigned char>(value & 0xffu);
    value >>= 8;
  }
  bytes(b.data(), b.size());
}

void Writer::i32(std::int32_t value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  u32(bits);
}

void Writer::u64(std::uint64_t value) {
  std::array<unsigned char, 8> b{};
  for (unsigned char& byte : b) {
    byte = static_cast<unsigned char>(value & 0xffu);
    value >>= 8;
  }
  bytes(b.data(), b.size());
}

void Writer::real(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  u64(bits);
}

void Writer::integer(mpz_srcptr z) {
  const int sign = mpz_sgn(z);
  if (sign == 0) {
    u64(0);
    return;
  }
  // The bit length is exact in base 2, so no leading zero byte results: 256 has 9 bits and takes
  // (9 + 7) / 8 = 2 bytes.
  const std::size_t length = (mpz_sizeinbase(z, 2) + 7) / 8;
  const auto count = static_cast<std::uint64_t>(length);
  // For -256 this sends 2^64 - 2, and the bytes 01 00 follow; mpz_export() ignores the sign.
  u64(sign < 0 ? ~count + 1 : count);
  // Small magnitudes go straight into the buffer; larger ones through a
  // scratch block of their own size.
  if (length <= buffer_.size() - used_) {
    std::size_t written = 0;
    mpz_export(buffer_.data() + used_, &written, 1, 1, 1, 0, z);
    used_ += written;
    return;
  }
  magnitude_.resize(length);
  std::size_t written = 0;
  mpz_export(magnitude_.data(), &written, 1, 1, 1, 0, z);
  bytes(magnitude_.data(), written);
  if (magnitude_.capacity() > kMagnitudePiece) std::vector<unsigned char>().swap(magnitude_);
}

void write_hello(Writer* out) {
  out->u32(kHelloMagic);
  out->u32(kProtocolVersion);
}

bool read_hello(Reader* in) {
  std::uint32_t magic = 0;
  std::uint32_t version = 0;
  return in->u32(&magic) && in->u32(&version) && magic == kHelloMagic &&
         version == kProtocolVersion;
}

// Nothing is flushed here, so the entries can share the buffer with the header; the caller flushes
// after them.
void write_request(Writer* out, const Request& request) {
  out->u32(request.call);
  out->u64(request.rows);
  out->u64(request.columns);
  if (request.call == kLll) {
    out->real(request.delta);
    out->real(request.eta);
    out->i32(request.flags);
  }
}

bool read_request(Reader* in, Request* request) {
  std::uint32_t call = 0;
  // The number is checked before the cast, so that request->call holds one of the two enumerators.
  if (!in->u32(&call) || (call != kHermite && call != kLll)) return false;
  request->call = static_cast<Call>(call);
  if (!in->u64(&request->rows) || !in->u64(&request->columns)) return false;
  if (request->call == kLll) {
    if (!in->real(&request->delta) || !in->real(&request->eta) || !in->i32(&request->flags))
      return false;
    if (!lll_parameters(request->delta, request->eta)) return false;
    if (request->flags != 0 && request->flags != 1) return false;
  }
  // The reply's count includes the request's matrix, so this one test bounds both.
  return reply_entries(*request) <= kMaxEntries;
}

}  // namespace ldesolve::lattice_helper
