// The mixer logic on its own: one handler call over a view that does
// nothing, and the text forms of a channel value.

#include "mixer.h"

#include <benchmark/benchmark.h>

namespace {

class SilentView final : public tintbox::MixerView {
public:
    tintbox::ChannelValue Value(tintbox::ScrollBar bar) const override {
        return static_cast<tintbox::ChannelValue>(static_cast<int>(bar) * 40);
    }
    void SetSampleBackColour(tintbox::ColourValue colour) override {
        benchmark::DoNotOptimize(colour);
    }
    void SetSampleForeColour(tintbox::ColourValue colour) override {
        benchmark::DoNotOptimize(colour);
    }
    void SetCaption(tintbox::Readout, std::string_view text) override {
        benchmark::DoNotOptimize(text.data());
    }
};

void HandlerCall(benchmark::State& state) {
    SilentView view;
    for (auto _ : state)
        tintbox::HScroll2_Change(view);
}
BENCHMARK(HandlerCall);

// Runs one function of a channel value over every value in turn.
template <typename Function> void OverChannelValues(benchmark::State& state, Function function) {
    tintbox::ChannelValue value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(value));
        value = static_cast<tintbox::ChannelValue>((value + 1) & 0xFF);
    }
}

void DecimalText(benchmark::State& state) {
    OverChannelValues(state, tintbox::DecimalText);
}
BENCHMARK(DecimalText);

void HexText(benchmark::State& state) {
    OverChannelValues(state, tintbox::HexText);
}
BENCHMARK(HexText);

void ComposeColour(benchmark::State& state) {
    OverChannelValues(
        state, [](tintbox::ChannelValue red) { return tintbox::ComposeColour(red, 52, 86); });
}
BENCHMARK(ComposeColour);

} // namespace

BENCHMARK_MAIN();
