/*
 * Turns a pair's contrast ratio into the verdict panel's words and chooses colours for the panel's
 * text and focus frame. FrameColourChooser keeps running minimums across calls to Cover, and
 * Chosen reads those minimums, so every covered colour must be fed in before Chosen is asked.
 */
#include "verdicts.h"

#include "contrast.h"

#include <algorithm>

namespace tintbox {

std::string_view VerdictWord(double ratio, double minimum) {
    // A ratio exactly equal to the minimum passes.
    return ratio >= minimum ? "合格" : "不合格";
}

std::string CriterionLine(const Criterion& criterion, const ColourPair& pair) {
    const double ratio = ContrastRatio(pair.text, pair.background);
    std::string line(criterion.what);
    line.append(" ").append(criterion.level).append(" ").append(criterion.ratio);
    line.append(" 以上: ").append(VerdictWord(ratio, criterion.minimum));
    return line;
}

std::string VerdictWords(const ColourPair& pair, std::string_view separator) {
    const double ratio = ContrastRatio(pair.text, pair.background);
    std::string words = "AA ";
    words.append(VerdictWord(ratio, kAaRatio)).append(separator).append("AAA ");
    return words.append(VerdictWord(ratio, kAaaRatio));
}

namespace {

constexpr ColourValue kBlack = 0x000000, kWhite = 0xFFFFFF;

} // namespace

ColourPair ReadableColours(ColourValue window, ColourValue windowText, double minimum) {
    if (ContrastRatio(window, windowText) >= minimum)
        return {window, windowText};
    // For a light window such as #F0F0F0, the ratio against white is the smaller one, so the panel
    // gets black text on a white background.
    return ContrastRatio(window, kWhite) <= ContrastRatio(window, kBlack)
               ? ColourPair{kWhite, kBlack}
               : ColourPair{kBlack, kWhite};
}

void FrameColourChooser::Cover(ColourValue colour) {
    // Only a change of colour recomputes the two ratios. The minimums are still updated on every
    // call.
    if (colour != last_) {
        last_ = colour;
        lastOnBlack_ = ContrastRatio(colour, kBlack);
        lastOnWhite_ = ContrastRatio(colour, kWhite);
    }
    leastOnBlack_ = std::min(leastOnBlack_, lastOnBlack_);
    leastOnWhite_ = std::min(leastOnWhite_, lastOnWhite_);
}

ColourValue FrameColourChooser::Chosen() const {
    // Ties go to black. With no colour covered, both minimums are 21, so the result is black.
    return leastOnBlack_ >= leastOnWhite_ ? kBlack : kWhite;
}

} // namespace tintbox
