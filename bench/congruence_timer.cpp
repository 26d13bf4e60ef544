// Times the congruence solver on a data file of bench/congruence.sh, as the
// script's Python and GP programs time themselves: the numbers are read
// first, then only the solving is timed. Prints the milliseconds, how many
// answers there are and a checksum of them that the other programs print
// too.
//
//   congruence_timer inverse FILE   lines "a c m": a*x ≡ c (mod m) each
//   congruence_timer pairs FILE     lines "r1 m1 r2 m2": x ≡ r1 (mod m1), x ≡ r2 (mod m2)
//   congruence_timer system FILE    lines "r m": one system of all x ≡ r (mod m)
#include <gmp.h>
#include <gmpxx.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "linear/congruence.h"

namespace {

// The checksum is the sum of the residues (and for a system its modulus
// too) modulo this prime.
mpz_class checksum_prime() {
  return (mpz_class(1) << 61) - 1;
}

std::vector<std::vector<mpz_class>> read_lines(const char* path) {
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) {
    std::perror(path);
    std::exit(2);
  }
  std::vector<std::vector<mpz_class>> lines;
  char* line = nullptr;
  std::size_t capacity = 0;
  while (getline(&line, &capacity, file) > 0) {
    std::vector<mpz_class> numbers;
    char* rest = line;
    for (char* word = strtok_r(line, " \n", &rest); word != nullptr;
         word = strtok_r(nullptr, " \n", &rest))
      numbers.emplace_back(word, 10);
    lines.push_back(std::move(numbers));
  }
  std::free(line);
  std::fclose(file);
  return lines;
}

int run(const std::string& mode, const char* path) {
  const auto lines = read_lines(path);
  std::vector<std::vector<mpz_class>> residues;
  std::vector<std::vector<mpz_class>> moduli;
  for (const auto& numbers : lines) {
    if (mode == "pairs") {
      residues.push_back({numbers[0], numbers[2]});
      moduli.push_back({numbers[1], numbers[3]});
    } else if (mode == "system") {
      if (residues.empty()) {
        residues.resize(1);
        moduli.resize(1);
      }
      residues[0].push_back(numbers[0]);
      moduli[0].push_back(numbers[1]);
    }
  }

  std::size_t answers = 0;
  mpz_class sum = 0;
  const auto start = std::chrono::steady_clock::now();
  if (mode == "inverse") {
    for (const auto& n : lines) {
      const ldesolve::linear::Congruence s = ldesolve::linear::solve_congruence(n[0], n[1], n[2]);
      answers += s.solvable ? 1 : 0;
      sum += s.residue;
    }
  } else {
    for (std::size_t i = 0; i < residues.size(); ++i) {
      const ldesolve::linear::Congruence s =
          ldesolve::linear::solve_congruences(residues[i], moduli[i]);
      answers += s.solvable ? 1 : 0;
      sum += s.residue;
      if (mode == "system") sum += s.modulus;
    }
  }
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  sum %= checksum_prime();
  std::printf("%.1f %zu %s\n", elapsed.count(), answers, sum.get_str().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s inverse|pairs|system FILE\n", argv[0]);
    return 2;
  }
  try {
    return run(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[2], e.what());
    return 2;
  }
}
