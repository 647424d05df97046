/*
 * Drives one seeded, randomised user session on the mixer window and checks the window after every
 * action. Session opens a Form1 and a frameless window of one known colour. Each step, Act picks
 * one of 21 kinds of action at random: arrow, track and thumb clicks, wheel notches, keys, typing,
 * input-method commits, pastes, menus, the colour dialog, the views window, the screen picker,
 * resizing and closing. Act also sets what it expects of the colour pair, and Check then compares
 * the window with those expectations and with TextModel, which is updated only from the actions.
 * The seed and action number in a failure message identify the session and step.
 */
#include "user_session.h"

#include "colour.h"
#include "colour_commands.h"
#include "colour_pair.h"
#include "form1.h"
#include "layout.h"
#include "line_breaks.h"
#include "mixer.h"
#include "scroll_bar_points.h"
#include "web_colour.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace tintbox::qt {

namespace {

// What the sample box makes of inserted text: one line, each break a space.
QString OnOneLine(const QString& text) {
    // Views the QString's UTF-16 units as a u16string_view and converts the folded text back into
    // a QString.
    const std::u16string_view utf16(QStringView(text).utf16(), std::size_t(text.size()));
    return QString::fromStdU16String(FoldLineBreaks(utf16, 0).text);
}

// The session's own account of the sample box: its text, its cursor and the
// other end of its selection, worked out from what the user did, never read
// from the box.
struct TextModel {
    QString text;
    qsizetype cursor = 0;
    qsizetype anchor = 0;

    bool HasSelection() const { return cursor != anchor; }
    qsizetype SelectionStart() const { return std::min(cursor, anchor); }
    qsizetype SelectionEnd() const { return std::max(cursor, anchor); }

