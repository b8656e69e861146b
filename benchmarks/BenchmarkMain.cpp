#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// Runs the benchmarks as the library's own main does, with its flags and the display that --benchmark_format chooses,
// but exits with 1 when any of them stopped with an error (the song heard with something else, say), so that a figure
// that can't be trusted never passes for one.

namespace {

/// Newer versions of the library call an error a kind of skip; ours skip only on an error.
template <class Run>
bool StoppedWithAnError(const Run& run) {
    if constexpr (requires { run.error_occurred; })
        return run.error_occurred;
    else
        return static_cast<bool>(run.skipped);
}

/// Counts the runs that stopped on an error, and passes everything on to the display the flags asked for.
class ErrorCountingReporter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCountingReporter(std::unique_ptr<benchmark::BenchmarkReporter> display)
        : m_Display(std::move(display)) {
        // The list of benchmarks is written straight to these, without a report.
        SetOutputStream(&m_Display->GetOutputStream());
        SetErrorStream(&m_Display->GetErrorStream());
    }

    bool ReportContext(const Context& context) override { return m_Display->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (StoppedWithAnError(run))
                ++m_Errors;
        }
        m_Display->ReportRuns(runs);
    }

    void Finalize() override { m_Display->Finalize(); }

    int errors() const { return m_Errors; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_Display;
    int m_Errors = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The display that the library would have made for itself; whoever asks for it deletes it.
    ErrorCountingReporter reporter(
        std::unique_ptr<benchmark::BenchmarkReporter>(benchmark::CreateDefaultDisplayReporter()));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors() > 0 ? 1 : 0;
}
