#include "colour_text.h"
#include "css_colour.h"
#include "pair_commands.h"
#include "web_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace tintbox {
namespace {

constexpr ColourValue Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
constexpr ColourValue kWhite = 0xFFFFFF;

// A text a user pastes, and the one colour it sets as a background (over
// white, the page), with the words a note must hold where a rule changed it.
struct FormCase {
    const char* text;
    ColourValue shown;
    const char* note = "";
};

// A case's text in a test's name: ASCII, the rest as escapes, so that a
// malformed sequence of a case stays out of the listing.
void PrintText(const char* text, std::ostream* out) {
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte >= 0x7F) {
            constexpr char kDigits[] = "0123456789ABCDEF";
            *out << "\\x" << kDigits[byte >> 4] << kDigits[byte & 0xF];
        } else {
            *out << *c;
        }
    }
}

void PrintTo(const FormCase& row, std::ostream* out) {
    PrintText(row.text, out);
}

class EveryForm : public testing::TestWithParam<FormCase> {};

TEST_P(EveryForm, SetsTheColourABrowserWouldShow) {
    const PastePlan plan = PlanPaste(ColourCommand::PasteBackground, {kWhite, 0}, GetParam().text);
    ASSERT_TRUE(plan.pair) << plan.words;
    EXPECT_EQ(WebColour(plan.pair->background), WebColour(GetParam().shown));
    EXPECT_EQ(plan.pair->text, 0);
    const std::string note = GetParam().note;
    if (note.empty())
        EXPECT_EQ(plan.words, WebColour(GetParam().shown));
    else
        EXPECT_NE(plan.words.find(note), std::string::npos) << plan.words;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryForm,
    testing::Values(
        // Hex of every length; one digit stands for two.
        FormCase{"#369", Rgb(0x33, 0x66, 0x99)}, FormCase{"#12AbEf", Rgb(0x12, 0xAB, 0xEF)},
        FormCase{"#FF000080", Rgb(255, 127, 127), "不透明度 50.2% のため白に重ねた色"},
        FormCase{"#f008", Rgb(255, 119, 119), "不透明度 53.3%"},
        // rgb() and rgba(), both syntaxes, numbers, percentages, alpha; out of range clamps.
        FormCase{"rgb(255 0 0)", Rgb(255, 0, 0)}, FormCase{"RGB(255,0,128)", Rgb(255, 0, 128)},
        FormCase{"rgb(255 0 0 / 50%)", Rgb(255, 128, 128), "不透明度 50% のため白に重ねた色"},
        FormCase{"rgba(10%,20%,30%,0.5)", Rgb(140, 153, 166), "不透明度 50%"},
        FormCase{"rgb(300 -5 0)", Rgb(255, 0, 0)}, FormCase{"rgb(none 255 none)", Rgb(0, 255, 0)},
        // hsl(), hwb(), with hue in every unit.
        FormCase{"hsl(210 40% 50%)", Rgb(0x4D, 0x80, 0xB3)},
        FormCase{"hsl(120deg 100% 25%)", Rgb(0, 128, 0)},
        FormCase{"hsla(120, 100%, 50%, .25)", Rgb(191, 255, 191), "不透明度 25%"},
        FormCase{"hsl(0.5turn 100% 50%)", Rgb(0, 255, 255)},
        FormCase{"hsl(200grad 100% 50%)", Rgb(0, 255, 255)},
        FormCase{"hsl(3.14159265rad 100% 50%)", Rgb(0, 255, 255)},
        FormCase{"hsl(-120 100% 50%)", Rgb(0, 0, 255)},
        FormCase{"hwb(120 0% 49.8%)", Rgb(0, 128, 0)},
        FormCase{"hwb(0 60% 60%)", Rgb(128, 128, 128)},
        // lab(), lch(), oklab(), oklch() of sRGB's primaries and greys, as
        // CSS Color 4 converts them.
        FormCase{"lab(54.29 80.80 69.89)", Rgb(255, 0, 0)},
        FormCase{"lab(29.57% 68.29 -112.03)", Rgb(0, 0, 255)},
        FormCase{"lab(50% 0 0)", Rgb(0x77, 0x77, 0x77)}, FormCase{"lab(100 0 0)", kWhite},
        FormCase{"lch(54.29% 106.84 40.85)", Rgb(255, 0, 0)},
        FormCase{"oklab(0.628 0.2249 0.1258)", Rgb(255, 0, 0)},
        FormCase{"oklch(0.51975 0.17686 142.495)", Rgb(0, 128, 0)},
        FormCase{"oklch(50% none none)", Rgb(0x63, 0x63, 0x63)},
        // color() in each space it reads.
        FormCase{"color(srgb 1 0.5 0)", Rgb(255, 128, 0)},
        FormCase{"color(srgb-linear 0.5 0.5 0.5)", Rgb(188, 188, 188)},
        FormCase{"color(display-p3 0.4 0.4 0.4)", Rgb(102, 102, 102)},
        FormCase{"color(xyz-d65 0.95046 1 1.08906)", kWhite},
        FormCase{"color(xyz-d50 0.96422 1 0.82521)", kWhite},
        // CSS Color 4's wide-gamut spaces, by the worked examples of its test
        // suite: green (#008000) and #009900 converted into each.
        FormCase{"color(a98-rgb 0.281363 0.498012 0.116746)", Rgb(0, 128, 0)},
        FormCase{"color(prophoto-rgb 0.230479 0.395789 0.129968)", Rgb(0, 128, 0)},
        FormCase{"color(prophoto-rgb 28.610% 49.131% 16.133%)", Rgb(0, 153, 0)},
        FormCase{"color(rec2020 0.235202 0.431704 0.085432)", Rgb(0, 128, 0)},
        FormCase{"color(rec2020 0.299218 0.533327 0.120785)", Rgb(0, 153, 0)},
        FormCase{"color(a98-rgb 1 1 1)", kWhite}, FormCase{"color(rec2020 0 0 0)", Rgb(0, 0, 0)},
        // Near black, where rec2020 and prophoto-rgb run straight, not by a
        // power: 0.02 / 4.5 and 0.01 / 16 of light, then sRGB's curve.
        FormCase{"color(rec2020 0.02 0.02 0.02)", Rgb(14, 14, 14)},
        FormCase{"color(prophoto-rgb 0.01 0.01 0.01)", Rgb(2, 2, 2)},
        // Outside sRGB: mapped, and said so.
        FormCase{"color(display-p3 1 0 0)", Rgb(255, 11, 12), "sRGB の範囲外"},
        // Comments, anywhere a space may stand, or none.
        FormCase{"rgb(/* R */ 0, /* G */ 51, /* B */ 255)", Rgb(0, 51, 255)},
        FormCase{"/**/transparent", kWhite, "不透明度 0% のため白に重ねた色"},
        FormCase{"color: /* brand */ #123/**/;", Rgb(0x11, 0x22, 0x33)},
        // Names and transparent.
        FormCase{"rebeccapurple", Rgb(0x66, 0x33, 0x99)},
        FormCase{"NavajoWhite", Rgb(255, 222, 173)},
        FormCase{"transparent", kWhite, "不透明度 0% のため白に重ねた色"},
        // What people paste around a colour.
        FormCase{"  \"#abc\";  ", Rgb(0xAA, 0xBB, 0xCC)},
        FormCase{"「#abc」", Rgb(0xAA, 0xBB, 0xCC)}, FormCase{"background: #fff", kWhite},
        FormCase{"background-color: rgb(1 2 3) !important;", Rgb(1, 2, 3)},
        FormCase{".x { background: url(a.png) no-repeat #fafafa }", Rgb(250, 250, 250)},
        FormCase{"0x336699", Rgb(0x33, 0x66, 0x99)}, FormCase{"ffFEff", Rgb(255, 254, 255)},
        FormCase{"255, 128, 0", Rgb(255, 128, 0)}, FormCase{"12 34 56", Rgb(12, 34, 56)},
        // Full-width, as an input method types it.
        FormCase{"＃ＦＦ００００", Rgb(255, 0, 0)},
        FormCase{"ｒｇｂ（２５５，　０，　０）", Rgb(255, 0, 0)},
        FormCase{"１２８，１２８，１２８", Rgb(128, 128, 128)}));