    // Typing, an input method and a paste replace the selection.
    void Insert(const QString& inserted) {
        // Folds the text before working out the cursor, so the cursor lands after the folded
        // length. For example, text "abcd" with cursor 3 and anchor 1 has start 1; inserting "XY"
        // gives "aXYd" with cursor and anchor at 3. An empty insertion just deletes the selection.
        const QString line = OnOneLine(inserted);
        const qsizetype start = SelectionStart();
        text = text.left(start) + line + text.mid(SelectionEnd());
        cursor = anchor = start + line.size();
    }
    // Home and End, with Shift the anchor stays where it was.
    void MoveTo(qsizetype place, bool extend) {
        // With extend, the anchor stays put. From cursor and anchor at 2 in a five-character text,
        // Shift+End selects 2 to 5.
        cursor = place;
        if (!extend)
            anchor = place;
    }
    // The cursor goes to the end and the anchor to 0, so Check expects the box's cursor at the end
    // after a select-all.
    void SelectAll() {
        anchor = 0;
        cursor = text.size();
    }
    void Deselect() { anchor = cursor; }
};

// Characters a person types, one key or one input-method commit each.
const QStringList kTyped{
    QStringLiteral("a"),  QStringLiteral("Z"),  QStringLiteral("7"),   QStringLiteral(" "),
    QStringLiteral("あ"), QStringLiteral("漢"), QStringLiteral("é"),   QStringLiteral("e\u0301"),
    QStringLiteral("😀"),  QStringLiteral("ש"),  QStringLiteral("ﾃｽﾄ"), QStringLiteral("(^^;)"),
};

// Clipboard contents a person pastes: long, multi-line, combining marks,
// emoji, right-to-left text, a NUL, nothing at all.
QStringList PasteTexts() {
    return {
        QString(5000, QLatin1Char('x')) + QStringLiteral("終"),
        QStringLiteral("一行目\n二行目\r\n三行目\r四行目\u2028五\u2029六\v七\f八\u0085九\n"),
        QStringLiteral("e\u0301 a\u0308 \u0915\u094D\u0937 \u0301\u0301"),
        QStringLiteral("😀👍🏽👨‍👩‍👧🇯🇵"),
        QStringLiteral("שלום עולם مرحبا abc"),
        QString(QStringLiteral("a\0b\0")),
        QStringLiteral("\ttab\t"),
        QString(),
    };
}

// Reads red from the low byte. 0xD57B3A gives red 0x3A, green 0x7B and blue 0xD5, matching the
// #3A7BD5 noted below.
QColor ColourOf(ColourValue colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A window of one known colour away from the mixer, for the picker to take.
constexpr ColourValue kKnownColour = 0xD57B3A; // #3A7BD5
// A 60 by 60 square whose centre, 650,490, is where Pick puts the pointer.
constexpr QRect kKnownPlace(620, 460, 60, 60);

// Colour commands by their Ctrl+Shift keys that act where the focus stays:
// the copy, the swap, undo and redo, and the verdict panel.
constexpr layout::ColourCommand kKeyedCommands[] = {
    layout::ColourCommand::CopyCss,     layout::ColourCommand::Swap,
    layout::ColourCommand::UndoColours, layout::ColourCommand::RedoColours,
    layout::ColourCommand::ShowVerdict,
};

class Session {
public:
    // random_ is seeded from seed, so the same seed draws the same choices. known_ is shown once
    // and outlives every Form1 the session opens and closes.
    explicit Session(std::uint64_t seed) : seed_(seed), random_(seed) {
        known_.setWindowFlag(Qt::FramelessWindowHint);
        known_.setAutoFillBackground(true);
        QPalette palette = known_.palette();
        palette.setColor(QPalette::Window, ColourOf(kKnownColour));
        known_.setPalette(palette);
        known_.setGeometry(kKnownPlace);
        known_.show();
    }

    SessionResult Run(std::uint64_t actions) {
        SessionResult result;
        Open();
        // Actions are numbered from 1, and that number goes into a failure message. On a failure,
        // result.actions is left at the failing action.
        for (result.actions = 1; result.actions <= actions; ++result.actions) {
            // Reopens the window after an action closed it.
            if (!form_)
                Open();
            // Read before the action, so a focus change the action causes can be seen.
            const bool wasInBox = InBox();
            const QString action = Act();
            // What the program deletes later (a closed menu, the picker's
            // windows) goes now, as it goes when the event loop runs on.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // After a close, Check is skipped, since there is no window to check.
            if (!form_)
                continue; // closed: the next action opens a fresh window
            // Leaving the box drops its selection; coming in by Tab selects
            // all of it, unless something is selected already.
            if (wasInBox && !InBox())
                model_.Deselect();
            // Only case 5 sets tabbed_, so only Tab or Shift+Tab into the box selects all of it in
            // the model.
            if (!wasInBox && InBox() && tabbed_ && !model_.HasSelection())
                model_.SelectAll();
            const QString failure = Check();
            if (!failure.isEmpty()) {
                result.failure = QStringLiteral("seed %1, action %2 (%3): %4")
                                     .arg(seed_)
                                     .arg(result.actions)
                                     .arg(action, failure)
                                     .toStdString();
                return result;
            }
        }
        // The loop leaves the counter one past actions, so the count is set back to the number
        // actually run.
        result.actions = actions;
        return result;
    }

private:
    // Both ends are included. A new distribution is made each call; all state stays in random_.
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // i runs 0 to 5. It is cast to ScrollBar, and the bar is found by the object name its layout
    // row gives.
    QScrollBar* Bar(std::size_t i) const {
        return form_->findChild<QScrollBar*>(
            QString::fromUtf8(layout::RowOf(static_cast<ScrollBar>(i)).name));
    }
    QLabel* Readout(Readout readout) const {
        return form_->findChild<QLabel*>(QString::fromUtf8(layout::RowOf(readout).name));
    }
    QLineEdit* Sample() const { return form_->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QScrollBar* AnyBar() { return Bar(static_cast<std::size_t>(Uniform(0, 5))); }
    // False when no window is open, so callers need not test form_ first.
    bool InBox() const { return form_ && QApplication::focusWidget() == Sample(); }

    // All zeros when no window is open.
    std::array<int, 6> Values() const {
        std::array<int, 6> values{};
        if (form_) {
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = Bar(i)->value();
        }
        return values;
    }

    // Records every control's geometry straight after showing, so Check can report any control
    // that later moves. The model takes the box's starting text with cursor and anchor at 0, and
    // Check holds the box to that.
    void Open() {
        form_ = std::make_unique<Form1>();
        form_->show();
        QApplication::setActiveWindow(form_.get());
        places_.clear();
        for (const layout::ControlSpec& entry : layout::kForm1Controls)
            places_ << form_->findChild<QWidget*>(QString::fromUtf8(entry.name))->geometry();
        model_ = TextModel{Sample()->text(), 0, 0};
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the window, so the widget with the focus receives them, as with a real
        // keyboard.
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), modifiers);
    }

    // An insertion goes over the selection, or at the cursor, of the box
    // with the focus.
    void ExpectInsertion(const QString& inserted) {
        // When the focus is elsewhere, the box's text and the model stay as they are.
        if (InBox())
            model_.Insert(inserted);
    }

    // Home or End in the box, with or without Shift.
    QString MoveInBox() {
        const bool toEnd = Uniform(0, 1);
        const bool extend = Uniform(0, 1);
        Key(toEnd ? Qt::Key_End : Qt::Key_Home, extend ? Qt::ShiftModifier : Qt::NoModifier);
        // Home goes to 0 and End to the current model text length, matching the key sent just
        // before.
        model_.MoveTo(toEnd ? model_.text.size() : 0, extend);
        return QStringLiteral("%1%2 in the sample box")
            .arg(extend ? QStringLiteral("Shift+") : QString(),
                 toEnd ? QStringLiteral("End") : QStringLiteral("Home"));
    }

    // The first three bar values make the pair's first colour, and the last three its second.
    ColourPair Pair() const {
        const std::array<int, 6> v = Values();
        const auto colour = [&v](std::size_t first) {
            return ComposeColour(static_cast<ChannelValue>(v[first]),
                                 static_cast<ChannelValue>(v[first + 1]),
                                 static_cast<ChannelValue>(v[first + 2]));
        };
        return {colour(0), colour(3)};
    }

    // A top-level window of the form's, by its object name, if it shows.
    QWidget* Shown(const QString& name) const {
        // Returns the first visible top-level widget with that name, or null if none is shown.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible())
                return window;
        }
        return nullptr;
    }

