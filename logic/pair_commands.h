#pragma once

// What the colour commands do to the pair, whichever toolkit shows them:
// from the pair as the bars set it and the clipboard's text, the text to
// copy or the pair to set. They touch no clipboard and no control; the
// windows do that with what these return.

#include "colour_pair.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintbox {

enum class ColourCommand {
    CopyBackground, // "#RRGGBB" of the background
    CopyText,       // "#RRGGBB" of the text colour
    CopyCss,        // "color: #RRGGBB; background-color: #RRGGBB;"
    PasteBackground,
    PasteText,
    Swap,
    Adjust,      // the nearest readable text colour, while the pair fails AA
    CopyVerdict, // "コントラスト比 20.87:1　AA 合格　AAA 合格"
    ShowVerdict, // shows or hides the verdict panel: the window's own business
};

// What a command asks of the window: text for the clipboard, a pair for
// the bars, or nothing.
struct CommandOutcome {
    std::optional<std::string> copy;
    std::optional<ColourPair> pair;
};

// Whether the command can run now: a paste only while the clipboard's text
// reads as a colour, adjusting only while the pair fails AA, any other
// always.
bool CanRun(ColourCommand command, const ColourPair& pair, std::string_view clipboard);

CommandOutcome OutcomeOf(ColourCommand command, const ColourPair& pair, std::string_view clipboard);

} // namespace tintbox
