// The controller of the colour commands, over a window that only records
// what it is asked: both toolkits' windows act on what these calls say.

#include "mixer_commands.h"

#include "contrast.h"
#include "web_colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace tintbox::layout {
namespace {

// Bars that hold values, the handlers run as the real windows run them, and
// a log of every request that is not a bar's.
class RecordingWindow : public MixerWindow {
public:
    // Tests the colour-command controller over a recording window that keeps six bar values (the
    // first three start as the white background, the last three as the black text), logs every
    // other request, and, on each real bar change, runs that bar's change handler and then stores
    // what `PairChanged` returns. The constructor calls `PairChanged` once with the panel hidden
    // before any bar moves. `commands` is declared last, so it is built after the fields it reads,
    // and each test drives it only through `Run`, `Set`, `Take`, `Enabled`, `Label` and `Menu`.
    RecordingWindow() { commands.PairChanged(false); }

    std::array<ChannelValue, 6> values{255, 255, 255, 0, 0, 0};
    std::string clipboard;
    std::vector<std::string> log;
    bool panelShown = false;
    std::vector<PairTexts> changes;
    MixerCommands commands{*this};

    ColourPair Pair() const { return CurrentPair(*this); }

    // `CurrentPair` builds the pair from these stored values, so `Pair()` always reflects the last
    // `SetBar`.
    ChannelValue Value(ScrollBar bar) const override {
        return values[static_cast<std::size_t>(bar)];
    }
    // The sample and readout captions are not checked here, so these setters do nothing.
    void SetSampleBackColour(ColourValue) override {}
    void SetSampleForeColour(ColourValue) override {}
    void SetCaption(Readout, std::string_view) override {}

