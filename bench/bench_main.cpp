// The benchmark program: Allegro starts headless as in the tests, so every
// figure is the real library's work without a display.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <cerrno>

int main(int argc, char **argv)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(16);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
