// The counting, the enumerator and the Frobenius number on coin, stamp and
// prime equations from small to 10^30. bench/counting.sh runs the same
// equations through Normaliz and a Python dynamic program: `--cases`
// prints them with their counts, and `--count A1,A2,...:C` counts one, as
// a process of its own. Every count is checked before anything is timed.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "linear/counting.h"

namespace {

struct Case {
  const char* name;
  const char* coefficients;  // separated by commas
  const char* c;
  const char* count;  // known independently; "" where only the identity checks it
};

// The counts of the small cases are those of the Python dynamic program
// and Normaliz; the large ones, f(c) - f(c - a_n) = (the count without
// a_n), are checked in check().
const Case kCases[] = {
    {"coins_100", "6,9,20", "100", "5"},
    {"us_coins_100", "1,5,10,25,50", "100", "292"},
    {"us_coins_1000", "1,5,10,25,50", "1000", "801451"},
    {"uk_coins_200", "1,2,5,10,20,50,100,200", "200", "73682"},
    {"primes_10000", "101,103,107,109,113", "10000", "33726"},
    {"coins_1e6", "6,9,20", "1000000", ""},
    {"us_coins_1e6", "1,5,10,25,50", "1000000", ""},
    {"primes_1e6", "101,103,107,109,113", "1000000", ""},
    {"coins_1e30", "6,9,20", "1000000000000000000000000000000", ""},
    {"us_coins_1e30", "1,5,10,25,50", "1000000000000000000000000000000", ""},
    {"uk_coins_1e30", "1,2,5,10,20,50,100,200", "1000000000000000000000000000000", ""},
    {"large_three_1e30", "1000000000039,1000000000000037,99991", "1000000000000000000000000000000",
     ""},
    // Periods far beyond the dynamic program's reach: the waves.
    {"primes4_1e6", "97,101,103,107", "1000000", ""},
    {"primes4_1e7", "97,101,103,107", "10000000", ""},
    {"primes4_1e12", "97,101,103,107", "1000000000000", ""},
    {"primes4_1e30", "97,101,103,107", "1000000000000000000000000000000", ""},
    {"primes5_1e12", "101,103,107,109,113", "1000000000000", ""},
    {"primes5_1e30", "101,103,107,109,113", "1000000000000000000000000000000", ""},
    {"primes6_1e12", "31,37,41,43,47,53", "1000000000000", ""},
    {"primes6_1e30", "31,37,41,43,47,53", "1000000000000000000000000000000", ""},
    {"primes1e3_1e12", "1009,1013,1019,1021", "1000000000000", ""},
    {"primes1e3_1e30", "1009,1013,1019,1021", "1000000000000000000000000000000", ""},
    {"shared_1e6", "12,18,35,77,143", "1000000", ""},
    {"shared_1e30", "12,18,35,77,143", "1000000000000000000000000000000", ""},
    {"primes1e6_1e11", "1000003,1000033,1000037,1000039,1000081", "100000000000", ""},
};

struct FrobeniusCase {
  const char* name;
  const char* coefficients;
};

const FrobeniusCase kFrobeniusCases[] = {
    {"6_9_20", "6,9,20"},
    {"five_near_1e4", "10007,10009,10037,10039,10061"},
    {"five_near_1e6", "1000003,1000033,1000037,1000039,1000081"},
    {"four_1e3_and_1e30",
     "1009,1000000000000000000000000000057,1000000000000000000000000000099,"
     "2000000000000000000000000000001"},
};

std::vector<mpz_class> parse(const char* list) {
  std::vector<mpz_class> values;
  std::string text = list;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string::npos ? text.size() : comma;
    values.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return values;
}

[[noreturn]] void fail(const char* name, const char* what) {
  std::fprintf(stderr, "%s: %s\n", name, what);
  std::exit(1);
}

void check(const Case& k) {
  const std::vector<mpz_class> a = parse(k.coefficients);
  const mpz_class c(k.c);
  const mpz_class count = ldesolve::linear::count_nonnegative(a, c);
  if (k.count[0] != '\0' && count != mpz_class(k.count)) fail(k.name, "wrong count");
  const std::vector<mpz_class> fewer(a.begin(), a.end() - 1);
  if (count - ldesolve::linear::count_nonnegative(a, c - a.back()) !=
      ldesolve::linear::count_nonnegative(fewer, c)) {
    fail(k.name, "f(c) - f(c - a_n) is not the count without a_n");
  }
}

// The answer is no combination and the next number is one.
void check(const FrobeniusCase& k) {
  const std::vector<mpz_class> a = parse(k.coefficients);
  const mpz_class f = ldesolve::linear::frobenius_number(a);
  if (std::strcmp(k.name, "6_9_20") == 0 && f != 43) fail(k.name, "not 43");
  if (a.front() < 100000 && (ldesolve::linear::count_nonnegative(a, f) != 0 ||
                             ldesolve::linear::count_nonnegative(a, f + 1) == 0)) {
    fail(k.name, "wrong Frobenius number");
  }
}

void BM_count(benchmark::State& state, const Case& k) {
  const std::vector<mpz_class> a = parse(k.coefficients);
  const mpz_class c(k.c);
  for (auto _ : state)
    benchmark::DoNotOptimize(ldesolve::linear::count_nonnegative(a, c));
}

void BM_frobenius(benchmark::State& state, const FrobeniusCase& k) {
  const std::vector<mpz_class> a = parse(k.coefficients);
  for (auto _ : state)
    benchmark::DoNotOptimize(ldesolve::linear::frobenius_number(a));
}

// Every one of the 801,451 ways to pay 1000 with US coins.
void BM_enumerate(benchmark::State& state) {
  const std::vector<mpz_class> a = parse("1,5,10,25,50");
  std::int64_t listed = 0;
  for (auto _ : state) {
    ldesolve::linear::SolutionEnumerator e(a, 1000);
    while (e.next()) {
      benchmark::DoNotOptimize(e.solution().data());
      ++listed;
    }
  }
  state.SetItemsProcessed(listed);
}

// "A1,A2,...:C": prints the count.
int count_one(const char* equation) {
  const char* colon = std::strchr(equation, ':');
  if (colon == nullptr) fail(equation, "expected A1,A2,...:C");
  const std::string coefficients(equation, colon);
  const mpz_class count =
      ldesolve::linear::count_nonnegative(parse(coefficients.c_str()), mpz_class(colon + 1));
  std::printf("%s\n", count.get_str().c_str());
  return 0;
}

int run(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--count") == 0) return count_one(argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "--cases") == 0) {
    for (const Case& k : kCases) {
      check(k);
      const mpz_class count =
          ldesolve::linear::count_nonnegative(parse(k.coefficients), mpz_class(k.c));
      std::printf("%s\t%s\t%s\t%s\n", k.name, k.coefficients, k.c, count.get_str().c_str());
    }
    return 0;
  }
  for (const Case& k : kCases) {
    check(k);
    benchmark::RegisterBenchmark((std::string("count/") + k.name).c_str(), BM_count, k);
  }
  for (const FrobeniusCase& k : kFrobeniusCases) {
    check(k);
    benchmark::RegisterBenchmark((std::string("frobenius/") + k.name).c_str(), BM_frobenius, k);
  }
  benchmark::RegisterBenchmark("enumerate/us_coins_1000", BM_enumerate);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
