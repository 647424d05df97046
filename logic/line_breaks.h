#pragma once

// Line breaks in text that reaches the sample box. The box holds one line,
// so every way of putting text into it (typing, pasting, dropping) folds
// each break into one space, counting CR LF together as one, and nothing
// pasted is lost. This says what a break is and folds a piece of text; it
// does not know where the text came from or which control shows it.

#include <cstddef>
#include <string>
#include <string_view>

namespace tintbox {

// LF, CR, vertical tab, form feed, next line, line and paragraph separators.
constexpr bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' ||
           c == U'\u2028' || c == U'\u2029';
}

// UTF-16 text on one line, and where a cursor in the original now stands.
struct FoldedLine {
    std::u16string text;
    std::size_t cursor;

    friend bool operator==(const FoldedLine&, const FoldedLine&) = default;
};

// Each line break in text becomes one space, CR LF together one. cursor is a
// place in text, 0 to its size; it keeps its place among the characters, so
// a CR LF before it takes it back by one. A cursor between CR and LF ends up
// after their space. Nothing but breaks changes: other characters, surrogate
// pairs included, pass through as they are.
FoldedLine FoldLineBreaks(std::u16string_view text, std::size_t cursor);

// True if text holds any line break.
bool HasLineBreak(std::u16string_view text);

} // namespace tintbox
