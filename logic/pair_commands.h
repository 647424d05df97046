#pragma once

// What the colour commands do to the pair, whichever toolkit shows them:
// from the pair as the bars set it and the clipboard's text, the text to
// copy or the pair to set. They touch no clipboard and no control; the
// windows do that with what these return.

#include "colour_pair.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintbox {

enum class ColourCommand {
    CopyBackground, // "#RRGGBB" of the background
    CopyText,       // "#RRGGBB" of the text colour
    CopyCss,        // "color: #RRGGBB; background-color: #RRGGBB;"
    PasteBackground,
    PasteText,
    PastePair, // a text with both, such as CopyCss's
    Swap,
    // The least visible change of one colour that reaches a level
    // (nearest_passing.h), while the pair falls short of it.
    FixTextAa,
    FixTextAaa,
    FixBackgroundAa,
    FixBackgroundAaa,
    FixTextLarge, // large text's AA, 3:1
    UndoColours,  // the pair before the last command that set one
    RedoColours,  // the pair that the last undone command set
    CopyVerdict,  // "コントラスト比 20.87:1　AA 合格　AAA 合格"
    ShowVerdict,  // shows or hides the verdict panel: the window's own business
    EnterColours, // opens the dialog for typing both colours: the window's too
    ShowVision,   // shows or hides the colour-vision views: the window's too
    ReadVerdict,  // says the verdict line to a screen reader: the window's too
    ShowPalette,  // shows or hides the palette's grid: the window's too
    // Take a colour from the screen: the window's too, through its picker.
    PickBackground,
    PickText,
};

// What a command asks of the window: text for the clipboard, a pair for
// the bars, or nothing.
struct CommandOutcome {
    std::optional<std::string> copy;
    std::optional<ColourPair> pair;
};

// What a paste of clipboard would set: the pair, and in words what it sets
// ("#FF8080（不透明度 50% のため白に重ねた色）"), or why it cannot run.
struct PastePlan {
    std::optional<ColourPair> pair;
    std::string words;
};

// For PasteBackground, PasteText and PastePair. A background with alpha
// shows over white, the page's canvas; a text colour over the background it
// will have. A paste of one colour takes the one of its role where the text
// names roles ("color:", "background-color:"), else the only colour there is.
PastePlan PlanPaste(ColourCommand paste, const ColourPair& pair, std::string_view clipboard);

// What the two fields of the dialog for typing colours read as, in any form
// that a paste reads: the pair, once both read, and for each field in words
// what it reads ("#000000、コントラスト比 21.00:1" for the text) or why not.
struct EntryReading {
    std::optional<ColourPair> pair;
    std::string background;
    std::string text;
};

EntryReading ReadEntry(std::string_view background, std::string_view text,
                       const ColourPair& current);

// How far a fix moves a colour, in words, by ΔE_OK: "ほとんど同じ" below the
// just-noticeable difference 0.02, "わずかに違う" below 0.1, "はっきり違う"
// from there.
std::string FixDistanceWords(double deltaEOk);

// The commands and the history of the pairs they set, for undo and redo.
// A step of a bar is no command: undo brings back the pair before the
// command exactly, whatever the bars did since.
class ColourCommands {
public:
    // Whether the command can run now: a paste while the clipboard's text
    // reads as what it needs, a fix while the pair falls short of its level
    // and some colour reaches it, undo and redo while there is a command to
    // take back or bring back.
    bool CanRun(ColourCommand command, const ColourPair& pair, std::string_view clipboard) const;

    // What the command's item adds to its label: for a paste what it would
    // set or why it cannot run; for a fix the colour and how far it is from
    // the one it replaces, in words (FixDistanceWords), or why it cannot
    // run; for undo and redo the pair they bring back.
    std::string Detail(ColourCommand command, const ColourPair& pair,
                       std::string_view clipboard) const;

    CommandOutcome Run(ColourCommand command, const ColourPair& pair, std::string_view clipboard);

    // A pair set in one step by the window's own dialog, a step that undo
    // takes back like any command's.
    CommandOutcome Set(const ColourPair& before, const ColourPair& after);

private:
    struct Step {
        ColourPair before;
        ColourPair after;
    };
    std::vector<Step> done_;
    std::vector<Step> undone_;
};

} // namespace tintbox
