// A fuzz target for the colour reader: any bytes, as a clipboard may hold
// them, through every paste. Built with libFuzzer by scripts/fuzz, and in
// every build with fuzz_replay.cpp, which replays the corpus as a test.

#include "colour_text.h"
#include "pair_commands.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void CheckColour(const tintbox::CssColour& colour) {
    for (const double channel : colour.srgb)
        Check(std::isfinite(channel));
    Check(colour.alpha >= 0 && colour.alpha <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tintbox;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ColoursInText found = ReadColoursInText(text);
    Check(found.Empty() != found.why.empty());
    for (const auto* colour : {&found.text, &found.background}) {
        if (*colour)
            CheckColour(**colour);
    }
    for (const CssColour& colour : found.bare)
        CheckColour(colour);
    for (const ColourCommand paste :
         {ColourCommand::PasteBackground, ColourCommand::PasteText, ColourCommand::PastePair}) {
        const PastePlan plan = PlanPaste(paste, {0x123456, 0xFEDCBA}, text);
        Check(!plan.words.empty());
        if (plan.pair)
            Check(plan.pair->background >= 0 && plan.pair->background <= 0xFFFFFF &&
                  plan.pair->text >= 0 && plan.pair->text <= 0xFFFFFF);
    }
    return 0;
}
