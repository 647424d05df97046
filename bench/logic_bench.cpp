// The mixer logic on its own: one handler call over a view that does
// nothing, the text forms of a channel value, and reading the colours of a
// clipboard's text, the worst texts included (the target: under 1 ms).

#include "colour_text.h"
#include "mixer.h"
#include "nearest_passing.h"

#include <benchmark/benchmark.h>

#include <string>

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

// What a menu reads when it opens: the clipboard's text, as one of these.
void ReadClipboard(benchmark::State& state, const std::string& text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tintbox::ReadColoursInText(text));
}

std::string Repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() + piece.size() <= bytes)
        text += piece;
    return text;
}

// The longest text still read, each a worst case of its kind.
const std::size_t kLimit = tintbox::kLongestColourText;
BENCHMARK_CAPTURE(ReadClipboard, css_pair,
                  std::string("color: #000000; background-color: #FFFFFF;"));
BENCHMARK_CAPTURE(ReadClipboard, oklch_out_of_gamut, std::string("oklch(70% 0.4 150 / 50%)"));
BENCHMARK_CAPTURE(ReadClipboard, junk_10_MB, Repeated("x(;\"#", 10 << 20));
BENCHMARK_CAPTURE(ReadClipboard, one_line_1_MB, Repeated("rgb(1 2 3) ", 1 << 20));
BENCHMARK_CAPTURE(ReadClipboard, nested_brackets_at_limit,
                  std::string(kLimit / 2, '(') + std::string(kLimit / 2, ')'));
BENCHMARK_CAPTURE(ReadClipboard, unbalanced_brackets_at_limit, std::string(kLimit, '('));
BENCHMARK_CAPTURE(ReadClipboard, declarations_at_limit, Repeated("color:red;", kLimit));
BENCHMARK_CAPTURE(ReadClipboard, colours_at_limit, Repeated("#fff ", kLimit));
BENCHMARK_CAPTURE(ReadClipboard, full_width_at_limit, Repeated("＃ＦＦＦ　", kLimit));

// The least visible fix, over pairs that make its search work hardest.
void NearestPassing(benchmark::State& state, tintbox::ColourValue current,
                    tintbox::ColourValue other, double target) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tintbox::NearestPassing(current, other, target));
}
BENCHMARK_CAPTURE(NearestPassing, mid_grey_on_white_AA, 0x777777, 0xFFFFFF, 4.5);
BENCHMARK_CAPTURE(NearestPassing, blue_on_grey_AA, 0xFF6633, 0x808080, 4.5);
BENCHMARK_CAPTURE(NearestPassing, red_on_black_AAA, 0x0000FF, 0x000000, 7.0);
BENCHMARK_CAPTURE(NearestPassing, green_on_white_AAA, 0x00FF00, 0xFFFFFF, 7.0);
BENCHMARK_CAPTURE(NearestPassing, yellow_on_white_large, 0x00FFFF, 0xFFFFFF, 3.0);
BENCHMARK_CAPTURE(NearestPassing, grey_on_mid_grey_AA, 0x707070, 0x767676, 4.5);
BENCHMARK_CAPTURE(NearestPassing, orange_for_black_AAA, 0x0080FF, 0x000000, 7.0);
BENCHMARK_CAPTURE(NearestPassing, blue_on_navy_AA, 0xFF0000, 0x800000, 4.5);
BENCHMARK_CAPTURE(NearestPassing, impossible_AAA, 0x808080, 0x777777, 7.0);

} // namespace

BENCHMARK_MAIN();
