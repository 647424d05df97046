/*
 * Checks the words and figures the verdicts show. It covers ContrastRatio's value as RatioText
 * writes it, a pass or fail word for each of kCriteria's minimums, the AA and AAA summary from
 * VerdictWords, and each criterion's own line. ReadableColours is checked to keep a window palette
 * whose text reaches 7:1 and otherwise to give black on white or white on black.
 * FrameColourChooser is fed every colour a focus frame covers through Cover, and Chosen is then
 * asked for black or white.
 */
#include "contrast.h"
#include "verdicts.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintbox {
namespace {

// One pair with its expected ratio text and the verdict word for each entry of kCriteria, in that
// table's order.
struct VerdictCase {
    const char* name;
    ColourPair pair;
    const char* ratio; // as the verdict line shows it: two decimals, cut off
    std::array<const char*, 5> words;
};

// Pairs on each side of the thresholds, on white: #767676 4.54:1 and
// #777777 4.478:1 around AA, #595959 7.005:1 just over AAA, #959595 2.995:1
// just under 3:1, by WCAG 2.2's formula.
const VerdictCase kCases[] = {
    {"black on white", {0xFFFFFF, 0x000000}, "21.00:1", {"合格", "合格", "合格", "合格", "合格"}},
    {"grey 767676 passes AA only",
     {0xFFFFFF, 0x767676},
     "4.54:1",
     {"合格", "不合格", "合格", "合格", "合格"}},
    {"grey 777777 just fails AA",
     {0xFFFFFF, 0x777777},
     "4.47:1",
     {"不合格", "不合格", "合格", "不合格", "合格"}},
    {"grey 595959 passes AAA",
     {0xFFFFFF, 0x595959},
     "7.00:1",
     {"合格", "合格", "合格", "合格", "合格"}},
    {"grey 959595 fails even large text",
     {0xFFFFFF, 0x959595},
     "2.99:1",
     {"不合格", "不合格", "不合格", "不合格", "不合格"}},
    {"same colour",
     {0x336699, 0x336699},
     "1.00:1",
     {"不合格", "不合格", "不合格", "不合格", "不合格"}},
};

TEST(Verdicts, EachCriterionInWords) {
    for (const VerdictCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const double ratio = ContrastRatio(c.pair.text, c.pair.background);
        // #959595 at 2.995:1 shows why the text is cut rather than rounded: rounding would print
        // 3.00:1 beside a fail at the 3:1 minimum.
        EXPECT_EQ(RatioText(ratio), c.ratio);
        // VerdictWord gets the full ratio, not its text, so #767676 at 4.54 passes the 4.5 minimum
        // and #777777 at 4.478 fails it.
        for (std::size_t i = 0; i < kCriteria.size(); ++i)
            EXPECT_EQ(VerdictWord(ratio, kCriteria[i].minimum), c.words[i]) << kCriteria[i].level;
        // The summary uses the first two criteria, the AA and AAA minimums for body text.
        EXPECT_EQ(VerdictWords(c.pair), std::string("AA ") + c.words[0] + "、AAA " + c.words[1]);
    }
}

TEST(Verdicts, CriterionLineSaysTheMinimumAndTheVerdict) {
    // kCriteria[0] is the 4.5:1 body-text AA minimum and kCriteria[4] the 3:1 non-text one, so
    // #777777 on white at 4.47:1 fails the first and passes the second.
    EXPECT_EQ(CriterionLine(kCriteria[0], {0xFFFFFF, 0x777777}),
              "通常の文字 AA 4.5:1 以上: 不合格");
    EXPECT_EQ(CriterionLine(kCriteria[4], {0xFFFFFF, 0x777777}), "文字以外 1.4.11 3:1 以上: 合格");
}

// A window colour and window-text colour as a palette gives them, and the pair the panel is
// expected to show for them.
struct PanelCase {
    const char* name;
    ColourValue window;
    ColourValue windowText;
    ColourPair expected;
};

// Pairs that already reach 7:1 are kept. The others become black on white or white on black: the
// mid grey #777777 reaches only about 4.69:1 with black text, so in this table it ends as black on
// white.
const PanelCase kPanelCases[] = {
    {"a light palette that reads keeps its colours", 0xEFEFEF, 0x000000, {0xEFEFEF, 0x000000}},
    {"a dark palette that reads keeps its colours", 0x2A2A2A, 0xFFFFFF, {0x2A2A2A, 0xFFFFFF}},
    {"grey text on light grey becomes black on white", 0xD4D0C8, 0x808080, {0xFFFFFF, 0x000000}},
    {"a dim dark palette becomes white on black", 0x303030, 0xA0A0A0, {0x000000, 0xFFFFFF}},
    {"a mid grey window", 0x777777, 0x000000, {0xFFFFFF, 0x000000}},
};

TEST(Verdicts, PanelColoursReachSevenToOne) {
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(c.name);
        const ColourPair colours = ReadableColours(c.window, c.windowText);
        EXPECT_EQ(colours, c.expected);
        // Whatever the table expects, the result must reach 7:1 on its own.
        EXPECT_GE(ContrastRatio(colours.background, colours.text), 7.0);
    }
}

// A focus frame over what a scroll bar shows: its buttons, track and thumb.
struct FrameCase {
    const char* name;
    // Every colour passed to Cover, in order; it may be empty.
    std::vector<ColourValue> covered;
    ColourValue expected;
};

TEST(Verdicts, FocusFrameStandsOutFromEveryColourItCovers) {
    const FrameCase cases[] = {
        {"a light palette's greys", {0xF0F0F0, 0xCDCDCD, 0x606060}, 0x000000},
        {"a dark palette's greys", {0x2A2A2A, 0x3C3C3C, 0xA0A0A0}, 0xFFFFFF},
        // A light track and a dark thumb: the colour each frame stands out
        // from least decides (#303030 on black 1.59:1, #C0C0C0 on white 1.78:1).
        {"a light track, a dark thumb", {0xC0C0C0, 0xC0C0C0, 0x303030, 0xC0C0C0}, 0xFFFFFF},
        {"a mid grey nearer black", {0x777777}, 0x000000},
        {"nothing covered", {}, 0x000000},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh chooser for each case, so the colours of one case cannot affect the next.
        FrameColourChooser chooser;
        for (const ColourValue colour : c.covered)
            chooser.Cover(colour);
        // With nothing covered, the chooser still answers with black.
        EXPECT_EQ(chooser.Chosen(), c.expected);
    }
}

} // namespace
} // namespace tintbox
