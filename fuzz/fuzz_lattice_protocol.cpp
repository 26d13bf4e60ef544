// Input: one byte that picks a side, then what the other side sent: 0, the
// requests that the lattice helper reads; 1, the hello, a status and the
// integers that the command line reads back. Whatever the bytes, the reader
// holds memory in proportion to them, and every field it accepts, written
// again, gives back exactly the bytes it was read from.
#include <gmp.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lattice_helper/protocol.h"

namespace helper = ldesolve::lattice_helper;

namespace {

// Enough integers to pass a read buffer, and a bound on the time a run
// takes: each integer takes eight bytes at least.
constexpr std::size_t kMostIntegers = 1 << 14;

// Reads integers into z, writing each again, until `count` or a failure.
void copy_integers(helper::Reader* in, helper::Writer* out, std::uint64_t count, mpz_ptr z) {
  for (std::uint64_t i = 0; i < count && i < kMostIntegers; ++i) {
    if (!in->integer(z)) return;
    out->integer(z);
  }
}

void copy_requests(helper::Reader* in, helper::Writer* out, mpz_ptr z) {
  while (!in->at_end()) {
    helper::Request request;
    if (!helper::read_request(in, &request)) return;
    if (helper::reply_entries(request) > helper::kMaxEntries) std::abort();
    helper::write_request(out, request);
    copy_integers(in, out, helper::request_entries(request), z);
    if (in->failed()) return;
  }
}

void copy_reply(helper::Reader* in, helper::Writer* out, mpz_ptr z) {
  if (!helper::read_hello(in)) return;
  helper::write_hello(out);
  std::int32_t status = 0;
  if (!in->i32(&status)) return;
  out->i32(status);
  copy_integers(in, out, kMostIntegers, z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool reply = (data[0] & 1) != 0;
  helper::Reader in(data + 1, size - 1);
  helper::Writer out(-1);
  mpz_t z;
  mpz_init(z);
  if (reply) {
    copy_reply(&in, &out, z);
  } else {
    copy_requests(&in, &out, z);
  }
  mpz_clear(z);
  if (!out.flush()) std::abort();
  const auto& again = out.gathered();
  if (again.size() > size - 1 ||
      (!again.empty() && std::memcmp(again.data(), data + 1, again.size()) != 0))
    std::abort();
  return 0;
}
