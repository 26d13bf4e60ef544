// memfd_create(), which the suites use for descriptors of their own and
// emscripten's libc declares but lacks: an unlinked temporary file.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" int memfd_create(const char* /*name*/, unsigned /*flags*/) {
  char name[] = "/tmp/ldesolve-wasm-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) unlink(name);
  return fd;
}
