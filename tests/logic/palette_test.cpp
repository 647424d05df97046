/*
 * Tests the palette reader and the judging of colour pairs. ReadPalette turns stylesheet-like text
 * into named colours, a list of skipped lines with reasons, and flags for its caps on colours,
 * lines and listed skips. LevelOf, JudgeCell, CellWords and CellLine grade a background and text
 * pair and put the result into words. FilterShows decides which levels a filter displays.
 */
#include "palette.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tintbox {
namespace {

using Named = std::pair<std::string, ColourValue>;

std::vector<Named> NamesAndColours(const Palette& palette) {
    std::vector<Named> found;
    for (const PaletteColour& colour : palette.colours)
        found.emplace_back(colour.name, colour.colour);
    return found;
}

// ColourValue is 0xBBGGRR.
struct ReadCase {
    const char* text;
    std::vector<Named> colours;
};

TEST(ReadPalette, NamesEachColourAsItsSourceDoes) {
    // Custom properties and $ or @ variables keep their names, while a bare colour or a color or
    // background-color value is named by its six-digit uppercase hex; #3A7BD5 is stored as
    // 0xD57B3A. Full-width characters read as ASCII, comments inside rgb() are ignored, and a
    // half-transparent black comes out as 0x808080.
    const ReadCase cases[] = {
        {":root {\n  --ink: #1a1a1a;\n  --paper: #fff;\n}\n",
         {{"--ink", 0x1A1A1A}, {"--paper", 0xFFFFFF}}},
        {"{ --a: red; --b: rgb(0 0 255) }", {{"--a", 0x0000FF}, {"--b", 0xFF0000}}},
        {"$brand: #3A7BD5 !default; // the brand's blue\n$muted: hsl(0 0% 50%);",
         {{"$brand", 0xD57B3A}, {"$muted", 0x808080}}},
        {"@link: #0000ee;", {{"@link", 0xEE0000}}},
        {"#123456\nnavy\n0x00FF00",
         {{"#123456", 0x563412}, {"#000080", 0x800000}, {"#00FF00", 0x00FF00}}},
        {"color: #000; background-color: #fafafa;", {{"#000000", 0x000000}, {"#FAFAFA", 0xFAFAFA}}},
        {"#fff #000", {{"#FFFFFF", 0xFFFFFF}, {"#000000", 0x000000}}},
        {"－－ｉｎｋ：　＃０００", {{"--ink", 0x000000}}},
        {"--veil: rgb(0 0 0 / 50%);", {{"--veil", 0x808080}}},
        {"--a: /* R */ rgb(255, /* G */ 0, 0);", {{"--a", 0x0000FF}}},
        {"--url: url(http://x/y.png); --b: #111", {{"--b", 0x111111}}},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(NamesAndColours(ReadPalette(c.text)), c.colours) << c.text;
}

TEST(ReadPalette, ListsWhatHoldsNoColourByItsLineAndTheReadersWords) {
    // Only three lines count as skipped: the comment, braces and blank line pass silently, --gap
    // holds no colour, --shade holds two, and margin is not a colour property.
    const Palette palette = ReadPalette(".card {\n"
                                        "  /* the brand's colours,\n"
                                        "     two of them */\n"
                                        "  --ink: #1a1a1a;\n"
                                        "  --gap: 4px;\n"
                                        "  --shade: #fff #000;\n"
                                        "}\n"
                                        "\n"
                                        "margin: 0\n");
    ASSERT_EQ(palette.colours.size(), 1u);
    ASSERT_EQ(palette.skipped.size(), 3u);
    EXPECT_EQ(palette.skipped[0].line, 5u);
    EXPECT_EQ(palette.skipped[0].snippet, "4px");
    EXPECT_FALSE(palette.skipped[0].why.empty());
    EXPECT_EQ(palette.skipped[1].line, 6u);
    EXPECT_EQ(palette.skipped[1].why, "「--shade」には色が複数あります");
    EXPECT_EQ(palette.skipped[2].line, 9u);
    EXPECT_EQ(palette.skipped[2].why, "「margin」は文字色でも背景色でもありません");
}

TEST(ReadPalette, StopsAtTheMostColoursAndSaysSo) {
    std::string text;
    // Each line is # plus six digits, so every line reads as a colour, and exactly the limit fits
    // without the flag.
    for (std::size_t i = 0; i < kMostPaletteColours; ++i)
        text.append("#").append(std::to_string(100000 + i)).append("\n");
    EXPECT_FALSE(ReadPalette(text).stoppedAtMost);
    // The extra colour leaves the count at the limit and sets the flag.
    const Palette full = ReadPalette(text + "#abcdef\n");
    EXPECT_EQ(full.colours.size(), kMostPaletteColours);
    EXPECT_TRUE(full.stoppedAtMost);
}

TEST(ReadPalette, StopsAtTheMostLinesAndSaysSo) {
    // kMostPaletteLines - 1 newlines put #000 on the last line that is read; one more newline
    // moves it past the limit, so it is lost and stoppedAtLines is set.
    const std::string lines(kMostPaletteLines - 1, '\n');
    EXPECT_EQ(ReadPalette(lines + "#000").colours.size(), 1u);
    const Palette cut = ReadPalette(lines + "\n#000");
    EXPECT_TRUE(cut.colours.empty());
    EXPECT_TRUE(cut.stoppedAtLines);
}

TEST(ReadPalette, CountsTheSkipsItDoesNotList) {
    std::string text;
    for (std::size_t i = 0; i < kMostListedSkips + 7; ++i)
        text += "no colour\n";
    // Skips beyond kMostListedSkips are only counted, and reading goes on past them to find #000.
    const Palette palette = ReadPalette(text + "#000");
    EXPECT_EQ(palette.skipped.size(), kMostListedSkips);
    EXPECT_EQ(palette.unlistedSkips, 7u);
    EXPECT_EQ(palette.colours.size(), 1u);
}

TEST(PaletteLevel, IsReachedOnlyByTheExactRatio) {
    // Each level is reached only at or above 7, 4.5 or 3, with no rounding, so 6.9999 stays AA.
    const std::pair<double, PaletteLevel> cases[] = {
        {21, PaletteLevel::Aaa},       {7, PaletteLevel::Aaa},          {6.9999, PaletteLevel::Aa},
        {4.5, PaletteLevel::Aa},       {4.4999, PaletteLevel::LargeAa}, {3, PaletteLevel::LargeAa},
        {2.9999, PaletteLevel::Fails}, {1, PaletteLevel::Fails},
    };
    for (const auto& [ratio, level] : cases)
        EXPECT_EQ(LevelOf(ratio), level) << ratio;
}

TEST(PaletteCell, SaysTheRatioCutAndTheLevelInWords) {
    struct Case {
        ColourPair pair;
        const char* words;
    };
    // The pair is background first, then text; the words join RatioText's cut ratio and the level
    // with an ideographic space, and 4.47 earns only the large-text level.
    const Case cases[] = {
        {{0xFFFFFF, 0x000000}, "21.00:1　AAA"},
        // #767676 on white is 4.54:1; #777777 is 4.47:1, large text only.
        {{0xFFFFFF, 0x767676}, "4.54:1　AA"},
        {{0xFFFFFF, 0x777777}, "4.47:1　大きな文字 AA"},
        {{0xFFFFFF, 0xCCCCCC}, "1.60:1　不合格"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellWords(JudgeCell(c.pair, {})), c.words) << c.words;
    EXPECT_EQ(CellLine("--ink", "--paper", JudgeCell({0xFFFFFF, 0x000000}, {})),
              "文字 --ink、背景 --paper: コントラスト比 21.00:1　AAA");
}

TEST(PaletteCell, InAViewJudgesThePairAsSeenAndSaysWhatItLoses) {
    // Red on black passes AA (5.25:1); to a protanope the red darkens.
    const ColourPair redOnBlack{0x000000, 0x0000FF};
    const PaletteCell usual = JudgeCell(redOnBlack, {});
    EXPECT_EQ(usual.level, PaletteLevel::Aa);
    // The pair is judged as the view shows it: shown holds the changed colours, level comes from
    // them, and failsInView marks a level lost compared with the usual judgement.
    const PaletteCell seen = JudgeCell(redOnBlack, {Vision::Protanopia});
    EXPECT_TRUE(seen.failsInView);
    EXPECT_LT(seen.level, PaletteLevel::Aa);
    EXPECT_NE(seen.shown, redOnBlack);
    EXPECT_TRUE(CellWords(seen).ends_with(kFailsInViewWords));
    // The view's name goes after the pair, before the colon.
    EXPECT_EQ(CellLine("a", "b", seen, "1型（P型）2色覚").find("文字 a、背景 b、1型（P型）2色覚: "),
              0u);
    // A view of a grey pair changes nothing and loses nothing.
    const PaletteCell grey = JudgeCell({0xFFFFFF, 0x000000}, {Vision::Achromatopsia});
    EXPECT_FALSE(grey.failsInView);
    EXPECT_EQ(grey.level, PaletteLevel::Aaa);
}

TEST(PaletteFilter, ShowsTheLevelsItNames) {
    const PaletteLevel levels[] = {PaletteLevel::Fails, PaletteLevel::LargeAa, PaletteLevel::Aa,
                                   PaletteLevel::Aaa};
    // AaOrBetter shows Aa and Aaa, AaaOnly shows only Aaa, and FailingOnly shows only Fails;
    // LargeAa appears only under All.
    const std::pair<PaletteFilter, std::vector<bool>> cases[] = {
        {PaletteFilter::All, {true, true, true, true}},
        {PaletteFilter::AaOrBetter, {false, false, true, true}},
        {PaletteFilter::AaaOnly, {false, false, false, true}},
        {PaletteFilter::FailingOnly, {true, false, false, false}},
    };
    for (const auto& [filter, shown] : cases)
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(FilterShows(filter, levels[i]), shown[i]) << i;
}

} // namespace
} // namespace tintbox
