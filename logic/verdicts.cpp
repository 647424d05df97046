#include "verdicts.h"

#include "contrast.h"

namespace tintbox {

std::string_view VerdictWord(double ratio, double minimum) {
    return ratio >= minimum ? "合格" : "不合格";
}

std::string CriterionLine(const Criterion& criterion, const ColourPair& pair) {
    const double ratio = ContrastRatio(pair.text, pair.background);
    std::string line(criterion.what);
    line.append(" ").append(criterion.level).append(" ").append(criterion.ratio);
    line.append(" 以上: ").append(VerdictWord(ratio, criterion.minimum));
    return line;
}

unsigned VerdictBits(const ColourPair& pair) {
    const double ratio = ContrastRatio(pair.text, pair.background);
    return (ratio >= kAaRatio ? 1u : 0u) | (ratio >= kAaaRatio ? 2u : 0u);
}

ColourPair ReadableColours(ColourValue window, ColourValue windowText, double minimum) {
    if (ContrastRatio(window, windowText) >= minimum)
        return {window, windowText};
    constexpr ColourValue kBlack = 0x000000, kWhite = 0xFFFFFF;
    return ContrastRatio(window, kWhite) <= ContrastRatio(window, kBlack)
               ? ColourPair{kWhite, kBlack}
               : ColourPair{kBlack, kWhite};
}

} // namespace tintbox
