// Time to build the page and the style sheet for item lists of growing length.
#include <benchmark/benchmark.h>

#include <wx/arrstr.h>

#include "generator/page/page_builder.h"
#include "generator/style_sheet/style_sheet_builder.h"
#include "menu/item_line.h"

namespace {

// The default entries repeated until the list holds `count` lines; every copy starts at
// depth 0, so the nesting stays valid across copies.
wxArrayString RepeatedDefaultLines(size_t count)
{
    const wxArrayString defaults = DefaultItemLines();
    wxArrayString lines;
    lines.reserve(count);
    for (size_t i = 0; i < count; ++i)
        lines.Add(defaults[i % defaults.GetCount()]);
    return lines;
}

void BuildPage(benchmark::State& state)
{
    const wxArrayString lines = RepeatedDefaultLines(static_cast<size_t>(state.range(0)));
    const StyleSettings settings;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = BuildIndexPage(ViewItemLines(lines), settings);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BuildPage)->Arg(23)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The style sheet does not depend on the entries; it is built alongside the page as in a run.
void BuildPageAndStyleSheet(benchmark::State& state)
{
    const wxArrayString lines = RepeatedDefaultLines(static_cast<size_t>(state.range(0)));
    StyleSettings settings;
    settings.menuAlignment = MenuAlignment::Vertical;
    for (auto _ : state) {
        const std::string page = BuildIndexPage(ViewItemLines(lines), settings);
        const std::string sheet = BuildStyleSheet(settings);
        benchmark::DoNotOptimize(page.data());
        benchmark::DoNotOptimize(sheet.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BuildPageAndStyleSheet)
    ->Arg(23)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BuildStyleSheetAlone(benchmark::State& state)
{
    const StyleSettings settings;
    for (auto _ : state) {
        const std::string sheet = BuildStyleSheet(settings);
        benchmark::DoNotOptimize(sheet.data());
    }
}
BENCHMARK(BuildStyleSheetAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
