#pragma once

// The WCAG 2.2 verdicts that the verdict panel lists for a pair, one row a
// success criterion, and the colours the panel's own text takes so that it
// reads at 7:1 on any palette. Plain data and pure functions; the panels in
// each toolkit lay these out and say them to screen readers.

#include "colour.h"
#include "colour_pair.h"

#include <array>
#include <string>
#include <string_view>

namespace tintbox {

struct Criterion {
    std::string_view what;  // "通常の文字", "大きな文字", "文字以外"
    std::string_view level; // "AA", "AAA", or the criterion's number
    std::string_view ratio; // the minimum, as WCAG states it: "4.5:1"
    double minimum;
};

// WCAG 2.2: 1.4.3 (AA) and 1.4.6 (AAA) for normal and large text, 1.4.11
// for the parts of a control that are not text.
inline constexpr std::array<Criterion, 5> kCriteria{{
    {"通常の文字", "AA", "4.5:1", 4.5},
    {"通常の文字", "AAA", "7:1", 7.0},
    {"大きな文字", "AA", "3:1", 3.0},
    {"大きな文字", "AAA", "4.5:1", 4.5},
    {"文字以外", "1.4.11", "3:1", 3.0},
}};

// What "large" means in WCAG 2.2, and the larger sizes that it asks of
// Japanese text in its note on CJK fonts.
inline constexpr std::string_view kLargeTextNote =
    "大きな文字: 18 pt 以上、または太字 14 pt 以上（日本語は 22 pt 以上、または太字 18 pt 以上）";

// "合格" or "不合格": in words, so that no verdict rests on colour alone.
std::string_view VerdictWord(double ratio, double minimum);

// One row as a screen reader hears it: "通常の文字 AA 4.5:1 以上: 合格".
std::string CriterionLine(const Criterion& criterion, const ColourPair& pair);

// "AA 合格、AAA 不合格", with separator between the two: the verdicts alone,
// as the verdict line and the pair's description end. They change only when
// the pair crosses 4.5:1 or 7:1. The controls that take the focus carry them
// as their accessible description, and screen readers (Orca, NVDA) speak a
// change of the focused control's description: so a step that passes or
// fails anew is heard while the focus stays on the bar, and no other step is.
std::string VerdictWords(const ColourPair& pair, std::string_view separator = "、");

// The panel's own colours: the palette's window and window text where they
// reach minimum, otherwise black on white or white on black, whichever is
// nearer the palette's window colour.
ColourPair ReadableColours(ColourValue window, ColourValue windowText, double minimum = 7.0);

// The colour of a focus frame drawn over a control: black or white, whichever
// keeps the greater least contrast with every colour the frame covers (black
// when they tie). Fed one covered colour at a time, so that a caller can walk
// a control's pixels; a run of one colour is measured once.
class FrameColourChooser {
public:
    void Cover(ColourValue colour);
    ColourValue Chosen() const;

private:
    double leastOnBlack_ = 21;
    double leastOnWhite_ = 21;
    ColourValue last_ = -1; // no colour yet
    double lastOnBlack_ = 21;
    double lastOnWhite_ = 21;
};

} // namespace tintbox
