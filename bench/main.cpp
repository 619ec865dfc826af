/*
 * Runs the registered benchmarks, or one first-frame measurement when its flag is the sole
 * argument, and returns the outcome as the exit code.
 */
#include "bench/FirstFrame.h"
#include "bench/Measuring.h"

int main(int argc, char** argv)
{
    if (argc == 2 && argv[1] == bench::kFirstFrameFlag)
        return bench::ShowFirstFrame();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    return bench::AllPassed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
