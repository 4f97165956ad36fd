#pragma once
// The console report of Google Benchmark, keeping the median of each benchmark's repetitions
// (in the benchmark's own time unit) for the summary line a benchmark program prints after it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tavimere::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medianMs[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    // Function name -> median real time (milliseconds for the benchmarks that use it).
    std::map<std::string, double> medianMs;
};

}  // namespace tavimere::bench
