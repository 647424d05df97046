#pragma once

// Text with line breaks as it comes from other programs, and what the sample
// box keeps of it. The logic tests check the folding against these rows;
// the window tests paste each row's text into the real box.

#include <array>
#include <cstddef>
#include <string_view>

namespace tintbox::cases {

struct LineBreakCase {
    const char* name;
    std::u16string_view text;
    std::size_t cursor; // a place in text
    std::u16string_view folded;
    std::size_t foldedCursor;
};

inline constexpr std::array<LineBreakCase, 17> kLineBreakCases{{
    {"CR_LF_is_one_break", u"a\r\nb", 4, u"a b", 3},
    {"lone_CR", u"a\rb", 3, u"a b", 3},
    {"LF", u"a\nb", 3, u"a b", 3},
    {"vertical_tab", u"a\vb", 3, u"a b", 3},
    {"form_feed", u"a\fb", 3, u"a b", 3},
    {"next_line", u"a\u0085b", 3, u"a b", 3},
    {"line_separator", u"a\u2028b", 3, u"a b", 3},
    {"paragraph_separator", u"a\u2029b", 3, u"a b", 3},
    {"blank_line_keeps_both_breaks", u"a\n\nb", 4, u"a  b", 4},
    {"CR_LF_before_cursor", u"行\r\n行\r\n", 3, u"行 行 ", 2},
    {"cursor_at_a_CR_LF", u"ab\r\ncd", 2, u"ab cd", 2},
    {"cursor_inside_a_CR_LF", u"ab\r\ncd", 3, u"ab cd", 3},
    {"cursor_after_a_CR_LF", u"ab\r\ncd", 4, u"ab cd", 3},
    {"breaks_after_cursor", u"ab\r\n\r\ncd", 1, u"ab  cd", 1},
    {"trailing_break", u"行\n", 2, u"行 ", 2},
    {"tab_and_astral_characters_stay", u"a\t\U0001F600\r\n", 6, u"a\t\U0001F600 ", 5},
    {"no_break", u"かな", 1, u"かな", 1},
}};

} // namespace tintbox::cases
