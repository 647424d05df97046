// Form1 on the offscreen platform, driven as a user drives it: mouse clicks
// on arrows and in tracks, drags of the thumb, key presses, Tab, typing.

#include "colour_commands.h"
#include "colour_vision.h"
#include "contrast.h"
#include "fonts.h"
#include "form1.h"
#include "layout.h"
#include "line_break_cases.h"
#include "line_breaks.h"
#include "nearest_passing.h"
#include "paste_cases.h"
#include "scroll_bar_points.h"
#include "translations.h"
#include "web_colour.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace tintbox;
using tintbox::qt::SubControlCentre;
using tintbox::qt::ThumbCentreAt;

namespace {

// Packs a QColor's red, green and blue into a ColourValue and drops alpha, so grabbed pixels and
// palette colours can be compared with the logic's values or passed to ContrastRatio.
ColourValue Value(const QColor& colour) {
    return ComposeColour(ChannelValue(colour.red()), ChannelValue(colour.green()),
                         ChannelValue(colour.blue()));
}

// Each way a user can move a scroll bar by one step or to an end. Perform turns each one into a
// click on a part of the bar, a key press or a wheel notch.
enum class UserAction {
    LeftArrow,
    RightArrow,
    TrackLeft,
    TrackRight,
    KeyLeft,
    KeyRight,
    KeyUp,
    KeyDown,
    KeyPageUp,
    KeyPageDown,
    KeyHome,
    KeyEnd,
    WheelUp,
    WheelDown,
};

// The roads by which a user pastes into the sample box.
enum class PasteRoad { CtrlV, ShiftInsert, ContextMenu, MiddleButton };

// QChar and char16_t are both 16-bit UTF-16 units, so the view's data is read as QChars directly.
// The size is passed explicitly, so the view need not end in a null.
QString FromUtf16(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// A string that has a character of the Japanese scripts or full-width forms.
bool IsJapanese(const QString& text) {
    // One code unit at or above U+3000 is enough, so an item mixing Japanese words with a Latin
    // key letter passes, while all-Latin wording fails.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x3000; });
}

} // namespace

// Registers both enums so QTest::addColumn and QFETCH can store them in data rows.
Q_DECLARE_METATYPE(UserAction)
Q_DECLARE_METATYPE(PasteRoad)

class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<qt::Form1> form;

    // Looks the bar up by object name on each call, so it finds the current form's bar after
    // init() builds a new form. It returns null if no child has that name.
    QScrollBar* Bar(const char* name) const {
        return form->findChild<QScrollBar*>(QLatin1String(name));
    }
    QLabel* Label(const char* name) const { return form->findChild<QLabel*>(QLatin1String(name)); }
    // Text1 is the sample box's object name; the layout table and the Tab order test use the same
    // name.
    QLineEdit* Sample() const { return form->findChild<QLineEdit*>(QStringLiteral("Text1")); }

    // The background the sample box is painted with, read from its pixels
    // clear of the text and the border.
    QColor SampleBackground() const {
        // grab() paints the box afresh into a pixmap, so this is what the box would paint now, not
        // what the screen shows. The point 4 pixels in from the bottom right lies below the single
        // line of text and inside the border.
        const QImage image = Sample()->grab().toImage();
        return image.pixelColor(image.width() - 4, image.height() - 4);
    }

    // Label10 to Label21, in order: the background's decimal red, green and blue, the text's
    // decimal red, green and blue, then the same six in upper-case hex without padding.
    QStringList ReadoutTexts() const {
        QStringList texts;
        for (int n = 10; n <= 21; ++n)
            texts << Label(qPrintable(QStringLiteral("Label%1").arg(n)))->text();
        return texts;
    }

