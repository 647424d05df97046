/*
 * Turns colour commands into a new background and text pair and keeps their undo history. Fix
 * commands find their row in kFixes and plan through NearestPassing. Paste commands and typed
 * entry read CSS colours from text and settle them through ShownOver against white or the
 * background. Copy commands only return text. CanRun and Detail plan without changing anything;
 * Run plans again and, where the pair changes, records the step through Set.
 */
#include "pair_commands.h"

#include "colour_text.h"
#include "contrast.h"
#include "nearest_passing.h"
#include "web_colour.h"

#include <cstddef>

namespace tintbox {

namespace {

constexpr ColourValue kWhite = 0xFFFFFF;

// Enough for any session; the oldest steps go first.
constexpr std::size_t kLongestHistory = 1000;

// The web colour, followed by ShownOver's note in full-width parentheses when there is one.
std::string WithNote(const ShownColour& shown) {
    return WebColour(shown.colour) + (shown.note.empty() ? "" : "（" + shown.note + "）");
}

std::string PairWords(const ColourPair& pair) {
    return "背景 " + WebColour(pair.background) + "、文字 " + WebColour(pair.text);
}

// The fix commands: which colour each changes, to what level.
struct Fix {
    ColourCommand command;
    bool text; // else the background
    // The least contrast ratio the changed colour must reach against the colour that stays.
    double target;
    std::string_view level;
};

// FixOf searches these rows in turn; a command with no row gets nullptr and is handled by the
// switches instead.
constexpr Fix kFixes[] = {
    {ColourCommand::FixTextAa, true, kAaRatio, "AA"},
    {ColourCommand::FixTextAaa, true, kAaaRatio, "AAA"},
    {ColourCommand::FixBackgroundAa, false, kAaRatio, "AA"},
    {ColourCommand::FixBackgroundAaa, false, kAaaRatio, "AAA"},
    {ColourCommand::FixTextLarge, true, 3.0, "大きな文字の AA"},
};

const Fix* FixOf(ColourCommand command) {
    for (const Fix& fix : kFixes) {
        if (fix.command == command)
            return &fix;
    }
    return nullptr;
}

// What a fix would set, and in words what it sets or why it cannot.
struct FixPlan {
    std::optional<ColourPair> pair;
    std::string words;
};

// Only one side changes: the side the fix names moves, the other stays as it is. A pair that
// already passes gets no plan, so CanRun is false for it.
FixPlan PlanFix(const Fix& fix, const ColourPair& pair) {
    const ColourValue changed = fix.text ? pair.text : pair.background;
    const ColourValue other = fix.text ? pair.background : pair.text;
    // The level names joined to すでに with a space only before Latin letters, so "AA" gives "すでに AA
    // 合格" and the large-text level gives "すでに大きな文字の AA 合格".
    if (ContrastRatio(changed, other) >= fix.target)
        return {std::nullopt, (fix.level.starts_with("A") ? "すでに " : "すでに") +
                                  std::string(fix.level) + " 合格"};
    const std::optional<ColourValue> found = NearestPassing(changed, other, fix.target);
    if (!found) {
        // Only AAA can be out of reach: 4.5:1 always is within it.
        const std::string level(fix.level);
        return {std::nullopt, fix.text ? "背景が中間の明るさのため、文字色だけでは " + level +
                                             " に届きません（「背景色を " + level + " に」で）"
                                       : "文字色が中間の明るさのため、背景色だけでは " + level +
                                             " に届きません（「文字色を " + level + " に」で）"};
    }
    // Measured with OklabOf and DeltaEOk, as the search itself measures, so the words describe the
    // distance it minimised.
    const double distance = DeltaEOk(OklabOf(*found), OklabOf(changed));
    return {fix.text ? ColourPair{pair.background, *found} : ColourPair{*found, pair.text},
            WebColour(*found) + "、" + FixDistanceWords(distance)};
}

} // namespace

// For example, 0.015 gives ほとんど同じ, 0.05 わずかに違う, and 0.1 or more はっきり違う.
std::string FixDistanceWords(double deltaEOk) {
    if (deltaEOk < 0.02)
        return "ほとんど同じ";
    return deltaEOk < 0.1 ? "わずかに違う" : "はっきり違う";
}

PastePlan PlanPaste(ColourCommand paste, const ColourPair& pair, std::string_view clipboard) {
    const ColoursInText found = ReadColoursInText(clipboard);
    if (found.Empty()) {
        // With no colour found, a clipboard of only spaces, tabs and line ends gets its own
        // message; anything else shows the reader's reason.
        const bool blank = clipboard.find_first_not_of(" \t\r\n") == std::string_view::npos;
        return {std::nullopt, blank ? "クリップボードに色がありません" : found.why};
    }
    if (paste == ColourCommand::PastePair) {
        // A pair paste takes only the named declarations; bare colours are ignored here.
        if (!found.text || !found.background)
            return {std::nullopt, "文字色（color）と背景色（background-color）の組がありません"};
        const ShownColour background = ShownOver(*found.background, kWhite, "白");
        const ShownColour text = ShownOver(*found.text, background.colour, "背景色");
        return {ColourPair{background.colour, text.colour},
                "背景 " + WithNote(background) + "、文字 " + WithNote(text)};
    }
    const bool wantsBackground = paste == ColourCommand::PasteBackground;
    const std::optional<CssColour>& named = wantsBackground ? found.background : found.text;
    const std::optional<CssColour>& other = wantsBackground ? found.text : found.background;
    // A colour declared for the wanted side wins. Otherwise one candidate must remain among the
    // bare colours and the other side's declaration: one bare colour plus a color declaration
    // counts 2 and is refused.
    std::optional<CssColour> colour = named;
    if (!colour) {
        const std::size_t count = found.bare.size() + (other ? 1 : 0);
        if (count > 1)
            return {std::nullopt, "色が2つあります: 背景か文字かを選べません"};
        colour = other ? *other : found.bare.front();
    }
    // A background is settled over white, text over the current background.
    if (wantsBackground) {
        const ShownColour shown = ShownOver(*colour, kWhite, "白");
        return {ColourPair{shown.colour, pair.text}, WithNote(shown)};
    }
    const ShownColour shown = ShownOver(*colour, pair.background, "背景色");
    return {ColourPair{pair.background, shown.colour}, WithNote(shown)};
}

// Each field's words come back even when the other field fails; the pair is set only when both
// read.
EntryReading ReadEntry(std::string_view background, std::string_view text,
                       const ColourPair& current) {
    const auto blank = [](std::string_view field) {
        return field.find_first_not_of(" \t\r\n") == std::string_view::npos;
    };
    constexpr std::string_view kEmpty = "色を入力してください";
    EntryReading entry;
    // A blank field keeps kEmpty as its words and yields no colour.
    PastePlan back{std::nullopt, std::string(kEmpty)};
    if (!blank(background))
        back = PlanPaste(ColourCommand::PasteBackground, current, background);
    entry.background = back.words;
    // The text shows over the background being typed, where it reads.
    const ColourPair under{back.pair ? back.pair->background : current.background, current.text};
    PastePlan front{std::nullopt, std::string(kEmpty)};
    if (!blank(text))
        front = PlanPaste(ColourCommand::PasteText, under, text);
    entry.text = front.words;
    // The ratio is against the same background the text was settled over: the typed one if it
    // read, else the current one.
    if (front.pair)
        entry.text +=
            "、コントラスト比 " + RatioText(ContrastRatio(front.pair->text, under.background));
    if (back.pair && front.pair)
        entry.pair = ColourPair{back.pair->background, front.pair->text};
    return entry;
}

// Fix and paste commands run only when planning yields a pair, so a passing or unreachable fix and
// an unreadable clipboard are disabled; undo and redo need history; other commands always run.
bool ColourCommands::CanRun(ColourCommand command, const ColourPair& pair,
                            std::string_view clipboard) const {
    if (const Fix* fix = FixOf(command))
        return PlanFix(*fix, pair).pair.has_value();
    switch (command) {
    case ColourCommand::PasteBackground:
    case ColourCommand::PasteText:
    case ColourCommand::PastePair:
        return PlanPaste(command, pair, clipboard).pair.has_value();

    case ColourCommand::UndoColours:
        return !done_.empty();
    case ColourCommand::RedoColours:
        return !undone_.empty();
    default:
        return true;
    }
}

// The plan's words for fixes and pastes, the pair an undo would restore or a redo bring back, and
// empty text otherwise.
std::string ColourCommands::Detail(ColourCommand command, const ColourPair& pair,
                                   std::string_view clipboard) const {
    if (const Fix* fix = FixOf(command))
        return PlanFix(*fix, pair).words;
    switch (command) {
    case ColourCommand::PasteBackground:
    case ColourCommand::PasteText:
    case ColourCommand::PastePair:
        return PlanPaste(command, pair, clipboard).words;
    case ColourCommand::UndoColours:
        return done_.empty() ? "" : PairWords(done_.back().before);
    case ColourCommand::RedoColours:
        return undone_.empty() ? "" : PairWords(undone_.back().after);
    default:
        return {};
    }
}

CommandOutcome ColourCommands::Run(ColourCommand command, const ColourPair& pair,
                                   std::string_view clipboard) {
    // This check guards the cases below: undo and redo never touch an empty stack, and FixOf never
    // returns null.
    if (!CanRun(command, pair, clipboard))
        return {};
    CommandOutcome outcome;
    switch (command) {
    case ColourCommand::CopyBackground:
        // Copy commands return text only, leaving the pair and the history alone.
        return {WebColour(pair.background), {}};
    case ColourCommand::CopyText:
        return {WebColour(pair.text), {}};
    case ColourCommand::CopyCss:
        return {CssPair(pair.text, pair.background), {}};
    case ColourCommand::CopyVerdict:
        return {VerdictLine(pair), {}};
    case ColourCommand::PasteBackground:
    case ColourCommand::PasteText:
    case ColourCommand::PastePair:
        outcome.pair = PlanPaste(command, pair, clipboard).pair;
        break;
    case ColourCommand::Swap:
        outcome.pair = ColourPair{pair.text, pair.background};
        break;
    case ColourCommand::FixTextAa:
    case ColourCommand::FixTextAaa:
    case ColourCommand::FixBackgroundAa:
    case ColourCommand::FixBackgroundAaa:
    case ColourCommand::FixTextLarge:
        outcome.pair = PlanFix(*FixOf(command), pair).pair;
        break;
    // Undo and redo move one step between the two stacks and return without Set, which would
    // record a new step and clear redo.
    case ColourCommand::UndoColours:
        outcome.pair = done_.back().before;
        undone_.push_back(done_.back());
        done_.pop_back();
        return outcome;
    case ColourCommand::RedoColours:
        outcome.pair = undone_.back().after;
        done_.push_back(undone_.back());
        undone_.pop_back();
        return outcome;
    // These commands change nothing here and return an empty outcome.
    case ColourCommand::ShowVerdict:
    case ColourCommand::EnterColours:
    case ColourCommand::ShowVision:
    case ColourCommand::ReadVerdict:
    case ColourCommand::ShowPalette:
    case ColourCommand::PickBackground:
    case ColourCommand::PickText:
        return {};
    }
    // Set records the change as one undo step unless the pair is unchanged, as when swapping two
    // equal colours.
    return outcome.pair ? Set(pair, *outcome.pair) : outcome;
}

CommandOutcome ColourCommands::Set(const ColourPair& before, const ColourPair& after) {
    // A command that changes nothing is no step to take back.
    if (after != before) {
        // At kLongestHistory steps the oldest is dropped before the new one goes in, so the
        // history never grows past it.
        if (done_.size() == kLongestHistory)
            done_.erase(done_.begin());
        done_.push_back({before, after});
        // A new step empties redo, since those steps followed an older pair.
        undone_.clear();
    }
    return {std::nullopt, after};
}

} // namespace tintbox