    // Lets queued events run until condition holds, or a bounded number of
    // rounds has passed: the focus comes back from another window by events.
    template <typename Condition> void Settle(Condition condition) {
        // At most 50 rounds. If the condition never holds, it returns anyway and the next check
        // reports what is wrong.
        for (int round = 0; round < 50 && !condition(); ++round)
            QCoreApplication::processEvents();
    }

    QString ColourCommandByKey() {
        // One of the five keyed commands, each equally likely.
        const layout::ColourCommand command = kKeyedCommands[Uniform(0, 4)];
        const char letter = layout::MenuItem(command).shortcut;
        // Maps the shortcut letter onto Qt's consecutive letter keys: 'C' becomes Key_A + 2, which
        // is Key_C.
        Key(Qt::Key_A + (letter - 'A'), Qt::ControlModifier | Qt::ShiftModifier);
        return QStringLiteral("Ctrl+Shift+") + QLatin1Char(letter);
    }

    // An item of the sample's menu that acts on the pair, by its keys: the
    // submenu's, then the item's. A disabled item leaves the menu open; Esc
    // closes what is left.
    QString ColourCommandFromMenu() {
        // Does nothing without the focus in the box. Check still runs on the unchanged window.
        if (!InBox())
            return QStringLiteral("no menu: the focus is not in the sample box");
        // Shift+F10 opens the sample box's context menu.
        Key(Qt::Key_F10, Qt::ShiftModifier);
        // Offers only items routed to the pair or the verdict panel, and picks one of them
        // uniformly.
        std::vector<const layout::ColourMenuItem*> items;
        for (const layout::ColourMenuItem& item : layout::kColourMenu) {
            if (item.route == layout::CommandRoute::Pair ||
                item.route == layout::CommandRoute::VerdictPanel)
                items.push_back(&item);
        }
        const layout::ColourMenuItem& item = *items[std::size_t(Uniform(0, int(items.size()) - 1))];
        for (const layout::ColourSubmenu& submenu : layout::kColourSubmenus) {
            if (submenu.menu == item.menu) {
                // Sends the submenu's mnemonic only while a popup is active. If no menu opened,
                // nothing is sent.
                if (QWidget* menu = QApplication::activePopupWidget())
                    QTest::keyClick(menu, Qt::Key(Qt::Key_A + (submenu.mnemonic - 'A')));
            }
        }
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key(Qt::Key_A + (item.mnemonic - 'A')));
        // Presses Esc until no popup remains, so no menu is left open for the next action.
        while (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
        return QStringLiteral("menu item ") + QString::fromUtf8(item.label);
    }

