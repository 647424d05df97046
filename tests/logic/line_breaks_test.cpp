/*
 * Runs FoldLineBreaks over every row of the shared line-break table, checks that HasLineBreak
 * agrees with whether folding changed the text, then checks a cursor past the end and an empty
 * input.
 */
#include "line_break_cases.h"
#include "line_breaks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tintbox {

namespace cases {
// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const LineBreakCase& row, std::ostream* out) {
    *out << row.name;
}
} // namespace cases

namespace {

using cases::LineBreakCase;

class FoldLineBreaksTest : public testing::TestWithParam<LineBreakCase> {};

TEST_P(FoldLineBreaksTest, FoldsEachBreakIntoOneSpaceAndKeepsTheCursorInPlace) {
    const LineBreakCase& c = GetParam();
    EXPECT_EQ(FoldLineBreaks(c.text, c.cursor),
              (FoldedLine{std::u16string(c.folded), c.foldedCursor}));
    // Folding only replaces breaks, so a row's text differs from its folded text exactly when it
    // held a break.
    EXPECT_EQ(HasLineBreak(c.text), c.text != c.folded);
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldLineBreaksTest, testing::ValuesIn(cases::kLineBreakCases),
                         [](const testing::TestParamInfo<LineBreakCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(FoldLineBreaks, CursorPastTheEndStaysAtTheEnd) {
    // A cursor of 99 on three code units is clamped to the folded length of 2.
    EXPECT_EQ(FoldLineBreaks(u"a\r\n", 99), (FoldedLine{u"a ", 2}));
    EXPECT_EQ(FoldLineBreaks(u"", 0), (FoldedLine{u"", 0}));
}

} // namespace
} // namespace tintbox
