// Runs a fuzz target's entry point on the files named on the command line,
// so that the corpus is replayed by the ordinary test suite, with any
// compiler.
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::FILE* file = std::fopen(argv[i], "rb");
    if (file == nullptr) {
      std::perror(argv[i]);
      return 1;
    }
    std::vector<std::uint8_t> bytes;
    int ch = 0;
    while ((ch = std::fgetc(file)) != EOF)
      bytes.push_back(static_cast<std::uint8_t>(ch));
    std::fclose(file);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::fprintf(stderr, "replayed %d inputs\n", argc - 1);
  return 0;
}
