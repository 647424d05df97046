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

std::string VerdictWords(const ColourPair& pair, std::string_view separator) {
    const double ratio = ContrastRatio(pair.text, pair.background);
    std::string words = "AA ";
    words.append(VerdictWord(ratio, kAaRatio)).append(separator).append("AAA ");
    return words.append(VerdictWord(ratio, kAaaRatio));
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