// Wide-gamut primaries as CSS Color 4's test suite states them in Lab: both
// forms are the same colour outside sRGB and map to the same one inside.
TEST(EveryForm, WideGamutPrimariesMapAsTheirLabDoes) {
    const std::pair<const char*, const char*> sameColours[] = {
        {"color(rec2020 0 1 0)", "lab(85.7729% -160.7259 109.2319)"},
        {"color(a98-rgb 0 1 0)", "lab(83.2141% -129.1072 87.1718)"},
    };
    for (const auto& [space, lab] : sameColours) {
        SCOPED_TRACE(space);
        const PastePlan fromSpace = PlanPaste(ColourCommand::PasteBackground, {kWhite, 0}, space);
        const PastePlan fromLab = PlanPaste(ColourCommand::PasteBackground, {kWhite, 0}, lab);
        ASSERT_TRUE(fromSpace.pair && fromLab.pair);
        EXPECT_EQ(WebColour(fromSpace.pair->background), WebColour(fromLab.pair->background));
        EXPECT_NE(fromSpace.words.find("sRGB の範囲外"), std::string::npos) << fromSpace.words;
    }
}

// A text that sets no colour, and the reason a paste item gives.
struct RefusalCase {
    const char* text;
    const char* why;
};

void PrintTo(const RefusalCase& row, std::ostream* out) {
    PrintText(row.text, out);
}

class EveryRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(EveryRefusal, SaysWhy) {
    const PastePlan plan = PlanPaste(ColourCommand::PasteText, {kWhite, 0}, GetParam().text);
    EXPECT_FALSE(plan.pair);
    EXPECT_EQ(plan.words, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryRefusal,
    testing::Values(
        RefusalCase{"", "クリップボードに色がありません"},
        RefusalCase{" \r\n", "クリップボードに色がありません"},
        RefusalCase{"#fff #000", "色が2つあります: 背景か文字かを選べません"},
        RefusalCase{"red, blue", "色が2つあります: 背景か文字かを選べません"},
        RefusalCase{"hsl()", "「hsl(」の後に数がありません"},
        RefusalCase{"hsl(", "「hsl(」を閉じる「)」がありません"},
        RefusalCase{"rgb(1 2)", "「rgb(」には数が3つ要ります"},
        RefusalCase{"rgb(1, 2 3)", "「rgb(」の数はカンマで1つずつ区切ります"},
        RefusalCase{"rgb(1,2,3,)", "「rgb(」の最後のカンマの後に数がありません"},
        RefusalCase{"rgb(10%, 20, 30)", "「rgb(」の中の数に「%」が要ります"},
        RefusalCase{"rgb(none, 0, 0)", "「none」はカンマで区切る「rgb(」には使えません"},
        RefusalCase{"rgb(255 0 0 /)", "「rgb(」の「/」の後には不透明度を1つ書きます"},
        RefusalCase{"rgb(1e999 0 0)", "「rgb(」の中の「1e999」は大きすぎます"},
        RefusalCase{"lab(50 1e300 0)", "数が大きすぎて色になりません"},
        RefusalCase{"rgb(0 0 0) x", "「rgb(…)」の後に「 x」があります"},
        RefusalCase{"rgb(calc(1) 0 0)", "「rgb(」の中で「calc(」は使えません"},
        RefusalCase{"hsl(10% 50% 50%)", "「hsl(」の中の数に「%」は使えません"},
        RefusalCase{"hwb(0, 0%, 0%)", "「hwb(」の数はカンマではなく空白で区切ります"},
        RefusalCase{"color(rec2100 1 0 0)", "「color(rec2100」の色空間は読めません"},
        RefusalCase{"/* #fff", "色がありません"},
        RefusalCase{"color(1 0 0)", "「color(」の後に色空間の名前がありません"},
        RefusalCase{"foo(1 2 3)", "「foo(」は色の関数ではありません"},
        RefusalCase{"redd", "「redd」という色の名前はありません"},
        RefusalCase{"#12345", "「#12345」は16進の色ではありません（3、4、6、8 桁）"},
        RefusalCase{"border-color: red", "「border-color」は文字色でも背景色でもありません"},
        RefusalCase{"☺", "「☺」は色として読めません"},
        RefusalCase{"\xFF\xFE", "「\xFF\xFE」は色として読めません"}));

TEST(EveryRefusal, ALongTextIsNotRead) {
    const std::string junk(10 * 1024 * 1024, '(');
    EXPECT_EQ(PlanPaste(ColourCommand::PasteText, {kWhite, 0}, junk).words,
              "長すぎて色として読めません");
    // Nested and unbalanced brackets within the limit.
    const std::string nested = std::string(8000, '(') + "#fff" + std::string(8000, ')');
    EXPECT_FALSE(PlanPaste(ColourCommand::PasteText, {kWhite, 0}, nested).pair);
    EXPECT_FALSE(PlanPaste(ColourCommand::PasteText, {kWhite, 0}, std::string(9000, ')')).pair);
}

TEST(PastePair, BothColoursInOneStepTheTextOverTheNewBackground) {
    const ColourPair pair{Rgb(1, 2, 3), Rgb(4, 5, 6)};
    EXPECT_EQ(
        PlanPaste(ColourCommand::PastePair, pair, "color: #000000; background-color: #FFFEFF;")
            .pair,
        (ColourPair{Rgb(255, 254, 255), 0}));
    EXPECT_EQ(PlanPaste(ColourCommand::PastePair, pair,
                        ".note {\n  background: #000;\n  color: rgb(255 255 255 / 50%);\n}")
                  .pair,
              (ColourPair{0, Rgb(128, 128, 128)}));
    // Roles decide for a single paste too.
    EXPECT_EQ(PlanPaste(ColourCommand::PasteText, pair, "color: red; background: blue").pair,
              (ColourPair{pair.background, Rgb(255, 0, 0)}));
    EXPECT_EQ(PlanPaste(ColourCommand::PasteBackground, pair, "color: red").pair,
              (ColourPair{Rgb(255, 0, 0), pair.text}));
    // A translucent text colour shows over the background the text lies on.
    EXPECT_EQ(PlanPaste(ColourCommand::PasteText, {0, kWhite}, "#FFFFFF80").pair,
              (ColourPair{0, Rgb(128, 128, 128)}));
    EXPECT_EQ(PlanPaste(ColourCommand::PasteText, {0, kWhite}, "#FFFFFF80").words,
              "#808080（不透明度 50.2% のため背景色に重ねた色）");
    for (const char* one : {"#fff", "color: red", "#fff #000"})
        EXPECT_EQ(PlanPaste(ColourCommand::PastePair, pair, one).words,
                  "文字色（color）と背景色（background-color）の組がありません");
}

// Each copy of a colour pastes back to the pair it was copied from.
TEST(PastePair, EveryCopyRoundTrips) {
    const ColourCommand copies[][2] = {
        {ColourCommand::CopyBackground, ColourCommand::PasteBackground},
        {ColourCommand::CopyText, ColourCommand::PasteText},
        {ColourCommand::CopyCss, ColourCommand::PastePair},
    };
    for (const ColourPair pair : {ColourPair{kWhite, 0}, ColourPair{Rgb(1, 2, 3), Rgb(254, 128, 0)},
                                  ColourPair{Rgb(0x76, 0x76, 0x76), Rgb(0x76, 0x76, 0x76)}}) {
        for (const auto& [copy, paste] : copies) {
            ColourCommands commands;
            const std::string copied = *commands.Run(copy, pair, "").copy;
            // From another pair, so that the paste must change it.
            const ColourPair other{pair.text ^ 0x010101, pair.background ^ 0x010101};
            const ColourPair pasted =
                paste == ColourCommand::PasteBackground ? ColourPair{pair.background, other.text}
                : paste == ColourCommand::PasteText     ? ColourPair{other.background, pair.text}
                                                        : pair;
            EXPECT_EQ(commands.Run(paste, other, copied).pair, pasted) << copied;
        }
    }
}

// CSS Color 4's gamut mapping keeps lightness and hue and gives up chroma.
TEST(GamutMap, KeepsLightnessAndHueWithinTheGamut) {
    for (const Triple& outside : {SrgbFromDisplayP3({1, 0, 0}), SrgbFromDisplayP3({0, 1, 0}),
                                  SrgbFromOklch({0.7, 0.4, 150}), SrgbFromOklch({0.3, 0.3, 270}),
                                  SrgbFromLab({60, -120, 90})}) {
        ASSERT_FALSE(InSrgbGamut(outside));
        const Triple mapped = GamutMap(outside);
        EXPECT_TRUE(InSrgbGamut(mapped));
        const Triple before = OklchFromOklab(OklabFromSrgb(outside));
        const Triple after = OklchFromOklab(OklabFromSrgb(mapped));
        EXPECT_NEAR(after[0], before[0], 0.02);
        // The last clip may turn the hue a little.
        EXPECT_NEAR(std::remainder(after[2] - before[2], 360.0), 0, 5.0);
        EXPECT_LT(after[1], before[1]);
    }
    // Inside, nothing moves; past white or black, white or black.
    const Triple inside{0.2, 0.4, 0.6};
    EXPECT_EQ(GamutMap(inside), inside);
    EXPECT_EQ(GamutMap(SrgbFromOklch({1.2, 0.2, 30})), (Triple{1, 1, 1}));
}

TEST(CompatibilityToAscii, ReadsNfkcFormsOfAscii) {
    EXPECT_EQ(CompatibilityToAscii("＃ＦＦＦ（）、，；：　"), "#FFF()、,;: ");
    EXPECT_EQ(CompatibilityToAscii("ｒｇｂ﹙１﹐２﹐３﹚"), "rgb(1,2,3)");
    // Ligatures and mathematical letters are letters; other text stays.
    EXPECT_EQ(CompatibilityToAscii("ﬀ𝐫𝐞𝐝 背景"), "ffred 背景");
    EXPECT_EQ(CompatibilityToAscii("\xFF#fff\xE3\x80"), "\xFF#fff\xE3\x80");
}

TEST(ColourHistory, UndoAndRedoBringBackEachPairExactly) {
    ColourCommands commands;
    EXPECT_FALSE(commands.CanRun(ColourCommand::UndoColours, {kWhite, 0}, ""));
    EXPECT_FALSE(commands.CanRun(ColourCommand::RedoColours, {kWhite, 0}, ""));
    const ColourPair start{kWhite, Rgb(0x77, 0x77, 0x77)};
    const ColourPair swapped = *commands.Run(ColourCommand::Swap, start, "").pair;
    const ColourPair pasted = *commands.Run(ColourCommand::PasteText, swapped, "#123456").pair;
    // The user steps a bar; then adjusts.
    const ColourPair stepped{pasted.background, Rgb(0x12, 0x34, 0x57)};
    const ColourPair adjusted = *commands.Run(ColourCommand::FixTextAa, stepped, "").pair;
    EXPECT_EQ(commands.Detail(ColourCommand::UndoColours, adjusted, ""),
              "背景 #777777、文字 #123457");

    EXPECT_EQ(commands.Run(ColourCommand::UndoColours, adjusted, "").pair, stepped);
    // Undo restores the pair before the paste, whatever the bars did since.
    EXPECT_EQ(commands.Run(ColourCommand::UndoColours, {Rgb(9, 9, 9), 0}, "").pair, swapped);
    EXPECT_EQ(commands.Run(ColourCommand::UndoColours, swapped, "").pair, start);
    EXPECT_FALSE(commands.CanRun(ColourCommand::UndoColours, start, ""));
    EXPECT_EQ(commands.Run(ColourCommand::RedoColours, start, "").pair, swapped);
    EXPECT_EQ(commands.Run(ColourCommand::RedoColours, swapped, "").pair, pasted);
    // A new command leaves nothing to redo; one that changes nothing is no step.
    commands.Run(ColourCommand::Swap, pasted, "");
    EXPECT_FALSE(commands.CanRun(ColourCommand::RedoColours, pasted, ""));
    const ColourPair grey{Rgb(9, 9, 9), Rgb(9, 9, 9)};
    commands.Run(ColourCommand::Swap, grey, "");
    EXPECT_EQ(commands.Run(ColourCommand::UndoColours, grey, "").pair, pasted);
    // Copies are no steps either.
    commands.Run(ColourCommand::CopyCss, pasted, "");
    EXPECT_EQ(commands.Run(ColourCommand::UndoColours, pasted, "").pair, swapped);
}

} // namespace
} // namespace tintbox
