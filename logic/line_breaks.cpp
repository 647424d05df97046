/*
 * Folds line breaks into spaces in one pass, copying every other UTF-16 unit unchanged and pulling
 * the cursor back once for each CR LF folded before it; HasLineBreak tells whether a fold would
 * change anything.
 */
#include "line_breaks.h"

#include <algorithm>

namespace tintbox {

FoldedLine FoldLineBreaks(std::u16string_view text, std::size_t cursor) {
    // A cursor past the end is clamped to the text's size before any folding.
    FoldedLine folded{{}, std::min(cursor, text.size())};
    folded.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Two characters become one: a cursor past both moves back.
            if (i + 1 < cursor)
                --folded.cursor;
            ++i;
        }
        folded.text.push_back(IsLineBreak(c) ? u' ' : c);
    }
    return folded;
}

bool HasLineBreak(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return IsLineBreak(c); });
}

} // namespace tintbox