    std::string ColourClipboard() const override { return clipboard; }
    void CopyToClipboard(const std::string& text) override {
        clipboard = text;
        log.push_back("copy " + text);
    }
    // As a bar notifies: only when its value changes.
    void SetBar(ScrollBar bar, ChannelValue value) override {
        ChannelValue& held = values[static_cast<std::size_t>(bar)];
        // Setting a bar to the value it already holds sends no notification and adds nothing to
        // `changes`.
        if (held == value)
            return;
        held = value;
        // The bar's own handler runs before `PairChanged`, so the texts recorded in `changes`
        // describe the pair with the new value.
        kChangeHandlers[static_cast<std::size_t>(bar)](*this);
        changes.push_back(commands.PairChanged(panelShown));
    }
    // The braces in the log show which requests ran while focus was kept.
    void KeepingFocus(const std::function<void()>& act) override {
        log.push_back("focus kept {");
        act();
        log.push_back("}");
    }
    void ToggleVerdictPanel() override { log.push_back("verdict panel"); }
    void Announce(const std::string& text) override { log.push_back("announce " + text); }
    void ToggleVisionWindow() override { log.push_back("views window"); }
    void TogglePaletteWindow() override { log.push_back("palette window"); }
    void OpenEntryDialog() override { log.push_back("entry dialog"); }
    void StartPick(PickRole role, ColourValue other) override {
        log.push_back(std::string(role == PickRole::Text ? "pick text" : "pick background") +
                      " against " + WebColour(other));
    }
};

TEST(MixerCommands, EachCommandGoesWhereTheTableSends) {
    struct RouteCase {
        ColourCommand command;
        std::vector<std::string> log;
    };
    const RouteCase cases[] = {
        {ColourCommand::EnterColours, {"entry dialog"}},
        {ColourCommand::ShowVision, {"views window"}},
        {ColourCommand::ShowPalette, {"palette window"}},
        {ColourCommand::ShowVerdict, {"focus kept {", "verdict panel", "}"}},
        {ColourCommand::ReadVerdict, {"announce コントラスト比 21.00:1　AA 合格　AAA 合格"}},
        // The picker shows each colour taken against the pair's other colour.
        {ColourCommand::PickBackground, {"pick background against #000000"}},
        {ColourCommand::PickText, {"pick text against #FFFFFF"}},
        {ColourCommand::CopyCss,
         {"focus kept {", "copy color: #000000; background-color: #FFFFFF;", "}"}},
        {ColourCommand::CopyBackground, {"focus kept {", "copy #FFFFFF", "}"}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(std::string(MenuItem(c.command).label));
        // Each case gets a fresh window, so logs do not mix and every case starts from black on
        // white, which is why the verdict reads 21.00:1.
        RecordingWindow window;
        window.commands.Run(c.command);
        EXPECT_EQ(window.log, c.log);
    }
}

TEST(MixerCommands, APairCommandSetsTheBarsAndUndoTakesItBack) {
    RecordingWindow window;
    window.commands.Run(ColourCommand::Swap);
    // Swap exchanges the two colours, so the background bars now read 0 and the text bars 255.
    EXPECT_EQ(window.values, (std::array<ChannelValue, 6>{0, 0, 0, 255, 255, 255}));
    // Each of the six bars moved once, each its own notification.
    EXPECT_EQ(window.changes.size(), 6u);
    // Bar moves are not logged, so only the focus brackets remain.
    EXPECT_EQ(window.log, (std::vector<std::string>{"focus kept {", "}"}));
    window.commands.Run(ColourCommand::UndoColours);
    EXPECT_EQ(window.Pair(), (ColourPair{0xFFFFFF, 0x000000}));
}

TEST(MixerCommands, TheDialogsPairAndATakenColourAreStepsUndoTakesBack) {
    RecordingWindow window;
    // `Set` and `Take` each push one undo step; the starting pair is not a step, so two undos
    // reach it and then undo is disabled.
    window.commands.Set({0x000080, 0xFFFF00});
    EXPECT_EQ(window.Pair(), (ColourPair{0x000080, 0xFFFF00}));
    // A taken text colour leaves the background as it is.
    window.commands.Take(PickRole::Text, 0x00FF00);
    EXPECT_EQ(window.Pair(), (ColourPair{0x000080, 0x00FF00}));
    window.commands.Run(ColourCommand::UndoColours);
    EXPECT_EQ(window.Pair(), (ColourPair{0x000080, 0xFFFF00}));
    window.commands.Run(ColourCommand::UndoColours);
    EXPECT_EQ(window.Pair(), (ColourPair{0xFFFFFF, 0x000000}));
    EXPECT_FALSE(window.commands.Enabled(ColourCommand::UndoColours));
}

TEST(MixerCommands, APasteReadsTheClipboardAsTheMenuOpens) {
    RecordingWindow window;
    EXPECT_FALSE(window.commands.Enabled(ColourCommand::PasteBackground));
    // Full-width and lower-case input is accepted, and the label shows it normalised as #FF0000.
    window.clipboard = "＃ｆｆ００００";
    EXPECT_TRUE(window.commands.Enabled(ColourCommand::PasteBackground));
    EXPECT_EQ(window.commands.Label(ColourCommand::PasteBackground),
              "背景色として貼り付け: #FF0000(&B)");
    window.commands.Run(ColourCommand::PasteBackground);
    // Web red #FF0000 is held as the value 0x0000FF, with blue in the high byte.
    EXPECT_EQ(window.Pair(), (ColourPair{0x0000FF, 0x000000}));
}

TEST(MixerCommands, TheMenuHoldsEveryItemOnceInItsSubmenuOrAtTheTop) {
    RecordingWindow window;
    const std::vector<MenuLine> lines = window.commands.Menu();
    std::vector<std::string> shape;
    std::string submenu;
    for (const MenuLine& line : lines) {
        switch (line.kind) {
        case MenuLine::Kind::Separator:
            shape.push_back("-");
            // A separator ends any submenu, so the items after it count as top-level.
            submenu.clear();
            break;
        case MenuLine::Kind::Submenu:
            shape.push_back(line.text);
            submenu = line.text;
            break;
        case MenuLine::Kind::Item:
            // An item names the submenu it stands in, or none.
            EXPECT_EQ(line.inSubmenu, !submenu.empty()) << line.text;
            EXPECT_EQ(line.text, window.commands.Label(line.command));
            EXPECT_EQ(line.enabled, window.commands.Enabled(line.command)) << line.text;
            shape.push_back("  " + std::string(MenuItem(line.command).label));
            break;
        }
    }
    // The expected menu is one leading separator, then each submenu label followed by its items in
    // table order, then a separator, then the top-level items.
    std::vector<std::string> expected{"-"};
    for (const ColourSubmenu& sub : kColourSubmenus) {
        expected.push_back(WithMnemonic(sub.label, sub.mnemonic));
        for (const ColourMenuItem& item : kColourMenu) {
            if (item.menu == sub.menu)
                expected.push_back("  " + std::string(item.label));
        }
    }
    expected.push_back("-");
    for (const ColourMenuItem& item : kColourMenu) {
        if (item.menu == ColourMenu::Top)
            expected.push_back("  " + std::string(item.label));
    }
    EXPECT_EQ(shape, expected);
    // Every table entry except those marked `KeysOnly` appears exactly once as an item.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const MenuLine& line) { return line.kind == MenuLine::Kind::Item; }),
              std::count_if(kColourMenu.begin(), kColourMenu.end(), [](const ColourMenuItem& item) {
                  return item.menu != ColourMenu::KeysOnly;
              }));
}

// Steps of the text's red from black on white, by WCAG 2.2's formula: 182
// gives 7.02:1, 183 6.96:1, 238 4.53:1, 239 4.49:1 and 255 3.99:1.
TEST(MixerCommands, OnlyAStepAcrossALevelIsHeardAndWithThePanelItsLine) {
    struct StepCase {
        ChannelValue red;
        bool panelShown;
        std::string words;
        bool crossed;
        std::string heard;
    };
    const std::string both = "AA 合格、AAA 合格", aa = "AA 合格、AAA 不合格",
                      none = "AA 不合格、AAA 不合格";
    const StepCase steps[] = {
        {1, false, both, false, ""},
        {182, false, both, false, ""},
        {183, false, aa, true, aa},
        {239, false, none, true, none},
        {255, false, none, false, ""},
        {238, true, aa, true, "コントラスト比 4.53:1　AA 合格　AAA 不合格"},
        {237, true, aa, false, ""},
    };
    // One window serves every step, so each step is judged against the level of the step before
    // it. For example, 182 to 183 drops below 7:1 and loses AAA, and 238 to 239 drops below 4.5:1
    // and loses AA.
    RecordingWindow window;
    for (const StepCase& step : steps) {
        SCOPED_TRACE(step.red);
        // With the panel shown, a crossing announces the full panel line rather than only the
        // verdict words.
        window.panelShown = step.panelShown;
        window.SetBar(ScrollBar::HScroll4, step.red);
        ASSERT_FALSE(window.changes.empty());
        const PairTexts& texts = window.changes.back();
        EXPECT_EQ(texts.crossed, step.crossed);
        EXPECT_EQ(texts.heard, step.heard);
        EXPECT_EQ(texts.verdictWords, step.words);
        // `rfind` with position 0 checks only that the description starts with the background and
        // then the current text colour.
        EXPECT_EQ(texts.description.rfind("背景 #FFFFFF、文字 " + WebColour(window.Pair().text), 0),
                  0u);
    }
}

} // namespace
} // namespace tintbox::layout
