#pragma once

// What a colour command does once it is chosen, and what the mixer window
// says after each change of the pair: decided here once, for both toolkits.
//
// MixerCommands answers each command's label and whether it can run, lays
// out the commands' part of the sample box's menu, and runs a command by the
// route the command table gives it: a command on the pair through
// ColourCommands, which keeps the history that undo takes back, setting the
// bars as a user's steps would; any other to one of the window's own side
// windows, dialogs or pickers. It touches no control and no clipboard: a
// MixerWindow does that, over the real controls in each toolkit, and over a
// record of calls in the tests.

#include "colour_commands.h"
#include "colour_pair.h"
#include "mixer.h"
#include "pair_commands.h"
#include "picked_colour.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tintbox::layout {

// What the controller asks of the mixer window.
class MixerWindow : public MixerView {
public:
    // As much of the clipboard's text as a colour can be, in UTF-8.
    virtual std::string ColourClipboard() const = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    // Moves a bar as a user's step would: where its value changes, its
    // handler runs and MixerCommands::PairChanged follows.
    virtual void SetBar(ScrollBar bar, ChannelValue value) = 0;
    // Runs act, then gives the focus back to the control that had it: a
    // command acts on the pair, never on where the user is.
    virtual void KeepingFocus(const std::function<void()>& act) = 0;

    // The window's own routes; each builds its window on first use.
    virtual void ToggleVerdictPanel() = 0;
    virtual void ToggleVisionWindow() = 0;
    virtual void TogglePaletteWindow() = 0;
    virtual void OpenEntryDialog() = 0;
    virtual void StartPick(PickRole role, ColourValue other) = 0;
    // Tells a screen reader text, where the focus stays.
    virtual void Announce(const std::string& text) = 0;
};

// One line of the commands' part of the sample box's menu, in order: a
// separator ends any submenu, a submenu's items follow its line.
struct MenuLine {
    enum class Kind { Separator, Submenu, Item };
    Kind kind;
    std::string text;        // the submenu's or the item's, its key marked
    ColourCommand command{}; // an item's
    bool enabled = true;     // an item's
    bool inSubmenu = false;  // an item's: in the submenu above, else at the top
};

// What follows a change of the pair.
struct PairTexts {
    std::string description;  // the sample box's tooltip and accessible description
    std::string verdictWords; // the focusable controls' accessible description
    // The pair passes or fails AA or AAA anew (verdictWords changed); then
    // heard is what a screen reader is told where the focus stays: the
    // words, or with the verdict panel shown the verdict line it reads.
    bool crossed = false;
    std::string heard;
};

class MixerCommands {
public:
    explicit MixerCommands(MixerWindow& window) : window_(window) {}

    // The item's text in UTF-8, its key marked, with what the command
    // would do now (MenuText).
    std::string Label(ColourCommand command) const;
    bool Enabled(ColourCommand command) const;
    std::vector<MenuLine> Menu() const;

    void Run(ColourCommand command);

    // A pair chosen in the dialog for typing colours, or a colour taken from
    // the screen: set in one step, which undo takes back as one.
    void Set(const ColourPair& chosen);
    void Take(PickRole role, ColourValue colour);

    // To be called after each change of the pair.
    PairTexts PairChanged(bool verdictPanelShown);

private:
    std::string LabelFor(ColourCommand command, const ColourPair& pair,
                         std::string_view clipboard) const;
    void SetBars(const ColourPair& pair);

    MixerWindow& window_;
    ColourCommands commands_; // and the history of the pairs they set
    std::string verdictWords_;
};

} // namespace tintbox::layout
