#include <benchmark/benchmark.h>
#include <unistd.h>

#include <vector>

// Runs the benchmarks as the library's own main does, but exits with 1 when any of them stopped with an error (the
// song heard with something else, say), so that a figure that can't be trusted never passes for one.

namespace {

/// Newer versions of the library call an error a kind of skip; ours skip only on an error.
template <class Run>
bool StoppedWithAnError(const Run& run) {
    if constexpr (requires { run.error_occurred; })
        return run.error_occurred;
    else
        return static_cast<bool>(run.skipped);
}

class ErrorCountingReporter : public benchmark::ConsoleReporter {
public:
    /// In colour on a terminal, and with the counters on each row, as the library's own main shows them.
    ErrorCountingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (StoppedWithAnError(run))
                ++m_Errors;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    int errors() const { return m_Errors; }

private:
    int m_Errors = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors() > 0 ? 1 : 0;
}