    // 色を入力: a colour typed over the background field, then Enter or Esc.
    QString EnterColours() {
        // Remembered so that closing the dialog can wait for the focus to come back here.
        QWidget* had = QApplication::focusWidget();
        Key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = form_->findChild<QDialog*>(QStringLiteral("colourEntry"));
        if (!dialog || !dialog->isVisible())
            return QStringLiteral("the dialog for typing colours did not open");
        struct Typed {
            const char* text;
            std::optional<ColourValue> background; // set by Enter; none: not a colour
        };
        // A text with no background value makes Enter leave the dialog open, and the pair is not
        // checked afterwards.
        static const Typed kTexts[] = {{"#123", 0x332211},
                                       {"ｒｅｄ", 0x0000FF},
                                       {"hsl(", std::nullopt},
                                       {"oklch(70% 0.1 150)", std::nullopt}};
        const Typed& typed = kTexts[Uniform(0, 3)];
        // The pair before anything is typed is what Esc must leave.
        const ColourPair before = Pair();
        QWidget* field = dialog->findChild<QWidget*>(QStringLiteral("background"));
        // The focus reaches the field through events, so they are run until it has it.
        Settle([field] { return field && field->hasFocus(); });
        // Ctrl+A selects the field's old contents, so the commit replaces them.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // As an input method commits it: full-width text has no keys of its own.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(typed.text));
        QApplication::sendEvent(field, &commit);
        const bool enter = Uniform(0, 1);
        QTest::keyClick(field, enter ? Qt::Key_Return : Qt::Key_Escape);
        if (dialog->isVisible()) // Enter on a field that reads no colour
            QTest::keyClick(field, Qt::Key_Escape);
        Settle([had] { return QApplication::focusWidget() == had; });
        // Enter with a colour sets the background and keeps the text colour. Esc keeps the pair.
        // Enter on a non-colour leaves expected_ empty, so the pair goes unchecked.
        expected_.reset();
        if (enter && typed.background)
            expected_ = ColourPair{*typed.background, before.text};
        else if (!enter)
            expected_ = before;
        return QStringLiteral("色を入力 %1, then %2")
            .arg(QString::fromUtf8(typed.text),
                 enter ? QStringLiteral("Enter") : QStringLiteral("Esc"));
    }