    // The key goes to the window, not to a widget, so it reaches whatever holds the focus, and the
    // window's shortcuts see it as they would see a real key press.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);
    }

    // What a user does to replace the sample text with the clipboard's:
    // click in the box, Ctrl+A, Ctrl+V.
    void PasteOverSample(QMimeData* clipboard) {
        // QClipboard takes ownership of the QMimeData, so callers hand over a new one and never
        // delete it.
        QApplication::clipboard()->setMimeData(clipboard);
        QLineEdit* sample = Sample();
        // The click moves the focus into the box. Ctrl+A then selects all of it, so the paste
        // replaces the text instead of inserting at the cursor.
        QTest::mouseClick(sample, Qt::LeftButton, {}, sample->rect().center());
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_V, Qt::ControlModifier);
    }
    void PasteOverSample(const QString& text) {
        auto* clipboard = new QMimeData;
        clipboard->setText(text);
        PasteOverSample(clipboard);
    }

    void Perform(QScrollBar* bar, UserAction action) {
        // SubControlCentre asks the style where the arrow or the track part lies, so clicks land
        // where the current style draws them.
        const auto click = [bar](QStyle::SubControl control) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, SubControlCentre(bar, control));
        };
        const auto wheel = [bar](int delta) {
            // One notch, 120 in eighths of a degree, given as angleDelta, with no pixel delta, no
            // buttons and no phase. The wheel rows expect an upward, positive notch to lower the
            // value by one.
            QWheelEvent event(
                QPointF(bar->rect().center()), QPointF(bar->mapToGlobal(bar->rect().center())),
                QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Sent straight to the bar, which is what would lie under the pointer during a real
            // wheel turn.
            QApplication::sendEvent(bar, &event);
        };
        // The focus comes first so that key actions go to this bar; a key press needs the focus
        // already in place.
        bar->setFocus();
        switch (action) {
        case UserAction::LeftArrow:
            return click(QStyle::SC_ScrollBarSubLine);
        case UserAction::RightArrow:
            return click(QStyle::SC_ScrollBarAddLine);
        case UserAction::TrackLeft:
            return click(QStyle::SC_ScrollBarSubPage);
        case UserAction::TrackRight:
            return click(QStyle::SC_ScrollBarAddPage);
        case UserAction::KeyLeft:
            return Press(Qt::Key_Left);
        case UserAction::KeyRight:
            return Press(Qt::Key_Right);
        case UserAction::KeyUp:
            return Press(Qt::Key_Up);
        case UserAction::KeyDown:
            return Press(Qt::Key_Down);
        case UserAction::KeyPageUp:
            return Press(Qt::Key_PageUp);
        case UserAction::KeyPageDown:
            return Press(Qt::Key_PageDown);
        case UserAction::KeyHome:
            return Press(Qt::Key_Home);
        case UserAction::KeyEnd:
            return Press(Qt::Key_End);
        case UserAction::WheelUp:
            return wheel(120);
        case UserAction::WheelDown:
            return wheel(-120);
        }
    }

    // Moves a bar from where it stands to value with arrow clicks, as a user
    // would; used to set up a state before the action under test.
    void StepTo(QScrollBar* bar, int value) {
        // Each arrow click moves one step over the 0 to 255 range, so this takes as many clicks as
        // the distance. The loop ends only when a click reaches value, so every click must move
        // the bar.
        while (bar->value() != value)
            Perform(bar, bar->value() < value ? UserAction::RightArrow : UserAction::LeftArrow);
    }

    // Pastes the clipboard (or, for the middle button, the X selection)
    // where the sample box's cursor stands.
    void PasteBy(PasteRoad road, const QString& text) {
        QLineEdit* sample = Sample();
        switch (road) {
        case PasteRoad::CtrlV:
            // Ctrl+V and Shift+Insert both paste the clipboard, so each road sets the clipboard
            // first and then presses its key. The text goes wherever the caller left the cursor.
            QApplication::clipboard()->setText(text);
            return Press(Qt::Key_V, Qt::ControlModifier);
        case PasteRoad::ShiftInsert:
            QApplication::clipboard()->setText(text);
            return Press(Qt::Key_Insert, Qt::ShiftModifier);
        case PasteRoad::ContextMenu: {
            QApplication::clipboard()->setText(text);
            QMenu* menu = OpenSampleMenu();
            // Qt's own item text, in the translation that initTestCase installs. startsWith allows
            // the item to carry more text after the label.
            const QString pasteText = QLineEdit::tr("&Paste");
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(pasteText))
                    paste = action;
            }
            // A failed QVERIFY returns only from this helper. The test is already marked as
            // failed, and the checks after the call fail too.
            QVERIFY(paste);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            return;
        }
        case PasteRoad::MiddleButton: {
            // A middle-button paste takes the X selection, not the clipboard.
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            // Pressed on the cursor, so the text goes in where it stands.
            const QPoint at = sample->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QTest::mouseClick(sample, Qt::MiddleButton, {}, at);
            return;
        }
        }
    }

    // Right-clicks the sample box and returns the menu that opens.
    QMenu* OpenSampleMenu() {
        QLineEdit* sample = Sample();
        const QPoint at = sample->rect().center();
        // A mouse-reason context event at the box's centre, with the global position where the
        // menu opens.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, sample->mapToGlobal(at));
        QApplication::sendEvent(sample, &event);
        // The box's menu must already be up when sendEvent returns. A menu run in a nested loop of
        // its own, as the bar's is, would need the timer that scrollBarMenuIsJapanese uses. The
        // result is null if no popup is showing.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Text as an input method commits it: how Japanese is typed.
    void Commit(const QString& text) {
        // Only a commit string, with no preedit: the text goes in at the cursor as one insertion
        // without key events. That lets the tests enter characters no key types, and line breaks.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(Sample(), &commit);
    }

    // Puts text in the emptied sample box by typing it, then the cursor
    // after its first character.
    void TypeIntoSample(const QString& text) {
        // The click focuses the box, and Ctrl+A with Delete empties it. Home then Right leave the
        // cursor after the first character, so after typing 前後 a paste lands between the two.
        QLineEdit* sample = Sample();
        QTest::mouseClick(sample, Qt::LeftButton, {}, sample->rect().center());
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        Commit(text);
        Press(Qt::Key_Home);
        Press(Qt::Key_Right);
    }

private slots:
    // Loads Qt's own Japanese translation for the whole run. The line edit's and the bar's menus
    // show it, and PasteBy looks up the Paste item by its translated text.
    void initTestCase() { QVERIFY(qt::InstallQtTranslation()); }

    // A new form for each test, shown and active before the test starts so that key presses reach
    // it; cleanup destroys it. The clipboard and the application palette are shared by all tests
    // and outlive each form.
    void init() {
        form = std::make_unique<qt::Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // One row for each entry of the layout table, named by the control's object name.
    void controlsStandWhereTheTablePutsThem_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(layout::kForm1Controls.size()); ++row)
            QTest::newRow(layout::kForm1Controls[size_t(row)].name.data()) << row;
    }
    void controlsStandWhereTheTablePutsThem() {
        QFETCH(int, row);
        const layout::ControlSpec& entry = layout::kForm1Controls[size_t(row)];
        QWidget* widget = form->findChild<QWidget*>(QString::fromUtf8(entry.name));
        QVERIFY(widget);
        // The table gives places and sizes in units of a fifteenth of a pixel, cut by integer
        // division, so a left of 480 becomes the sample box's 32.
        QCOMPARE(widget->geometry(),
                 QRect(entry.left / 15, entry.top / 15, entry.width / 15, entry.height / 15));
        // Readouts keep the application's font family, while captions and the sample box use the
        // Japanese gothic family.
        const QFont defaultFont = QApplication::font();
        switch (entry.kind) {
        case layout::ControlKind::CaptionLabel: {
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY(label);
            QCOMPARE(label->text(), QString::fromUtf8(entry.text));
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            QCOMPARE(label->frameShape(), QFrame::NoFrame);
            // Captions are fixed at 9 points; readouts take their size from kDialogFontPoints
            // instead.
            QCOMPARE(label->font().pointSize(), 9);
            QCOMPARE(label->font().family(), qt::JapaneseGothicFamily());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            break;
        }
        case layout::ControlKind::Readout: {
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY(label);
            QCOMPARE(label->text(), QString::fromUtf8(entry.text));
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QCOMPARE(label->frameShadow(), QFrame::Sunken);
            QVERIFY(label->frameShape() != QFrame::NoFrame);
            QCOMPARE(label->font().family(), defaultFont.family());
            QCOMPARE(label->font().pointSize(), layout::kDialogFontPoints);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // Three digits fit inside the border.
            QVERIFY(label->fontMetrics().horizontalAdvance(QStringLiteral("255")) <=
                    label->contentsRect().width());
            break;
        }
        case layout::ControlKind::ScrollBar: {
            auto* bar = qobject_cast<QScrollBar*>(widget);
            QVERIFY(bar);
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 255);
            // Both steps are 1, so arrow clicks, keys and track clicks all move a bar by one over
            // the 0 to 255 range.
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 1);
            // Each bar starts at its table value: 255 for the background's channels and 0 for the
            // text's, as the starting readouts show.
            QCOMPARE(bar->value(), entry.value);
            // At least TabFocus, so Tab reaches every bar.
            QVERIFY(bar->focusPolicy() & Qt::TabFocus);
            break;
        }
        case layout::ControlKind::SampleBox: {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            QVERIFY(edit);
            // The starting text, 16 characters long; sampleTakesTextBeyondQtsDefaultLimit counts
            // on that length.
            QCOMPARE(edit->text(), QStringLiteral("文字はこんな色です。(^^;) "));
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            QCOMPARE(edit->font().pointSize(), 12);
            QCOMPARE(edit->font().family(), qt::JapaneseGothicFamily());
            // The same sunken border as the readouts': its left edge is the
            // colour of a readout's left edge, and differs from the inside.
            const QImage box = edit->grab().toImage();
            // Label10, the first readout, serves as the reference border.
            const QImage readout = Label("Label10")->grab().toImage();
            QCOMPARE(box.pixelColor(0, box.height() / 2),
                     readout.pixelColor(0, readout.height() / 2));
            // The border must differ from the field, or the equal-edge check above would pass with
            // no border drawn at all.
            QVERIFY(box.pixelColor(0, box.height() / 2) != SampleBackground());
            // Editable: the typing and paste tests depend on it.
            QVERIFY(!edit->isReadOnly());
            break;
        }
        }
    }

    void windowHasItsCaptionSizeAndNoOtherControls() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form->size(), QSize(485, 413));
        // Exactly 30 direct children, so any extra widget added to the form fails here.
        QCOMPARE(form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 30);
        // The readouts' right edges line up with the sample box's.
        QCOMPARE(Label("Label10")->geometry().right(), Sample()->geometry().right());
        QCOMPARE(Label("Label21")->geometry().right(), Sample()->geometry().right());
        // HScroll2's rectangle is the one borders_test checks its 1:1 frame against.
        QCOMPARE(Bar("HScroll2")->geometry(), QRect(64, 48, 345, 17));
        QCOMPARE(Sample()->geometry(), QRect(32, 216, 409, 185));
    }

    void startsWithStoredCaptionsTheBarsPairAndFocusOnTheFirstBar() {
        // White background and black text at start, in both the decimal and the hex readouts.
        QCOMPARE(ReadoutTexts(), QStringList({"255", "255", "255", "0", "0", "0", "FF", "FF", "FF",
                                              "0", "0", "0"}));
        QCOMPARE(SampleBackground(), QColor(255, 255, 255));
        QCOMPARE(Sample()->palette().color(QPalette::Text), QColor(0, 0, 0));
        // The first bar holds the focus at start; the focus and key tests take this as given.
        QCOMPARE(QApplication::focusWidget(), Bar("HScroll1"));
    }

    // A dark palette does not reach the box: it shows the bars' pair.
    void startsWithTheBarsPairOnADarkPalette() {
        // The form that init() built saw the old palette, so it is destroyed and the next one is
        // built under the dark palette.
        form.reset();
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        QApplication::setPalette(dark);
        // The palette is application-wide. The guard restores it even when a QCOMPARE returns
        // early, so later tests see the usual palette.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        // Calls init() directly to build, show and activate the form under the dark palette.
        init();
        // Base would paint the field #202020, but the box shows the bars' white instead, with
        // black text rather than the palette's light grey.
        QCOMPARE(SampleBackground(), QColor(255, 255, 255));
        QCOMPARE(Sample()->palette().color(QPalette::Text), QColor(0, 0, 0));
        Perform(Bar("HScroll1"), UserAction::LeftArrow);
        QCOMPARE(SampleBackground(), QColor(254, 255, 255));
        QCOMPARE(Sample()->palette().color(QPalette::Text), QColor(0, 0, 0));
    }

    void greenBackgroundArrowClickFromWhite() {
        // The text colour before the step, to show that a background step leaves it alone.
        const QColor text = Sample()->palette().color(QPalette::Text);
        Perform(Bar("HScroll2"), UserAction::LeftArrow);
        QCOMPARE(Bar("HScroll2")->value(), 254);
        QCOMPARE(SampleBackground(), QColor(255, 254, 255));
        QCOMPARE(Sample()->palette().color(QPalette::Text), text);
        // Only the green background readouts change: Label11 to 254 and Label17 to FE.
        QCOMPARE(ReadoutTexts(), QStringList({"255", "254", "255", "0", "0", "0", "FF", "FE", "FF",
                                              "0", "0", "0"}));
    }

    // What the platform shows, not a fresh rendering: grab() would paint the
    // box anew and hide a box that never asked to be repainted.
    void platformShowsTheNewColourAfterEachStep() {
        // The box's geometry is in the form's coordinates, which match grabWindow's image before
        // device scaling.
        const QRect box = Sample()->geometry();
        const QPoint inside = box.bottomRight() - QPoint(4, 4);
        const auto shown = [this, inside] {
            // Lets pending paint requests reach the platform before it is asked for the window's
            // pixels.
            QCoreApplication::processEvents();
            const QImage screen = form->screen()->grabWindow(form->winId()).toImage();
            const qreal ratio = screen.devicePixelRatio();
            // The screen image is in device pixels, so scaling the logical point by its ratio
            // finds the same place at any ratio.
            return screen.pixelColor((QPointF(inside) * ratio).toPoint());
        };
        Perform(Bar("HScroll2"), UserAction::LeftArrow);
        QCOMPARE(shown(), QColor(255, 254, 255));
        // Five left-arrow clicks from 255, each of which must reach the screen.
        StepTo(Bar("HScroll1"), 250);
        QCOMPARE(shown(), QColor(250, 254, 255));
    }

    // Each row sets a bar to from, does one action and expects to. Because both steps are 1, track
    // clicks and the Page keys move one step like the arrows do.
    void eachUserActionStepsAndNotifiesOnce_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<UserAction>("action");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("left arrow") << "HScroll1" << UserAction::LeftArrow << 255 << 254;
        QTest::newRow("right arrow") << "HScroll4" << UserAction::RightArrow << 0 << 1;
        QTest::newRow("track left of thumb moves one")
            << "HScroll3" << UserAction::TrackLeft << 255 << 254;
        QTest::newRow("track right of thumb moves one")
            << "HScroll5" << UserAction::TrackRight << 0 << 1;
        QTest::newRow("track right from the middle")
            << "HScroll6" << UserAction::TrackRight << 9 << 10;
        QTest::newRow("key left") << "HScroll4" << UserAction::KeyLeft << 5 << 4;
        QTest::newRow("key right") << "HScroll4" << UserAction::KeyRight << 5 << 6;
        // Up and PageUp lower the value, and Down and PageDown raise it, matching Left and Right.
        QTest::newRow("key up reads as left") << "HScroll5" << UserAction::KeyUp << 5 << 4;
        QTest::newRow("key down reads as right") << "HScroll5" << UserAction::KeyDown << 5 << 6;
        QTest::newRow("page up decreases") << "HScroll6" << UserAction::KeyPageUp << 5 << 4;
        QTest::newRow("page down increases") << "HScroll6" << UserAction::KeyPageDown << 5 << 6;
        // Home and End jump straight to the ends, still with a single change.
        QTest::newRow("home") << "HScroll2" << UserAction::KeyHome << 255 << 0;
        QTest::newRow("end") << "HScroll5" << UserAction::KeyEnd << 0 << 255;
        // An upward notch lowers the value, from 255 to 254.
        QTest::newRow("wheel up") << "HScroll3" << UserAction::WheelUp << 255 << 254;
        QTest::newRow("wheel down") << "HScroll6" << UserAction::WheelDown << 3 << 4;
    }
    void eachUserActionStepsAndNotifiesOnce() {
        QFETCH(QString, bar);
        QFETCH(UserAction, action);
        QFETCH(int, from);
        QFETCH(int, to);
        QScrollBar* scrollBar = Bar(qPrintable(bar));
        // The setup steps happen before the spy exists, so only the action's own change is
        // counted.
        StepTo(scrollBar, from);
        QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
        Perform(scrollBar, action);
        QCOMPARE(scrollBar->value(), to);
        // Exactly one valueChanged, so an action that signalled twice fails here.
        QCOMPARE(changes.size(), 1);

        // The bar's last digit picks its binding: HScroll4 gives 4 - 1, index 3. This holds for
        // the single-digit names HScroll1 to HScroll6.
        const auto binding = kChannelBindings[size_t(bar.back().digitValue() - 1)];
        // RowOf finds the readout's table row, whose name is the label's object name. The decimal
        // readout must show to, and the hex one its upper-case hex, so 10 shows as A.
        QCOMPARE(Label(layout::RowOf(binding.decimalReadout).name.data())->text(),
                 QString::number(to));
        QCOMPARE(Label(layout::RowOf(binding.hexReadout).name.data())->text(),
                 QString::number(to, 16).toUpper());
    }

    void trackClickStepsOneEvenWhereTheStyleJumpsToTheClick() {
        // Some desktops' styles move the thumb straight to a clicked point.
        class JumpingStyle : public QProxyStyle {
        public:
            // Setting this hint to 1 makes a Qt scroll bar jump to a left click in its track;
            // every other hint falls through to the proxied style.
            int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* data) const override {
                if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
                    return 1;
                return QProxyStyle::styleHint(hint, option, widget, data);
            }
        };
        // Only the name is kept for restoring the style: the application owns the style it is
        // given, and setting a new one may delete the old one.
        QStyle* original = QApplication::style();
        const QString originalName = original->name();
        QApplication::setStyle(new JumpingStyle);
        // A form built after the swap, so its bars use the jumping style; it replaces the form
        // that init() built.
        form = std::make_unique<qt::Form1>();
        form->show();
        QScrollBar* bar = Bar("HScroll4");
        // Three quarters along the track, right of the thumb at 0, where a jump to the click would
        // not give 1.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
        // The value is read before the form goes, and the style is restored before the check, so a
        // failure does not leave the jumping style for later tests.
        const int value = bar->value();
        form.reset();
        QApplication::setStyle(originalName);
        QCOMPARE(value, 1);
    }

    // Four arrows times five sets of modifiers gives 20 rows; Up steps like Left and Down like
    // Right.
    void arrowKeysStepTheWayTheyPointWithAnyModifier_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("step");
        const struct {
            const char* name;
            Qt::Key key;
            int step;
        } keys[] = {{"left", Qt::Key_Left, -1},
                    {"right", Qt::Key_Right, +1},
                    {"up", Qt::Key_Up, -1},
                    {"down", Qt::Key_Down, +1}};
        // KeypadModifier is what Qt sets for the arrows on the number pad, alone or with Shift.
        const struct {
            const char* name;
            Qt::KeyboardModifiers modifiers;
        } held[] = {{"alone", Qt::NoModifier},
                    {"with Shift", Qt::ShiftModifier},
                    {"with Ctrl", Qt::ControlModifier},
                    {"on the keypad", Qt::KeypadModifier},
                    {"on the keypad with Shift", Qt::KeypadModifier | Qt::ShiftModifier}};
        for (const auto& k : keys)
            for (const auto& h : held)
                QTest::addRow("%s %s", k.name, h.name) << int(k.key) << h.modifiers << k.step;
    }
    void arrowKeysStepTheWayTheyPointWithAnyModifier() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        QScrollBar* bar = Bar("HScroll5");
        // From 100 a step either way stays in range, so each row expects exactly 100 + step.
        StepTo(bar, 100);
        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        Press(key, modifiers);
        QCOMPARE(bar->value(), 100 + step);
        QCOMPARE(changes.size(), 1);
        // Label14, the text's decimal green readout, follows the bar.
        QCOMPARE(Label("Label14")->text(), QString::number(100 + step));
    }

    void arrowKeysWithAltLeaveTheBar() {
        QScrollBar* bar = Bar("HScroll5");
        StepTo(bar, 100);
        // Alt with an arrow, on the main keys or on the keypad, must leave the value alone.
        Press(Qt::Key_Left, Qt::AltModifier);
        Press(Qt::Key_Right, Qt::AltModifier | Qt::KeypadModifier);
        QCOMPARE(bar->value(), 100);
    }

    void dragUpdatesOnceOnRelease() {
        QScrollBar* bar = Bar("HScroll4");
        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        const QColor text = Sample()->palette().color(QPalette::Text);
        // The press lands on the thumb while the bar is at 0; ThumbCentreAt gives where the
        // thumb's centre stands for a value.
        QTest::mousePress(bar, Qt::LeftButton, {}, ThumbCentreAt(bar, 0));
        for (int value : {50, 120, 200}) {
            QTest::mouseMove(bar, ThumbCentreAt(bar, value));
            // sliderPosition follows the drag, but the value and everything tied to it wait: the
            // readout stays at 0 and the text colour does not change.
            QCOMPARE(bar->sliderPosition(), value);
            QCOMPARE(Label("Label13")->text(), QStringLiteral("0"));
            QCOMPARE(Sample()->palette().color(QPalette::Text), text);
        }
        // No valueChanged at all during the drag.
        QCOMPARE(changes.size(), 0);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, ThumbCentreAt(bar, 200));
        // The release commits the position once: one signal, value 200, readouts 200 and C8, and
        // red text at 200.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(bar->value(), 200);
        QCOMPARE(Label("Label13")->text(), QStringLiteral("200"));
        QCOMPARE(Label("Label19")->text(), QStringLiteral("C8"));
        QCOMPARE(Sample()->palette().color(QPalette::Text), QColor(200, 0, 0));
    }

    void groupsRecolourOnlyTheirOwnSide() {
        const QColor base = SampleBackground();
        const QColor text = Sample()->palette().color(QPalette::Text);
        // The text's green set to 10 changes only the text colour: the field stays, Label14 reads
        // 10 and Label20 reads A.
        StepTo(Bar("HScroll5"), 10);
        QCOMPARE(SampleBackground(), base);
        QCOMPARE(Sample()->palette().color(QPalette::Text), QColor(0, 10, 0));
        QCOMPARE(Label("Label14")->text(), QStringLiteral("10"));
        QCOMPARE(Label("Label20")->text(), QStringLiteral("A"));

        // Then the background's blue is set to 250, which leaves the text at (0, 10, 0).
        StepTo(Bar("HScroll3"), 250);
        QCOMPARE(SampleBackground(), QColor(255, 255, 250));
        QCOMPARE(Sample()->palette().color(QPalette::Text), QColor(0, 10, 0));
        // The text colour really changed from its start, so the earlier check did not compare two
        // equal colours.
        QVERIFY(text != QColor(0, 10, 0));
    }

    // Seven Tabs from HScroll1 pass through HScroll2 to HScroll6, then the box, then wrap back to
    // HScroll1.
    void tabVisitsBarsThenSampleAndWraps() {
        QStringList forward;
        for (int i = 0; i < 7; ++i) {
            Press(Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, QStringList({"HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6",
                                       "Text1", "HScroll1"}));
        // Backtab is sent with Shift, as Qt reports Shift+Tab. From HScroll1 it goes back to the
        // box.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    }

    void typingSurvivesRecolouringOnOneLine() {
        QLineEdit* sample = Sample();
        QTest::mouseClick(sample, Qt::LeftButton, {}, sample->rect().center());
        QCOMPARE(QApplication::focusWidget(), sample);
        // End puts the cursor after the starting text, so abc is typed at the end.
        Press(Qt::Key_End);
        for (const int key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
            Press(key);
        // Return in the one-line box adds nothing to the text.
        Press(Qt::Key_Return);
        const QString typed = QStringLiteral("文字はこんな色です。(^^;) abc");
        QCOMPARE(sample->text(), typed);

        // Steps in both groups must leave the typed text as it was.
        StepTo(Bar("HScroll1"), 250);
        StepTo(Bar("HScroll6"), 3);
        QCOMPARE(sample->text(), typed);
        QCOMPARE(SampleBackground(), QColor(250, 255, 255));
        QCOMPARE(sample->palette().color(QPalette::Text), QColor(0, 0, 3));
    }

    // QLineEdit's default maxLength is 32767, but the box must take 100,000 characters pasted
    // after its 16 starting ones.
    void sampleTakesTextBeyondQtsDefaultLimit() {
        const QString longText(100000, QLatin1Char('x'));
        QApplication::clipboard()->setText(longText);
        QLineEdit* sample = Sample();
        sample->setFocus();
        Press(Qt::Key_End);
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(sample->text().size(), 16 + longText.size());
    }

    // Each paste road with each line-break case. The middle-button road is added only where the
    // platform has an X selection.
    void pasteIntoTheMiddleFoldsBreaksAndUndoes_data() {
        QTest::addColumn<PasteRoad>("road");
        QTest::addColumn<int>("row");
        const struct {
            const char* name;
            PasteRoad road;
        } roads[] = {{"Ctrl+V", PasteRoad::CtrlV},
                     {"Shift+Insert", PasteRoad::ShiftInsert},
                     {"context menu", PasteRoad::ContextMenu},
                     {"middle button", PasteRoad::MiddleButton}};
        for (const auto& road : roads) {
            if (road.road == PasteRoad::MiddleButton &&
                !QApplication::clipboard()->supportsSelection())
                continue; // no X selection on this platform; the end-to-end test has one
            for (int row = 0; row < int(cases::kLineBreakCases.size()); ++row)
                QTest::addRow("%s %s", road.name, cases::kLineBreakCases[size_t(row)].name)
                    << road.road << row;
        }
    }
    void pasteIntoTheMiddleFoldsBreaksAndUndoes() {
        QFETCH(PasteRoad, road);
        QFETCH(int, row);
        const cases::LineBreakCase& pasted = cases::kLineBreakCases[size_t(row)];
        // What the case's text becomes once its breaks are folded. Pasted between 前 and 後, it must
        // appear whole, with nothing else changed.
        const QString folded = FromUtf16(pasted.folded);
        QLineEdit* sample = Sample();
        TypeIntoSample(QStringLiteral("前後"));

        PasteBy(road, FromUtf16(pasted.text));
        const QString expected = QStringLiteral("前") + folded + QStringLiteral("後");
        QCOMPARE(sample->text(), expected);
        // The cursor ends right after the pasted text: one for 前 plus the folded length.
        QCOMPARE(sample->cursorPosition(), 1 + folded.size());

        // One Ctrl+Z removes the whole paste and puts the cursor back after 前. Ctrl+Shift+Z, which
        // no colour shortcut uses, redoes it.
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sample->text(), QStringLiteral("前後"));
        QCOMPARE(sample->cursorPosition(), 1);
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sample->text(), expected);
    }

    void undoAfterAPasteStepsBackThroughEarlierTyping() {
        QLineEdit* sample = Sample();
        // ab goes in by an input-method commit and cd by keys, then comes the paste, then ef by
        // keys.
        TypeIntoSample(QStringLiteral("ab"));
        Press(Qt::Key_End);
        QTest::keyClicks(sample, QStringLiteral("cd"));
        // The CR LF pair folds to one space, not two.
        PasteBy(PasteRoad::CtrlV, QStringLiteral("1\r\n2"));
        QTest::keyClicks(sample, QStringLiteral("ef"));
        QCOMPARE(sample->text(), QStringLiteral("abcd1 2ef"));
        // Each Ctrl+Z removes one piece: ef, then the paste, then cd. The paste is an undo step of
        // its own, not merged with the typing around it.
        const QStringList undone = {QStringLiteral("abcd1 2"), QStringLiteral("abcd"),
                                    QStringLiteral("ab")};
        for (const QString& text : undone) {
            Press(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(sample->text(), text);
        }
    }

    void pasteOverASelectionUndoesToTheSelection() {
        QLineEdit* sample = Sample();
        TypeIntoSample(QStringLiteral("前中後"));
        // The cursor is after 前, so Shift+Right selects 中, which the paste replaces.
        Press(Qt::Key_Right, Qt::ShiftModifier);
        PasteBy(PasteRoad::CtrlV, QStringLiteral("x\ny"));
        QCOMPARE(sample->text(), QStringLiteral("前x y後"));
        // Undo brings 中 back, selected as it was before the paste.
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sample->text(), QStringLiteral("前中後"));
        QCOMPARE(sample->selectedText(), QStringLiteral("中"));
    }

    void dropAndInputMethodAndKeyTextFoldTheirBreaks() {
        QLineEdit* sample = Sample();
        TypeIntoSample(QStringLiteral("前後"));

        // A key whose text is a line separator, as a compose key can type.
        QTest::sendKeyEvent(QTest::Click, sample, Qt::Key_unknown, QString(QChar(0x2028)),
                            Qt::NoModifier);
        // A line separator arriving as a key's text becomes a space.
        QCOMPARE(sample->text(), QStringLiteral("前 後"));

        // A commit containing CR LF folds it to one space.
        Commit(QStringLiteral("か\r\nな"));
        QCOMPARE(sample->text(), QStringLiteral("前 か な後"));

        QMimeData dropped;
        dropped.setText(QStringLiteral("a\nb"));
        // A point near the right end, past the text, so the drop goes at the end.
        const QPointF end(sample->width() - 4, sample->height() / 2);
        // The enter event comes before the drop, in the order a drag delivers them.
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(sample, &enter);
        QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(sample, &drop);
        // The drop is accepted, and its line break is folded: a b after 後.
        QVERIFY(drop.isAccepted());
        QCOMPARE(sample->text(), QStringLiteral("前 か な後a b"));
    }

    void pasteOfAMillionCharactersIsKeptWhole() {
        // The first and last characters differ from the rest, so a cut at either end shows in the
        // comparison.
        QString huge(1000000, QChar(u'字'));
        huge[0] = QLatin1Char('<');
        huge[huge.size() - 1] = QLatin1Char('>');
        QElapsedTimer timer;
        timer.start();
        // The time for the whole click, select and paste is logged, not checked.
        PasteOverSample(huge);
        // Lets queued work run before the text is read.
        QCoreApplication::processEvents();
        QLineEdit* sample = Sample();
        qInfo("clicking in, selecting and pasting 1,000,000 characters took %lld ms",
              timer.elapsed());
        QCOMPARE(sample->text(), huge);

        // Still answering: a step recolours the box and the text is untouched.
        Perform(Bar("HScroll2"), UserAction::LeftArrow);
        // A single step still recolours the box, and all million characters stay.
        QCOMPARE(SampleBackground(), QColor(255, 254, 255));
        QCOMPARE(sample->text().size(), huge.size());
    }

    void invalidUtf8OnTheClipboardPastesReplacementCharacters() {
        auto* data = new QMimeData;
        // Six bytes with their length given, set as plain text. From the ok on they are not valid
        // UTF-8: the box must still start with ok and hold at least one replacement character,
        // rather than drop the paste.
        data->setData(QStringLiteral("text/plain"), QByteArray("ok\xff\xfe\xc3(", 6));
        PasteOverSample(data);
        QLineEdit* sample = Sample();
        QVERIFY(sample->text().startsWith(QStringLiteral("ok")));
        QVERIFY(sample->text().contains(QChar::ReplacementCharacter));
    }

    void resizingMovesNoControl() {
        // The same list is walked before and after, so the indices match. Growing, maximising and
        // shrinking below the layout's size must leave every control where it was.
        QList<QRect> before;
        const auto controls = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls)
            before << control->geometry();
        form->resize(800, 600);
        form->showMaximized();
        form->resize(200, 100);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);
    }

    void focusedScrollBarIsMarkedInPlace() {
        QScrollBar* bar = Bar("HScroll1");
        QVERIFY(bar->hasFocus());
        // The focused bar's image must differ from its unfocused one while its geometry stays the
        // same, so the mark is drawn inside the bar's own rectangle.
        const QImage focused = bar->grab().toImage();
        const QRect place = bar->geometry();
        Press(Qt::Key_Tab);
        QVERIFY(!bar->hasFocus());
        QVERIFY(bar->grab().toImage() != focused);
        QCOMPARE(bar->geometry(), place);
    }

    // Each bar's spoken name is its side, 背景 for the background or 文字 for the text, followed by
    // its channel. The box is named 文字見本.
    void focusableControlsHaveSpokenNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("HScroll1") << "HScroll1"
                                  << "背景 赤";
        QTest::newRow("HScroll2") << "HScroll2"
                                  << "背景 緑";
        QTest::newRow("HScroll3") << "HScroll3"
                                  << "背景 青";
        QTest::newRow("HScroll4") << "HScroll4"
                                  << "文字 赤";
        QTest::newRow("HScroll5") << "HScroll5"
                                  << "文字 緑";
        QTest::newRow("HScroll6") << "HScroll6"
                                  << "文字 青";
        QTest::newRow("Text1") << "Text1"
                               << "文字見本";
    }
    void focusableControlsHaveSpokenNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Gives the interface that Qt hands to a screen reader for this widget.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(control));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The offscreen platform has no accessibility bridge to push events
    // through, so this reads what a screen reader asks for after a change.
    void readoutsAndBarsTellTheirCurrentValues() {
        // After a step, the readout's Name is its new value and its Description gives the side,
        // the channel and the base. The bar's value interface reports the same 254.
        Perform(Bar("HScroll2"), UserAction::LeftArrow);
        QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Label("Label11"));
        QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("254"));
        QCOMPARE(readout->text(QAccessible::Description), QStringLiteral("背景 緑 10進"));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Bar("HScroll2"));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 254);
    }

    // Right-clicks the sample box and clicks the colour command's item.
    // Returns false, touching nothing, if the item is disabled.
    // The action in menu whose text starts with label.
    static QAction* ActionOf(const QMenu& menu, std::string_view label) {
        // An empty label never matches, since every string starts with the empty string. The
        // result is null when no item matches.
        for (QAction* action : menu.actions()) {
            if (!label.empty() && action->text().startsWith(QString::fromUtf8(label)))
                return action;
        }
        return nullptr;
    }

    // The item of command as a user reaches it: a right click in the sample
    // box, a click on its submenu, a click on the item. False, with every
    // menu closed, where the item is disabled.
    // itemText, where given, receives the item's text.
    bool ChooseFromMenu(layout::ColourCommand command, QString* itemText = nullptr) {
        // The item's table row says which menu holds it.
        const layout::ColourMenuItem& item = layout::MenuItem(command);
        QMenu* menu = OpenSampleMenu();
        // A submenu whose menu equals the item's is opened on the way. An item whose menu matches
        // no submenu is looked for in the top-level menu itself.
        for (const layout::ColourSubmenu& submenu : layout::kColourSubmenus) {
            if (submenu.menu != item.menu)
                continue;
            QAction* opener = ActionOf(*menu, submenu.label);
            // No opener, or an opener without a submenu, ends the walk with false.
            if (!opener || !opener->menu())
                return false;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(opener).center());
            // The submenu opens on the menu's timer, as it does for a user.
            menu = opener->menu();
            // qWaitFor gives up after its default time, and the walk then fails.
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
                return false;
        }
        QAction* chosen = ActionOf(*menu, item.label);
        // The text is handed out even for a disabled item, where it carries the reason the item
        // gives.
        if (chosen && itemText)
            *itemText = chosen->text();
        if (!chosen || !chosen->isEnabled()) {
            // Closing one popup can leave its parent menu active, so the loop runs until no popup
            // is left and the next key press reaches the form.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            return false;
        }
        // A click on the item's centre chooses it as a user would, and the command runs from
        // there.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        return true;
    }

    // HScroll1 to HScroll6: the background's red, green and blue, then the text's red, green and
    // blue.
    QList<int> BarValues() const {
        QList<int> values;
        for (int n = 1; n <= 6; ++n)
            values << Bar(qPrintable(QStringLiteral("HScroll%1").arg(n)))->value();
        return values;
    }

    void shortcutsCopyTheCssPairAndSwapWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on a scroll bar") << "HScroll3";
        QTest::newRow("in the sample box") << "Text1";
    }
    void shortcutsCopyTheCssPairAndSwapWhereverTheFocusIs() {
        QFETCH(QString, focus);
        // Cleared, so a leftover text cannot pass the first check.
        QApplication::clipboard()->clear();
        form->findChild<QWidget*>(focus)->setFocus();
        // Ctrl+Shift+C copies the pair as CSS, text colour first, whichever of the two places has
        // the focus.
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("color: #000000; background-color: #FFFFFF;"));

        Perform(Bar("HScroll2"), UserAction::LeftArrow);
        // The step moved the focus to HScroll2; the focus is put back so the row tests its own
        // place again.
        form->findChild<QWidget*>(focus)->setFocus();
        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("color: #000000; background-color: #FFFEFF;"));

        QSignalSpy changes(Bar("HScroll2"), &QScrollBar::valueChanged);
        // Ctrl+Shift+X swaps the sides: the bars take the other side's values, every readout
        // follows, and HScroll2, going from 254 to 0, signals once.
        Press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BarValues(), QList<int>({0, 0, 0, 255, 254, 255}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(ReadoutTexts(), QStringList({"0", "0", "0", "255", "254", "255", "0", "0", "0",
                                              "FF", "FE", "FF"}));
        QCOMPARE(SampleBackground(), QColor(0, 0, 0));
        QCOMPARE(Sample()->palette().color(QPalette::Text), QColor(255, 254, 255));
        // Only the copy wrote the clipboard.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("color: #000000; background-color: #FFFEFF;"));
    }

    void menuCopiesEachColour_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("copied");
        QTest::newRow("background") << int(layout::ColourCommand::CopyBackground) << "#FFFEFF";
        // After the steps the background is #FFFEFF and the text has blue 10: 0x00000A, written
        // #00000A with blue last.
        QTest::newRow("text") << int(layout::ColourCommand::CopyText) << "#00000A";
        QTest::newRow("CSS pair") << int(layout::ColourCommand::CopyCss)
                                  << "color: #00000A; background-color: #FFFEFF;";
    }
    void menuCopiesEachColour() {
        QFETCH(int, command);
        QFETCH(QString, copied);
        Perform(Bar("HScroll2"), UserAction::LeftArrow);
        StepTo(Bar("HScroll6"), 10);
        QVERIFY(ChooseFromMenu(layout::ColourCommand(command)));
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void menuPastesAColourFromTheClipboard_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<int>>("bars");
        // #369 stands for #336699, each digit doubled: 3 becomes 0x33 = 51, 6 becomes 102, 9
        // becomes 153.
        QTest::newRow("#369 as the background")
            << "#369" << int(layout::ColourCommand::PasteBackground)
            << QList<int>({51, 102, 153, 0, 0, 0});
        QTest::newRow("rgb(1, 2, 3) as the text colour")
            << "rgb(1, 2, 3)" << int(layout::ColourCommand::PasteText)
            << QList<int>({255, 255, 255, 1, 2, 3});
        // Spaces before the colour and a line break after it are ignored.
        QTest::newRow("copied with a line break")
            << "  #FFFEFF\n"
            << int(layout::ColourCommand::PasteText) << QList<int>({255, 255, 255, 255, 254, 255});
    }
    void menuPastesAColourFromTheClipboard() {
        QFETCH(QString, clipboard);
        QFETCH(int, command);
        QFETCH(QList<int>, bars);
        QApplication::clipboard()->setText(clipboard);
        QVERIFY(ChooseFromMenu(layout::ColourCommand(command)));
        QCOMPARE(BarValues(), bars);
        // Pasting a colour reads the clipboard without changing it.
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        // Label11, the background's decimal green, follows the pasted colour.
        QCOMPARE(ReadoutTexts()[1], QString::number(bars[1]));
    }

    // One form of each kind through the real clipboard and the real menu:
    // the pair it sets, or the reason its disabled item gives.
    void menuPastesEveryFormOrSaysWhyNot_data() {
        QTest::addColumn<int>("row");
        // Each row is named by its clipboard text.
        for (std::size_t row = 0; row < std::size(test::kPasteCases); ++row)
            QTest::newRow(test::kPasteCases[row].text) << int(row);
    }
    void menuPastesEveryFormOrSaysWhyNot() {
        QFETCH(int, row);
        const test::PasteCase& paste = test::kPasteCases[row];
        QApplication::clipboard()->setText(QString::fromUtf8(paste.text));
        QString itemText;
        const bool chosen = ChooseFromMenu(paste.paste, &itemText);
        // A case with a reason must find its item disabled, with the reason in its text and the
        // starting pair untouched. A case without one must set its six bar values.
        if (paste.why) {
            QVERIFY(!chosen);
            QVERIFY2(itemText.contains(QString::fromUtf8(paste.why)), qPrintable(itemText));
            QCOMPARE(BarValues(), QList<int>({255, 255, 255, 0, 0, 0}));
        } else {
            QVERIFY2(chosen, qPrintable(itemText));
            QCOMPARE(BarValues(), QList<int>(paste.bars.begin(), paste.bars.end()));
        }
    }

    // Undo and redo of colours by their keys, from the sample box too,
    // where Ctrl+Z stays the undo of typing.
    void colourUndoAndRedoLeaveTheTextsOwnUndo() {
        // Text is typed first, so that Ctrl+Z has something of its own to undo later.
        QLineEdit* box = form->findChild<QLineEdit*>("Text1");
        box->setFocus();
        QTest::keyClicks(box, "ab");
        const QString typed = box->text();
        Press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BarValues(), QList<int>({0, 0, 0, 255, 255, 255}));
        // A later step of HScroll2, from 0 to 1.
        Perform(Bar("HScroll2"), UserAction::RightArrow);
        box->setFocus();
        // Ctrl+Shift+M, the colour undo, pressed from the box: it goes back to white and black
        // from before the swap, past the bar step.
        Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BarValues(), QList<int>({255, 255, 255, 0, 0, 0}));
        // Ctrl+Shift+Y redoes the swap, giving the swapped pair without HScroll2's step.
        Press(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BarValues(), QList<int>({0, 0, 0, 255, 255, 255}));
        QCOMPARE(box->text(), typed);
        // Ctrl+Z in the box undoes the typing and leaves the colours alone.
        Press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(box->text() != typed);
        QCOMPARE(BarValues(), QList<int>({0, 0, 0, 255, 255, 255}));
        // From the menu, the item says the pair it brings back.
        QString itemText;
        QVERIFY(ChooseFromMenu(layout::ColourCommand::UndoColours, &itemText));
        QVERIFY2(itemText.contains("背景 #FFFFFF、文字 #000000"), qPrintable(itemText));
        QCOMPARE(BarValues(), QList<int>({255, 255, 255, 0, 0, 0}));
        // After that single undo nothing is left to undo, so the item is disabled.
        QVERIFY(!ChooseFromMenu(layout::ColourCommand::UndoColours));
    }

    // The dialog for typing colours, as a user types into it.
    QDialog* OpenEntryDialog() {
        // Ctrl+Shift+E opens the dialog, a child of the form named colourEntry. The result is null
        // if the dialog does not show within qWaitFor's time.
        Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("colourEntry"));
        if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isVisible(); }))
            return nullptr;
        return dialog;
    }
    static void TypeInto(QDialog* dialog, const char* field, const QString& text) {
        // The field is emptied with Ctrl+A and Delete before typing, so each call replaces its
        // text.
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(field));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        // Keys for ASCII; the rest as an input method commits it.
        if (text.toLatin1() == text.toUtf8()) {
            // The Latin-1 and UTF-8 forms agree only when every character is ASCII; full-width
            // letters and other characters go in as a commit instead.
            QTest::keyClicks(edit, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit, &commit);
        }
    }
    // Each field has a label named after it plus Reading, which shows what the field reads.
    static QString Reading(QDialog* dialog, const char* field) {
        return dialog->findChild<QLabel*>(QString::fromLatin1(field) + QStringLiteral("Reading"))
            ->text();
    }

    void entryDialogSetsATypedPairInOneStep() {
        QDialog* dialog = OpenEntryDialog();
        QVERIFY(dialog);
        auto* background = dialog->findChild<QLineEdit*>(QStringLiteral("background"));
        // The dialog opens on the current pair, with the background field focused.
        QCOMPARE(background->text(), QStringLiteral("#FFFFFF"));
        QVERIFY(background->hasFocus());
        QCOMPARE(Reading(dialog, "text"), QStringLiteral("#000000、コントラスト比 21.00:1"));
        // Each field tells what it reads, or why not, as the user types; the
        // words are what a screen reader hears for the field.
        TypeInto(dialog, "background", QStringLiteral("hsl("));
        QCOMPARE(Reading(dialog, "background"),
                 QStringLiteral("「hsl(」を閉じる「)」がありません"));
        QCOMPARE(background->accessibleDescription(), Reading(dialog, "background"));
        auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // OK stays disabled while a field cannot be read.
        QVERIFY(!ok->isEnabled());
        // Full-width letters read as the named colour, shown as #000080.
        TypeInto(dialog, "background", QStringLiteral("ｎａｖｙ"));
        QCOMPARE(Reading(dialog, "background"), QStringLiteral("#000080"));
        TypeInto(dialog, "text", QStringLiteral("rgb(255 255 255 / 50%)"));
        // Half-transparent white over the navy background. Red and green are 255 × 0.5 + 0 × 0.5 =
        // 127.5, rounded to 128 = 0x80. Blue is 255 × 0.5 + 128 × 0.5 = 191.5, rounded to 192 =
        // 0xC0.
        QCOMPARE(Reading(dialog, "text"),
                 QStringLiteral(
                     "#8080C0（不透明度 50% のため背景色に重ねた色）、コントラスト比 4.39:1"));
        QVERIFY(ok->isEnabled());
        QSignalSpy steps(Bar("HScroll3"), &QScrollBar::valueChanged);
        // Return in the focused field accepts the dialog.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }));
        // Both sides are set in one step: HScroll3 signals once, and a single Ctrl+Shift+M brings
        // the whole starting pair back.
        QCOMPARE(BarValues(), QList<int>({0, 0, 128, 128, 128, 192}));
        QCOMPARE(steps.count(), 1);
        // One step back.
        Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(BarValues(), QList<int>({255, 255, 255, 0, 0, 0}));
    }

    void entryDialogEscChangesNothing() {
        QDialog* dialog = OpenEntryDialog();
        QVERIFY(dialog);
        // Esc after typing a valid colour: nothing is set and no undo step is added.
        TypeInto(dialog, "background", QStringLiteral("#123"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }));
        QCOMPARE(BarValues(), QList<int>({255, 255, 255, 0, 0, 0}));
        QVERIFY(!ChooseFromMenu(layout::ColourCommand::UndoColours));
        // It opens again on the pair of the moment.
        Perform(Bar("HScroll1"), UserAction::LeftArrow);
        // Opened from its menu item the second time, the same dialog shows the pair of the moment,
        // #FEFFFF after the red step.
        QVERIFY(ChooseFromMenu(layout::ColourCommand::EnterColours));
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("background"))->text(),
                 QStringLiteral("#FEFFFF"));
        // Closed by reject, so no colours change.
        dialog->reject();
    }

    // Each fix from the menu: the colour the item names, and one step back.
    void fixesSetTheLeastVisibleChangeTheirItemsName() {
        QString itemText;
        // Black on white already passes AA, so the AA fix is disabled and its text says why.
        QVERIFY(!ChooseFromMenu(layout::ColourCommand::FixTextAa, &itemText));
        QVERIFY2(itemText.contains(QStringLiteral("すでに AA 合格")), qPrintable(itemText));
        // Pale red text on white fails.
        StepTo(Bar("HScroll4"), 250);
        StepTo(Bar("HScroll5"), 120);
        StepTo(Bar("HScroll6"), 120);
        // Text of (250, 120, 120) on white fails each level fixed below.
        const ColourValue pale = ComposeColour(250, 120, 120);
        // The large-text fix aims at 3:1 and the AAA fix at kAaaRatio. The expected colour is
        // NearestPassing's answer for this text on white.
        for (const auto& [fix, target] :
             {std::pair{layout::ColourCommand::FixTextLarge, 3.0},
              std::pair{layout::ColourCommand::FixTextAaa, kAaaRatio}}) {
            const ColourValue expected = *NearestPassing(pale, 0xFFFFFF, target);
            QVERIFY(ChooseFromMenu(fix, &itemText));
            // The item's own text names the colour it will set, in web form.
            QVERIFY2(itemText.contains(QString::fromStdString(WebColour(expected))),
                     qPrintable(itemText));
            // Packed colours hold red in the low byte, so & 0xFF is red, >> 8 green and >> 16
            // blue. The text bars must hold those values while the background stays white.
            QCOMPARE(BarValues(), QList<int>({255, 255, 255, expected & 0xFF,
                                              (expected >> 8) & 0xFF, (expected >> 16) & 0xFF}));
            QCOMPARE(Sample()->palette().color(QPalette::Text),
                     QColor(expected & 0xFF, (expected >> 8) & 0xFF, (expected >> 16) & 0xFF));
            // One colour undo returns to the pale text, so the next fix also starts from it.
            Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(BarValues(), QList<int>({255, 255, 255, 250, 120, 120}));
        }
    }

    void theCopyMenuHasTheVerdictWhichCopiesItAndTheBoxDescribesThePair() {
        QApplication::clipboard()->clear();
        QString itemText;
        QVERIFY(ChooseFromMenu(layout::ColourCommand::CopyVerdict, &itemText));
        // The item carries the verdict, with (&V) as its key. The copy has neither the item's
        // prefix nor the key.
        QCOMPARE(itemText,
                 QStringLiteral("判定をコピー: コントラスト比 21.00:1　AA 合格　AAA 合格(&V)"));
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("コントラスト比 21.00:1　AA 合格　AAA 合格"));

        // The box's accessible Description follows every change: 21.00:1 at start and 20.87:1
        // after the green step.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Sample());
        QCOMPARE(box->text(QAccessible::Description),
                 QStringLiteral(
                     "背景 #FFFFFF、文字 #000000、コントラスト比 21.00:1、AA 合格、AAA 合格"));
        Perform(Bar("HScroll2"), UserAction::LeftArrow);
        QCOMPARE(box->text(QAccessible::Description),
                 QStringLiteral(
                     "背景 #FFFEFF、文字 #000000、コントラスト比 20.87:1、AA 合格、AAA 合格"));
        // Text #777777 and the background back to white give 4.47:1, and both verdicts fail.
        StepTo(Bar("HScroll4"), 0x77);
        StepTo(Bar("HScroll5"), 0x77);
        StepTo(Bar("HScroll6"), 0x77);
        StepTo(Bar("HScroll2"), 255);
        QCOMPARE(box->text(QAccessible::Description),
                 QStringLiteral(
                     "背景 #FFFFFF、文字 #777777、コントラスト比 4.47:1、AA 不合格、AAA 不合格"));
        // The tooltip carries the same text.
        QCOMPARE(Sample()->toolTip(), box->text(QAccessible::Description));
    }

    // Null until Ctrl+Shift+R first builds the panel.
    QWidget* Panel() const { return form->findChild<QWidget*>(QStringLiteral("VerdictPanel")); }
    QString PanelText(const char* name) const {
        return Panel()->findChild<QLabel*>(QLatin1String(name))->text();
    }

    void verdictPanelFollowsThePairAndTheSameKeyClosesIt() {
        QVERIFY(!Panel()); // built on first use
        Bar("HScroll2")->setFocus();
        Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* panel = Panel();
        QVERIFY(panel && panel->isVisible());
        // A window of its own, titled 判定.
        QVERIFY(panel->isWindow());
        QCOMPARE(panel->windowTitle(), QStringLiteral("判定"));
        // The window system delivers the activation as an event of its own.
        QTRY_COMPARE(QApplication::focusWidget(), Bar("HScroll2"));
        // Beside the window, not over the sample box.
        const QRect box(Sample()->mapToGlobal(QPoint(0, 0)), Sample()->size());
        // Placed beside the form: its frame, in global coordinates, must not overlap the box.
        QVERIFY(!panel->frameGeometry().intersects(box));
        QCOMPARE(PanelText("ratio"), QStringLiteral("21.00:1"));
        QCOMPARE(PanelText("verdict"), QStringLiteral("コントラスト比 21.00:1　AA 合格　AAA 合格"));

        // A step of a bar, with the panel's window active.
        StepTo(Bar("HScroll4"), 0x77);
        StepTo(Bar("HScroll5"), 0x77);
        StepTo(Bar("HScroll6"), 0x77);
        // The steps ran while the panel was shown, and its ratio and verdict followed them.
        QCOMPARE(PanelText("ratio"), QStringLiteral("4.47:1"));
        QAccessibleInterface* verdict =
            QAccessible::queryAccessibleInterface(panel->findChild<QLabel*>("verdict"));
        QCOMPARE(verdict->text(QAccessible::Name),
                 QStringLiteral("コントラスト比 4.47:1　AA 不合格　AAA 不合格"));
        // The labels that have accessible names, in child order, are the five criterion lines in
        // kCriteria's order.
        QStringList words;
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            if (!label->accessibleName().isEmpty())
                words << label->accessibleName();
        }
        QCOMPARE(words,
                 QStringList({"通常の文字 AA 4.5:1 以上: 不合格", "通常の文字 AAA 7:1 以上: 不合格",
                              "大きな文字 AA 3:1 以上: 合格", "大きな文字 AAA 4.5:1 以上: 不合格",
                              "文字以外 1.4.11 3:1 以上: 合格"}));

        // The same key hides the panel, and pressing it again shows the panel with the current
        // ratio.
        Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!panel->isVisible());
        Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(panel->isVisible());
        QCOMPARE(PanelText("ratio"), QStringLiteral("4.47:1"));
        // The same key in the panel's own window closes it too.
        QTest::keyClick(panel, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        // Sent to the panel itself, the key still closes it.
        QVERIFY(!panel->isVisible());
    }

    // A light and a dark palette that read, and grey text on grey that falls short of 7:1.
    void verdictPanelTextReadsAtSevenToOne_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(0x2A, 0x2A, 0x2A) << QColor(0xE0, 0xE0, 0xE0);
        QTest::newRow("grey text on grey") << QColor(0xD4, 0xD0, 0xC8) << QColor(0x80, 0x80, 0x80);
    }
    void verdictPanelTextReadsAtSevenToOne() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        const QPalette before = QApplication::palette();
        QPalette palette = before;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        // Set before the first Ctrl+Shift+R, so the panel is built under this palette; the guard
        // restores the palette even on failure.
        QApplication::setPalette(palette);
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage pixels = Panel()->grab().toImage();
        // The field is the most common pixel; every other pixel of the
        // ratio's large digits is text.
        const QColor field = pixels.pixelColor(1, 1);
        const QLabel* ratio = Panel()->findChild<QLabel*>("ratio");
        // The ratio label's rectangle, in the panel's coordinates where grab's image has its
        // pixels.
        const QRect digits = ratio->geometry();
        double darkest = 21;
        bool anyText = false;
        for (int y = digits.top(); y <= digits.bottom(); ++y) {
            for (int x = digits.left(); x <= digits.right(); ++x) {
                const QColor pixel = pixels.pixelColor(x, y);
                if (pixel == field)
                    continue;
                anyText = true;
                darkest = std::min(darkest, 0.0 + ContrastRatio(Value(pixel), Value(field)));
            }
        }
        // Some pixel in the digits differs from the field, so text was drawn.
        QVERIFY(anyText);
        const QPalette shown = Panel()->palette();
        // Whatever the application's palette, the panel's own palette must reach 7:1, and its
        // field must be painted in that Window colour.
        QVERIFY(ContrastRatio(Value(shown.color(QPalette::WindowText)),
                              Value(shown.color(QPalette::Window))) >= 7.0);
        QCOMPARE(field, shown.color(QPalette::Window));

        // The views window's words too.
        Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // Ctrl+Shift+V builds the views window under the same palette, and it must read at 7:1
        // too.
        const QPalette views = Views()->palette();
        QVERIFY(ContrastRatio(Value(views.color(QPalette::WindowText)),
                              Value(views.color(QPalette::Window))) >= 7.0);
        QCOMPARE(Views()->grab().toImage().pixelColor(1, 1), views.color(QPalette::Window));
    }

    QWidget* Views() const { return form->findChild<QWidget*>(QStringLiteral("VisionWindow")); }
    QString ViewsText(const QString& name) const {
        return Views()->findChild<QLabel*>(name)->text();
    }
    QSlider* Severity() const { return Views()->findChild<QSlider*>(QStringLiteral("severity")); }
    QWidget* Swatch(Vision vision) const {
        // Each swatch is named view followed by its Vision's number.
        return Views()->findChild<QWidget*>(QStringLiteral("view%1").arg(int(vision)));
    }
    // Whether a swatch's pixels hold colour: its field, or the inside of a
    // glyph of its sample text.
    bool SwatchShows(Vision vision, ColourValue colour) const {
        // Any pixel equal to colour counts. A glyph's edges blend with the field, so only a
        // glyph's inside holds the pure text colour.
        const QImage pixels = Swatch(vision)->grab().toImage();
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (Value(pixels.pixelColor(x, y)) == colour)
                    return true;
            }
        }
        return false;
    }

    void visionWindowShowsEachViewOfThePairAsItChanges() {
        QVERIFY(!Views()); // built on first use
        Bar("HScroll2")->setFocus();
        Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* views = Views();
        // A window of its own, titled 見え方.
        QVERIFY(views && views->isVisible() && views->isWindow());
        QCOMPARE(views->windowTitle(), QStringLiteral("見え方"));
        // It takes the focus, for its slider.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Severity()));
        QCOMPARE(ViewsText(QStringLiteral("usual")),
                 QStringLiteral("通常: コントラスト比 21.00:1　AA 合格　AAA 合格"));

        // Red text on black, 5.25:1, by the keys on the bars: protanopes see
        // it dark and fail it; deuteranopes keep AA.
        for (const char* name : {"HScroll1", "HScroll2", "HScroll3"})
            Perform(Bar(name), UserAction::KeyHome);
        Perform(Bar("HScroll4"), UserAction::KeyEnd);
        // Home on the background bars gives black, and End on the text's red gives red text,
        // 0x0000FF with red in the low byte.
        const ColourPair red{0x000000, 0x0000FF};
        QCOMPARE(ViewsText(QStringLiteral("usual")),
                 QStringLiteral("通常: コントラスト比 5.25:1　AA 合格　AAA 不合格"));
        // For each vision, the swatch's spoken name is ViewLine's line, its warning label is empty
        // exactly when the view keeps AA, and both colours of the seen pair appear in its pixels.
        for (const VisionKind& kind : kVisions) {
            const VisionView view = SeePair(kind.vision, kDefaultSeverity, red);
            QCOMPARE(Swatch(kind.vision)->accessibleName(),
                     QString::fromStdString(ViewLine(kind, kDefaultSeverity, view)));
            QCOMPARE(ViewsText(QStringLiteral("warning%1").arg(int(kind.vision))).isEmpty(),
                     !view.losesAa);
            QVERIFY(SwatchShows(kind.vision, view.pair.background));
            QVERIFY(SwatchShows(kind.vision, view.pair.text));
        }
        // The protanopia line ends with the warning, since its 3.08:1 fails AA.
        QCOMPARE(Swatch(Vision::Protanopia)->accessibleName(),
                 QStringLiteral("1型（P型）2色覚: コントラスト比 3.08:1　AA 不合格　AAA 不合格　"
                                "注意: この見え方では AA 不合格"));
        QCOMPARE(ViewsText(QStringLiteral("warning1")), QString());

        // The sample text as typed, in every view.
        const QImage before = Swatch(Vision::Tritanopia)->grab().toImage();
        // The swatches draw the sample's text, so typing WWWW into the box changes the tritanopia
        // swatch.
        QTest::mouseClick(Sample(), Qt::LeftButton, {}, Sample()->rect().center());
        Press(Qt::Key_Home);
        QTest::keyClicks(Sample(), QStringLiteral("WWWW"));
        QVERIFY(Swatch(Vision::Tritanopia)->grab().toImage() != before);

        // The same key in the mixer window closes it; again opens it.
        Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // The key closes the window, and the focus goes back to the box, where it last was in the
        // form.
        QVERIFY(!views->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Sample()));
        Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(views->isVisible());
        // Esc in its own window closes it, and the focus goes back.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Severity()));
        // Esc on the slider closes the window, and the focus returns to the box.
        QTest::keyClick(Severity(), Qt::Key_Escape);
        QVERIFY(!views->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Sample()));
    }

    // The severity by the keyboard alone: its label's key, then the arrows,
    // End and Home; every anomaly's view follows, the others do not.
    void visionSeverityByKeys() {
        // Red text on white, so the graded views change with the severity.
        Perform(Bar("HScroll4"), UserAction::KeyEnd);
        Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Severity()));
        QCOMPARE(Severity()->accessibleName(), QStringLiteral("3色覚の程度"));
        // The slider's description starts at 0.60, the default severity written with two decimals.
        QCOMPARE(Severity()->accessibleDescription(), QStringLiteral("0.60"));
        const ColourPair pair{0xFFFFFF, 0x0000FF};
        // Right adds 0.05 and PageUp 0.10, taking 0.60 to 0.65 and then 0.75; End goes to 1.00,
        // Left back to 0.95, and Home to 0.00.
        const struct {
            int key;
            const char* shown;
            double severity;
        } steps[] = {
            {Qt::Key_Right, "0.65", 0.65}, {Qt::Key_PageUp, "0.75", 0.75},
            {Qt::Key_End, "1.00", 1.0},    {Qt::Key_Left, "0.95", 0.95},
            {Qt::Key_Home, "0.00", 0.0},
        };
        for (const auto& step : steps) {
            QTest::keyClick(Severity(), Qt::Key(step.key));
            QCOMPARE(Severity()->accessibleDescription(), QLatin1String(step.shown));
            for (const VisionKind& kind : kVisions) {
                // Graded visions follow the slider; the others stay at kDefaultSeverity whatever
                // the slider shows.
                const double severity = kind.graded ? step.severity : kDefaultSeverity;
                QCOMPARE(Swatch(kind.vision)->accessibleName(),
                         QString::fromStdString(
                             ViewLine(kind, severity, SeePair(kind.vision, severity, pair))));
            }
        }
        // Back to the slider from elsewhere in the window by its label's key.
        Severity()->clearFocus();
        // With the focus cleared, Alt+S, its label's key, brings the focus back to the slider.
        QTest::keyClick(Views(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Severity()));
        Views()->close();
    }

    // The bars say the verdicts alone, which change only when one is
    // crossed; the events that tell a screen reader are checked on a real
    // desktop bus (atspi_test.py).
    void barsSayTheVerdicts() {
        QScrollBar* bar = Bar("HScroll4");
        // Black text on white passes both levels.
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("AA 合格、AAA 合格"));
        // Text (0x77, 0x77, 0), #777700 on white, passes AA but not AAA.
        StepTo(bar, 0x77);
        StepTo(Bar("HScroll5"), 0x77);
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("AA 合格、AAA 不合格"));
        bar->setFocus();
        Press(Qt::Key_End); // #FF7700 on white: 2.66:1
        QCOMPARE(bar->accessibleDescription(), QStringLiteral("AA 不合格、AAA 不合格"));
        // Every bar carries the same description, including HScroll1 of the background.
        QCOMPARE(Bar("HScroll1")->accessibleDescription(), bar->accessibleDescription());
    }

    void shiftF10AndTheMenuKeyOpenTheSampleMenu_data() {
        // Either key must open the box's context menu from the keyboard.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    void shiftF10AndTheMenuKeyOpenTheSampleMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Sample()->setFocus();
        Press(key, Qt::KeyboardModifiers(modifiers));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Then the keys of the submenu and of its item: 色をコピー, CSS をコピー.
        QApplication::clipboard()->clear();
        // O opens the copy submenu as a second popup; S in it copies the CSS pair and closes every
        // menu.
        QTest::keyClick(menu, Qt::Key_O);
        QMenu* copies = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(copies && copies != menu);
        QTest::keyClick(copies, Qt::Key_S);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("color: #000000; background-color: #FFFFFF;"));
        // The focus is back in the box once the menus close.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Sample()));
    }

    // Whether a text starts with the label of one of the application's own menu items or submenus.
    static bool IsOurs(const QString& text) {
        for (const layout::ColourMenuItem& item : layout::kColourMenu) {
            if (text.startsWith(QString::fromUtf8(item.label)))
                return true;
        }
        for (const layout::ColourSubmenu& submenu : layout::kColourSubmenus) {
            if (text.startsWith(QString::fromUtf8(submenu.label)))
                return true;
        }
        return false;
    }

    void eachMenuHasOneItemForEachKey() {
        QMenu* menu = OpenSampleMenu();
        // The top menu and each submenu reached from it; their count must be the table's submenus
        // plus one.
        QList<QMenu*> menus{menu};
        for (const QAction* action : menu->actions()) {
            if (action->menu())
                menus << action->menu();
        }
        QCOMPARE(menus.size(), int(layout::kColourSubmenus.size()) + 1);
        for (QMenu* each : menus) {
            QMap<QChar, QString> keys;
            for (const QAction* action : each->actions()) {
                // The key is the character after &. Qt's own items without one are skipped, while
                // ours must have one with a character after it.
                const qsizetype at = action->text().indexOf(u'&');
                // Qt's own items have keys in its translation, all but one.
                if (at < 0 && !IsOurs(action->text()))
                    continue;
                QVERIFY2(at >= 0 && at + 1 < action->text().size(), qPrintable(action->text()));
                // Upper-cased, so o and O count as the same key. A second item on one key fails,
                // reporting both texts.
                const QChar key = action->text().at(at + 1).toUpper();
                QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + u' ' + action->text()));
                keys.insert(key, action->text());
            }
        }
        menu->close();
    }

    // After a command, from the keys or from the menu, the focus is where it was.
    void focusStaysWhereItWasAfterEachCommand_data() {
        // Each item that has a shortcut, pressed once from a bar and once from the box.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("command");
        for (const char* focus : {"HScroll3", "Text1"}) {
            for (const layout::ColourMenuItem& item : layout::kColourMenu) {
                if (item.shortcut)
                    QTest::addRow("Ctrl+Shift+%c in %s", item.shortcut, focus)
                        << focus << int(item.command);
            }
        }
    }
    void focusStaysWhereItWasAfterEachCommand() {
        QFETCH(QString, focus);
        QFETCH(int, command);
        QWidget* had = form->findChild<QWidget*>(focus);
        had->setFocus();
        // Ctrl+Shift with the item's shortcut letter.
        Press(layout::MenuItem(layout::ColourCommand(command)).shortcut,
              Qt::ControlModifier | Qt::ShiftModifier);
        // The dialog for typing colours, the views and the palette windows
        // take it, and give it back as they close.
        const auto closeEntryDialog = [this] {
            // Windows that take the focus are waited on until they hold it, then closed with Esc
            // on their focus widget, which hands the focus back.
            for (QWidget* window :
                 {static_cast<QWidget*>(form->findChild<QDialog*>(QStringLiteral("colourEntry"))),
                  Views(), form->findChild<QWidget*>(QStringLiteral("PaletteWindow"))}) {
                if (!window || !window->isVisible())
                    continue;
                QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            // And the screen picker's windows, until Esc.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // Every visible top-level PickOverlay gets Esc as well.
                if (window->objectName() == QLatin1String("PickOverlay") && window->isVisible())
                    QTest::keyClick(window, Qt::Key_Escape);
            }
        };
        closeEntryDialog();
        // QTRY, since the focus comes back through window activation events.
        QTRY_COMPARE(QApplication::focusWidget(), had);
        // And each item of the menu, which the sample box opens.
        for (const layout::ColourMenuItem& item : layout::kColourMenu) {
            Sample()->setFocus();
            // Disabled items are skipped; each item chosen must leave the focus in the box.
            if (ChooseFromMenu(item.command)) {
                closeEntryDialog();
                QTRY_VERIFY2(QApplication::focusWidget() == Sample(), item.label.data());
            }
        }
    }

    void sampleBoxMenuIsJapanese() {
        QMenu* menu = OpenSampleMenu();
        QVERIFY(menu);
        // At least six items carry text, and each one has a Japanese character.
        int texts = 0;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++texts;
            QVERIFY2(IsJapanese(action->text()), qPrintable(action->text()));
        }
        menu->close();
        QVERIFY(texts >= 6);
    }

    void scrollBarMenuIsJapanese() {
        QScrollBar* bar = Bar("HScroll3");
        QStringList texts;
        // The bar's menu runs its own event loop; read it once it is up.
        QTimer::singleShot(0, bar, [&texts] {
            // The timer fires inside the menu's own loop once the menu is showing; it reads the
            // items and closes the menu, which lets sendEvent return.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    texts << action->text();
            }
            menu->close();
        });
        const QPoint at = bar->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &event);
        // Seven text items, each of them Japanese.
        QCOMPARE(texts.size(), 7);
        for (const QString& text : texts)
            QVERIFY2(IsJapanese(text), qPrintable(text));
    }

    void fontsAreFixedPitchAndCoverEveryText() {
        for (const QWidget* widget :
             {static_cast<QWidget*>(Label("Label22")), static_cast<QWidget*>(Sample())}) {
            const QFontMetrics metrics(widget->font());
            // Fixed pitch: i and W take the same advance.
            QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
                     metrics.horizontalAdvance(QLatin1Char('W')));
            // The character at 0x6587 must take exactly two digit widths.
            QCOMPARE(metrics.horizontalAdvance(QChar(0x6587)),
                     2 * metrics.horizontalAdvance(QLatin1Char('0')));
            // Every control whose font role is not Default must have each character of its text in
            // both fonts; a missing one is reported by its U+ code.
            for (const layout::ControlSpec& entry : layout::kForm1Controls) {
                if (entry.font == layout::FontRole::Default)
                    continue;
                for (const char32_t c : QString::fromUtf8(entry.text).toUcs4())
                    QVERIFY2(metrics.inFontUcs4(c),
                             qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16)));
            }
        }
    }
};

// Builds the QApplication and runs the private slots. The moc include is needed because Form1Test
// is declared in this .cpp.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
