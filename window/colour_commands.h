#pragma once

// The colour commands of the sample box's context menu, after its editing
// commands, and the two window-wide shortcuts, as plain data that both
// toolkits build from. What each command does is the window's: it reads the
// pair from the bars and sets the bars.

#include <array>
#include <string_view>

namespace tintbox::layout {

enum class ColourCommand {
    CopyBackground, // "#RRGGBB" of the background
    CopyText,       // "#RRGGBB" of the text colour
    CopyCss,        // "color: #RRGGBB; background-color: #RRGGBB;"
    PasteBackground,
    PasteText,
    Swap,
    Adjust,  // the nearest readable text colour, while the pair fails AA
    Verdict, // a disabled line: the ratio and the verdicts
};

struct ColourMenuItem {
    ColourCommand command;
    std::string_view label; // the copy items add the colour they copy
    char mnemonic;          // the key that chooses the item in the open menu
    bool separatorBefore;
};

inline constexpr std::array<ColourMenuItem, 8> kColourMenu{{
    {ColourCommand::CopyBackground, "背景色をコピー", 'B', true},
    {ColourCommand::CopyText, "文字色をコピー", 'F', false},
    {ColourCommand::CopyCss, "CSS をコピー", 'S', false},
    {ColourCommand::PasteBackground, "背景色として貼り付け", 'G', true},
    {ColourCommand::PasteText, "文字色として貼り付け", 'H', false},
    {ColourCommand::Swap, "背景色と文字色を入れ替え", 'X', true},
    {ColourCommand::Adjust, "文字色を AA まで調整", 'J', false},
    {ColourCommand::Verdict, "", 0, true},
}};

// Ctrl+Shift and a letter, whichever control has the focus.
struct ColourShortcut {
    ColourCommand command;
    char letter;
};

inline constexpr std::array<ColourShortcut, 2> kColourShortcuts{{
    {ColourCommand::CopyCss, 'C'},
    {ColourCommand::Swap, 'X'},
}};

} // namespace tintbox::layout
