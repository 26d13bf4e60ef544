// The benchmarks' console reporter, which also keeps each run's CPU time so
// that a binary can print the ratios of pairs measured in the same run.
#ifndef LDESOLVE_BENCH_RATIO_REPORTER_H
#define LDESOLVE_BENCH_RATIO_REPORTER_H

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) == 1 ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // CPU time of `numerator` over that of `denominator`; 0 when either was
  // not run.
  double ratio(const std::string& numerator, const std::string& denominator) const {
    const auto n = times_.find(numerator);
    const auto d = times_.find(denominator);
    if (n == times_.end() || d == times_.end() || d->second == 0) return 0;
    return n->second / d->second;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace bench

#endif  // LDESOLVE_BENCH_RATIO_REPORTER_H
