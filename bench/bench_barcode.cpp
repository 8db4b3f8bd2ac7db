/*
 * Benchmarks the barcode engine for Code 128 and Data Matrix at three scopes: encoding alone,
 * encoding plus drawing into a fixed label box, and batches of ten thousand symbols. Every call
 * encodes a fresh ID taken from a counter, so no result can be reused between calls.
 */
#include "common/common.h"
#include "report/barcode/barcode.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace kestrova::barcode;

namespace {

// A different 14-digit slide ID (ID and check digits) for every call, so nothing can be reused.
std::string nextId(long long& counter)
{
    // Each call advances the counter. Counter 0 gives 10000000000, padded to "00010000000000", and
    // counter 1 gives "00010000007919".
    return kestrova::PadLeft(std::to_string(10000000000LL + counter++ * 7919), '0', 14);
}

BarcodeOptions optionsFor(BarcodeType type)
{
    BarcodeOptions options;
    options.type = type;
    options.moduleWidth = 254;
    return options;
}

const QRectF labelBox(0, 0, 25000, 12000);

void encodeOnly(benchmark::State& state, BarcodeType type)
{
    const BarcodeOptions options = optionsFor(type);
    long long counter = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeBarcode(nextId(counter), options));
    // Items processed equal the iterations here, so the reported rate is symbols per second. The
    // batch benchmark multiplies by 10000 to report the same unit.
    state.SetItemsProcessed(state.iterations());
}

void encodeAndDraw(benchmark::State& state, BarcodeType type)
{
    const BarcodeOptions options = optionsFor(type);
    long long counter = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(drawBarcode(encodeBarcode(nextId(counter), options), options, labelBox));
    state.SetItemsProcessed(state.iterations());
}

// The label run the engine meets: 10,000 different symbols, encoded and turned into paths.
void tenThousandSymbols(benchmark::State& state, BarcodeType type)
{
    const BarcodeOptions options = optionsFor(type);
    long long counter = 0;
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(drawBarcode(encodeBarcode(nextId(counter), options), options, labelBox));
    state.SetItemsProcessed(state.iterations() * 10000);
}

} // namespace

BENCHMARK_CAPTURE(encodeOnly, Code128, BarcodeType::Code128);
BENCHMARK_CAPTURE(encodeOnly, DataMatrix, BarcodeType::DataMatrix);
BENCHMARK_CAPTURE(encodeAndDraw, Code128, BarcodeType::Code128);
BENCHMARK_CAPTURE(encodeAndDraw, DataMatrix, BarcodeType::DataMatrix);
BENCHMARK_CAPTURE(tenThousandSymbols, Code128, BarcodeType::Code128)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tenThousandSymbols, DataMatrix, BarcodeType::DataMatrix)->Unit(benchmark::kMillisecond);