    // 見え方 shown, checked for the pair, and closed by its key or Esc.
    QString ShowViews() {
        QWidget* had = QApplication::focusWidget();
        Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* views = Shown(QStringLiteral("VisionWindow"));
        if (!views)
            return QStringLiteral("the views window did not open");
        // Problems are kept in viewsFailure_ rather than returned, so the action's description is
        // kept and Check reports the problem first.
        viewsFailure_.clear();
        const auto* usual = views->findChild<QLabel*>(QStringLiteral("verdict0"));
        if (!usual || usual->text().isEmpty())
            viewsFailure_ = QStringLiteral("the views window shows no verdict");
        Settle([views] { return views->isAncestorOf(QApplication::focusWidget()); });
        // Closes the window at random, by Esc or by its own toggle key, sent to its focused
        // widget.
        if (Uniform(0, 1))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                            Qt::ControlModifier | Qt::ShiftModifier);
        Settle([had] { return QApplication::focusWidget() == had; });
        // Checked after the focus has come back, so a close still in flight can finish first.
        if (views->isVisible())
            viewsFailure_ = QStringLiteral("the views window stayed open");
        return QStringLiteral("views window shown and closed");
    }

    // A colour of the pair taken from the screen: the known window's, or the
    // pick cancelled.
    QString Pick() {
        QWidget* had = QApplication::focusWidget();
        const bool text = Uniform(0, 1);
        const bool take = Uniform(0, 1);
        const ColourPair before = Pair();
        // The known window in sight: the mixer, resized over it, goes back.
        if (form_->frameGeometry().intersects(kKnownPlace)) {
            form_->showNormal();
            form_->resize(layout::TwipsToPixels(layout::kForm1.clientWidth),
                          layout::TwipsToPixels(layout::kForm1.clientHeight));
        }
        known_.raise();
        // Puts the pointer on the known square's centre before the picker opens.
        QCursor::setPos(kKnownPlace.center());
        // True only if the topmost widget at the centre is the known window.
        const bool knownInSight = QApplication::widgetAt(kKnownPlace.center()) == &known_;
        Key(text ? Qt::Key_T : Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* overlay = Shown(QStringLiteral("PickOverlay"));
        if (!overlay)
            return QStringLiteral("the screen picker did not open");
        QTest::keyClick(overlay, take ? Qt::Key_Return : Qt::Key_Escape);
        Settle([had] { return QApplication::focusWidget() == had; });
        // Cancelling keeps the pair. Taking sets the chosen colour to the known one. Taking while
        // the square is covered leaves the pair unchecked.
        expected_ = before;
        if (take && !knownInSight)
            expected_.reset(); // a side window of ours stands over the known one
        else if (take)
            (text ? expected_->text : expected_->background) = kKnownColour;
        return QStringLiteral("%1 %2 colour from the screen")
            .arg(take ? QStringLiteral("took the") : QStringLiteral("cancelled taking the"),
                 text ? QStringLiteral("text") : QStringLiteral("background"));
    }

    QString Act() {
        // Clears each action's expectations first, so only the action that sets them is checked
        // against them.
        tabbed_ = false;
        expected_.reset();
        viewsFailure_.clear();
        // 21 equally likely outcomes. Typing has two cases, 7 and 8, so it is twice as likely, and
        // 15 falls to the default close.
        switch (Uniform(0, 20)) {
        case 16:
            return ColourCommandByKey();
        case 17:
            return ColourCommandFromMenu();
        case 18:
            return EnterColours();
        case 19:
            return ShowViews();
        case 20:
            return Pick();
        case 0: {
            QScrollBar* bar = AnyBar();
            // On a horizontal bar, the sub-line arrow is the left one.
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              SubControlCentre(bar, QStyle::SC_ScrollBarSubLine));
            return QStringLiteral("left arrow of ") + bar->objectName();
        }
        case 1: {
            QScrollBar* bar = AnyBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              SubControlCentre(bar, QStyle::SC_ScrollBarAddLine));
            return QStringLiteral("right arrow of ") + bar->objectName();
        }
        case 2: {
            QScrollBar* bar = AnyBar();
            const auto page =
                Uniform(0, 1) ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage;
            const QPoint at = SubControlCentre(bar, page);
            // Pressed and released with other events between: a held click.
            QTest::mousePress(bar, Qt::LeftButton, {}, at);
            QTest::mouseMove(bar, at + QPoint(1, 0));
            QCoreApplication::processEvents();
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
            return QStringLiteral("track click on ") + bar->objectName();
        }
        case 3: {
            QScrollBar* bar = AnyBar();
            QTest::mousePress(bar, Qt::LeftButton, {},
                              SubControlCentre(bar, QStyle::SC_ScrollBarSlider));
            QPoint at;
            // Makes 1 to 3 moves to points up to 60 px beyond the bar's width and 40 px beyond its
            // height, so drags also leave the bar. The release is at the last point.
            for (int moves = Uniform(1, 3); moves > 0; --moves) {
                at = QPoint(Uniform(-60, bar->width() + 60), Uniform(-40, bar->height() + 40));
                QTest::mouseMove(bar, at);
            }
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
            return QStringLiteral("drag of %1 released at %2,%3")
                .arg(bar->objectName())
                .arg(at.x())
                .arg(at.y());
        }
        case 4: {
            // With the focus in the box, this case does Home or End there. Elsewhere it presses
            // one of eight navigation keys on whatever has the focus.
            if (InBox())
                return MoveInBox();
            static constexpr int kSteps[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                             Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                             Qt::Key_Home, Qt::Key_End};
            const int key = kSteps[Uniform(0, 7)];
            Key(key);
            // The key is named by its Qt code in hexadecimal.
            return QStringLiteral("key %1 on ").arg(key, 0, 16) +
                   QApplication::focusWidget()->objectName();
        }
        case 5:
            // Lets Run model the select-all that entering the box by Tab gives.
            tabbed_ = true;
            if (Uniform(0, 1)) {
                Key(Qt::Key_Tab);
                return QStringLiteral("Tab");
            }
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            return QStringLiteral("Shift+Tab");
        case 6: {
            QScrollBar* bar = AnyBar();
            // A one-notch vertical wheel turn, 120 up or down, sent straight to the bar's centre.
            const QPointF at(bar->rect().center());
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(),
                              QPoint(0, Uniform(0, 1) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
            return QStringLiteral("wheel on ") + bar->objectName();
        }
        case 7:
        case 8: {
            const QString typed = kTyped[Uniform(0, int(kTyped.size()) - 1)];
            // Modelled before sending, while InBox still says where the focus was.
            ExpectInsertion(typed);
            // Key_unknown with text delivers even a several-character entry as one key event.
            QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), Qt::Key_unknown, typed,
                                Qt::NoModifier);
            return QStringLiteral("typed ") + typed;
        }
        case 9: {
            const QString committed = kTyped[Uniform(0, int(kTyped.size()) - 1)];
            ExpectInsertion(committed);
            QInputMethodEvent commit(QString(), {});
            commit.setCommitString(committed);
            // Goes to whatever has the focus. The model changes only if that is the box.
            QApplication::sendEvent(QApplication::focusWidget(), &commit);
            return QStringLiteral("input method committed ") + committed;
        }
        case 10: {
            const QStringList texts = PasteTexts();
            const QString text = texts[Uniform(0, int(texts.size()) - 1)];
            QApplication::clipboard()->setText(text);
            // An empty clipboard with nothing selected is expected to leave the box alone. With a
            // selection, the empty insertion deletes it.
            if (!text.isEmpty() || model_.HasSelection())
                ExpectInsertion(text);
            Key(Qt::Key_V, Qt::ControlModifier);
            return QStringLiteral("paste of %1 characters").arg(text.size());
        }
        case 11: {
            // Bytes that are not UTF-8 arrive as replacement characters.
            auto* data = new QMimeData;
            data->setData(QStringLiteral("text/plain"), QByteArray("\xff\xfe\xc3(\xe3\x81", 6));
            // The clipboard takes ownership of the mime data.
            QApplication::clipboard()->setMimeData(data);
            // The expected text is read back from the clipboard, so the model inserts whatever the
            // clipboard gives for these bytes.
            const QString text = QApplication::clipboard()->text();
            if (!text.isEmpty() || model_.HasSelection())
                ExpectInsertion(text);
            Key(Qt::Key_V, Qt::ControlModifier);
            return QStringLiteral("paste of invalid UTF-8");
        }
        case 12: {
            // A click puts the cursor under the pointer; a key then puts it
            // where the session knows it to be.
            QLineEdit* sample = Sample();
            // x runs from 2 to width minus 3 and y is fixed at 10. Where the cursor lands is
            // unknown to the model until the key.
            QTest::mouseClick(sample, Qt::LeftButton, {},
                              QPoint(Uniform(2, sample->width() - 3), 10));
            static constexpr int kKnown[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_A};
            const int key = kKnown[Uniform(0, 2)];
            if (key == Qt::Key_A) {
                Key(key, Qt::ControlModifier);
                model_.SelectAll();
            } else {
                Key(key);
                model_.MoveTo(key == Qt::Key_Home ? 0 : model_.text.size(), false);
            }
            return QStringLiteral("click in the sample box, then key %1").arg(key, 0, 16);
        }
        case 13:
            // Random size from 50 by 50 to 1200 by 900. Check then expects every control where it
            // was.
            form_->resize(Uniform(50, 1200), Uniform(50, 900));
            return QStringLiteral("resize");
        case 14:
            if (form_->isMaximized())
                form_->showNormal();
            else
                form_->showMaximized();
            return QStringLiteral("maximise or restore");
        default: {
            // The window closed by the user while a thumb is held.
            QScrollBar* bar = AnyBar();
            // The thumb is held and moved, the window is closed, and the release arrives after the
            // close.
            QTest::mousePress(bar, Qt::LeftButton, {},
                              SubControlCentre(bar, QStyle::SC_ScrollBarSlider));
            QTest::mouseMove(bar, QPoint(Uniform(0, bar->width()), bar->height() / 2));
            form_->close();
            QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(1, 1));
            // Run sees no window, skips Check and opens a new window on the next action.
            form_.reset();
            return QStringLiteral("close during a drag");
        }
        }
    }

    // Returns the first failure found, or an empty string when every check holds. The order is the
    // views window, the expected pair, the verdict panel, channel values and readouts, the
    // sample's colours, control places, then the text model.
    QString Check() const {
        if (!viewsFailure_.isEmpty())
            return viewsFailure_;
        // The pair is compared only when the action set what it must be.
        if (expected_ && Pair() != *expected_)
            return QStringLiteral("pair %1 on %2, expected %3 on %4")
                .arg(QString::fromStdString(WebColour(Pair().text)),
                     QString::fromStdString(WebColour(Pair().background)),
                     QString::fromStdString(WebColour(expected_->text)),
                     QString::fromStdString(WebColour(expected_->background)));
        // An open verdict panel says the pair's verdict.
        if (const QWidget* panel = Shown(QStringLiteral("VerdictPanel"))) {
            const auto* line = panel->findChild<QLabel*>(QStringLiteral("verdict"));
            if (!line || line->text() != QString::fromStdString(VerdictLine(Pair())))
                return QStringLiteral("the verdict panel says %1")
                    .arg(line ? line->text() : QStringLiteral("nothing"));
        }
        // Each bound bar must lie in 0 to 255 and show in unpadded decimal and upper-case hex:
        // value 10 must read "10" and "A".
        for (const ChannelBinding& binding : kChannelBindings) {
            const int value = Bar(static_cast<std::size_t>(binding.bar))->value();
            if (value < 0 || value > 255)
                return QStringLiteral("value %1 out of range").arg(value);
            if (Readout(binding.decimalReadout)->text() != QString::number(value) ||
                Readout(binding.hexReadout)->text() != QString::number(value, 16).toUpper())
                return QStringLiteral("readouts of %1 do not show %2")
                    .arg(QString::fromUtf8(layout::RowOf(binding.bar).name))
                    .arg(value);
        }

        QLineEdit* sample = Sample();
        // Composes a group's colour from its three bars, in the order GroupScrollBars gives.
        const auto groupColour = [this](ColourGroup group) {
            const std::array<ScrollBar, 3> bars = GroupScrollBars(group);
            return ColourOf(
                ComposeColour(static_cast<ChannelValue>(Bar(std::size_t(bars[0]))->value()),
                              static_cast<ChannelValue>(Bar(std::size_t(bars[1]))->value()),
                              static_cast<ChannelValue>(Bar(std::size_t(bars[2]))->value())));
        };
        const QColor back = groupColour(ColourGroup::Background);
        const QColor fore = groupColour(ColourGroup::Text);
        // Renders the pixel 3 px in from the box's bottom-right corner into a 1 by 1 image and
        // compares it with the background colour.
        QImage pixel(1, 1, QImage::Format_ARGB32);
        sample->render(&pixel, QPoint(), QRegion(sample->width() - 3, sample->height() - 3, 1, 1));
        if (pixel.pixelColor(0, 0) != back)
            return QStringLiteral("background %1, expected %2")
                .arg(pixel.pixelColor(0, 0).name(), back.name());
        // The text colour is read from the palette, not from pixels.
        if (sample->palette().color(QPalette::Text) != fore)
            return QStringLiteral("text colour %1, expected %2")
                .arg(sample->palette().color(QPalette::Text).name(), fore.name());

        // places_ follows kForm1Controls in order, so each row index names the same control.
        for (qsizetype row = 0; row < places_.size(); ++row) {
            const QString name = QString::fromUtf8(layout::kForm1Controls[std::size_t(row)].name);
            if (form_->findChild<QWidget*>(name)->geometry() != places_[row])
                return name + QStringLiteral(" moved");
        }
        if (sample->text() != model_.text)
            return QStringLiteral("sample text differs at length %1, expected %2")
                .arg(sample->text().size())
                .arg(model_.text.size());
        if (sample->cursorPosition() != model_.cursor)
            return QStringLiteral("cursor at %1, expected %2")
                .arg(sample->cursorPosition())
                .arg(model_.cursor);
        // With nothing selected, only the length is compared. With a selection, its start must
        // match too.
        const qsizetype selected = sample->hasSelectedText() ? sample->selectionLength() : 0;
        if (selected != model_.SelectionEnd() - model_.SelectionStart() ||
            (selected && sample->selectionStart() != model_.SelectionStart()))
            return QStringLiteral("selection %1+%2, expected %3+%4")
                .arg(sample->selectionStart())
                .arg(selected)
                .arg(model_.SelectionStart())
                .arg(model_.SelectionEnd() - model_.SelectionStart());
        return {};
    }

    std::uint64_t seed_;
    std::mt19937_64 random_;
    std::unique_ptr<Form1> form_;
    // Each control's geometry as first shown in the current window.
    QList<QRect> places_;
    TextModel model_;
    // Cleared at the start of every action.
    bool tabbed_ = false; // the action was Tab or Shift+Tab
    // The known-colour window the picker is aimed at, kept for the whole session.
    QWidget known_;
    std::optional<ColourPair> expected_; // the pair the action must leave, where it knows
    // Set by ShowViews and reported by Check before anything else.
    QString viewsFailure_;
};

} // namespace

// Each call builds a new Session, with its own windows and its own generator seeded from seed.
SessionResult RunUserSession(std::uint64_t seed, std::uint64_t actions) {
    return Session(seed).Run(actions);
}

} // namespace tintbox::qt
