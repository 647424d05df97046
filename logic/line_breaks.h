#pragma once

// What ends a line in text that reaches the sample box. The box holds one
// line, so each window turns every one of these into a space, counting CR LF
// together as one. This only says what a break is; it edits no text.

namespace tintbox {

// LF, CR, vertical tab, form feed, next line, line and paragraph separators.
constexpr bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' ||
           c == U'\u2028' || c == U'\u2029';
}

} // namespace tintbox
