#include "form1.h"

#include "announcer.h"
#include "borders.h"
#include "colour_commands.h"
#include "colour_entry_dialog.h"
#include "colour_from_screen.h"
#include "colour_pair.h"
#include "colour_text.h"
#include "colour_value.h"
#include "contrast.h"
#include "fonts.h"
#include "layout.h"
#include "line_breaks.h"
#include "side_window.h"
#include "verdict_panel.h"
#include "verdicts.h"
#include "vision_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionSlider>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace tintbox::qt {

namespace {

// A channel scroll bar. Qt's scroll bars invert their keys, which on a
// horizontal bar makes Left increase the value; these keys follow the bar as
// it reads, left to right, the way the Windows scroll bar control steps them.
// Like that control they step the same with Shift or Ctrl held, and the
// keypad's arrows (NumLock off) are the same keys.
class ChannelScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // Some styles (KDE's Breeze among them) jump the thumb to the point
    // clicked in the track. A click in the track must step by one, like an
    // arrow, whatever the style, so under those styles the bar steps and
    // repeats the step itself while the button is held, as it does under
    // the others. (A middle click may still jump: it notifies once, on
    // release, like a drag.)
    void mousePressEvent(QMouseEvent* event) override {
        const SliderAction step =
            event->button() == Qt::LeftButton ? TrackStep(event) : SliderNoAction;
        if (step == SliderNoAction) {
            QScrollBar::mousePressEvent(event);
            return;
        }
        triggerAction(step);
        setRepeatAction(step, kRepeatDelay, kRepeatInterval);
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (repeatAction() != SliderNoAction && event->button() == Qt::LeftButton) {
            setRepeatAction(SliderNoAction);
            event->accept();
            return;
        }
        QScrollBar::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        struct KeyStep {
            int key;
            SliderAction action;
        };
        static constexpr KeyStep kKeySteps[] = {
            {Qt::Key_Left, SliderSingleStepSub},  {Qt::Key_Up, SliderSingleStepSub},
            {Qt::Key_Right, SliderSingleStepAdd}, {Qt::Key_Down, SliderSingleStepAdd},
            {Qt::Key_PageUp, SliderPageStepSub},  {Qt::Key_PageDown, SliderPageStepAdd},
            {Qt::Key_Home, SliderToMinimum},      {Qt::Key_End, SliderToMaximum},
        };
        constexpr Qt::KeyboardModifiers kIgnored =
            Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier;
        for (const KeyStep& step : kKeySteps) {
            if (event->key() != step.key)
                continue;
            // With Alt or Meta the key is meant for someone else; it must
            // not reach Qt's inverted handling either.
            if (event->modifiers() & ~kIgnored) {
                event->ignore();
                return;
            }
            triggerAction(step.action);
            event->accept();
            return;
        }
        QScrollBar::keyPressEvent(event);
    }

    // Qt's styles draw no focus on a scroll bar. A frame inside the bar's own
    // rectangle shows where the keys go without moving anything. It is black
    // or white, whichever stands out more against what the unfocused bar
    // shows beneath it, so it is plain on light and dark palettes alike; it
    // is a plain frame because the style's antialiased focus frame cost more
    // than the rest of the bar.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        DrawFrame(painter, rect(), FocusFrameColour());
    }

private:
    // QScrollBar's own delays for a held click in the track.
    static constexpr int kRepeatDelay = 500;
    static constexpr int kRepeatInterval = 50;

    // The step of a left click in the track, where the style would jump the
    // thumb to the click instead; no action elsewhere or under other styles.
    SliderAction TrackStep(const QMouseEvent* event) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        if (!style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, &option, this))
            return SliderNoAction;
        switch (style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                               event->position().toPoint(), this)) {
        case QStyle::SC_ScrollBarSubPage:
            return SliderPageStepSub;
        case QStyle::SC_ScrollBarAddPage:
            return SliderPageStepAdd;
        default:
            return SliderNoAction;
        }
    }

    // What decides the bar's look beneath the frame.
    struct LookKey {
        qint64 palette;
        const QStyle* style;
        QSize size;
        qreal ratio;
        bool operator==(const LookKey&) const = default;
    };

    QColor FocusFrameColour() {
        const LookKey key{palette().cacheKey(), style(), size(), devicePixelRatioF()};
        if (key != frameColourKey_) {
            frameColourKey_ = key;
            frameColour_ = ContrastingFrameColour();
        }
        return frameColour_;
    }

    // Draws the bar unfocused and picks black or white by the least contrast
    // either has with any pixel the frame covers. The thumb at one end shows
    // every colour the edge can have: buttons, track and the thumb's own edge.
    QColor ContrastingFrameColour() const {
        const qreal ratio = devicePixelRatioF();
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(palette().color(QPalette::Window));
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        option.sliderPosition = option.sliderValue = minimum();
        {
            QPainter painter(&image);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        }
        // Neighbouring pixels mostly share a colour: each colour is measured once.
        constexpr ColourValue kBlack = 0x000000, kWhite = 0xFFFFFF;
        double leastOnBlack = 21, leastOnWhite = 21;
        std::optional<QRgb> last;
        double onBlack = 0, onWhite = 0;
        const auto look = [&](int x, int y) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != last) {
                last = pixel;
                const ColourValue colour = ToColourValue(QColor(pixel));
                onBlack = ContrastRatio(colour, kBlack);
                onWhite = ContrastRatio(colour, kWhite);
            }
            leastOnBlack = std::min(leastOnBlack, onBlack);
            leastOnWhite = std::min(leastOnWhite, onWhite);
        };
        // The frame's rows whole, and its columns down the sides between them.
        const int width = std::max(1, int(std::lround(ratio)));
        const int right = image.width() - width;
        for (int y = 0; y < image.height(); ++y) {
            const bool edgeRow = y < width || y >= image.height() - width;
            for (int x = 0; x < image.width();
                 x = (edgeRow || x >= right || x + 1 < width) ? x + 1 : right)
                look(x, y);
        }
        return leastOnBlack >= leastOnWhite ? QColor(Qt::black) : QColor(Qt::white);
    }

    LookKey frameColourKey_{};
    QColor frameColour_;
};

std::u16string_view Utf16(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

QString OnOneLine(const QString& text) {
    return QString::fromStdU16String(FoldLineBreaks(Utf16(text), 0).text);
}

// The last guard of the one line: text that reaches the box by a road that
// the box does not fold itself (setText, as assistive technology uses it)
// is folded here. Qt forgets the undo history when a validator changes the
// text, so every road of a user's, typing, pasting and dropping, folds the
// text before it is inserted (see SampleBox), and this never has to act.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override {
        // Most edits bring no line break; leave those strings unshared.
        if (!HasLineBreak(Utf16(input)))
            return Acceptable;
        const FoldedLine folded = FoldLineBreaks(Utf16(input), static_cast<std::size_t>(cursor));
        input = QString::fromStdU16String(folded.text);
        cursor = static_cast<int>(folded.cursor);
        return Acceptable;
    }
};

// A readout: a label in a one-pixel sunken panel, its text, a number, at the
// right and centred from top to bottom.
//
// Two of the twelve repaint on every step of a scroll bar. QLabel strokes
// its panel; this label fills it (see borders.h) and draws the text as
// QLabel does, so it paints the same pixels for less. Plain text only.
class ReadoutLabel final : public QLabel {
public:
    ReadoutLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        // No indent leaves the 25-pixel readout room for three digits of
        // the default font.
        setIndent(0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawSunkenBorder(painter, rect(), palette());
        style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight,
                              palette(), isEnabled(), text(), foregroundRole());
    }
};

QKeySequence ShortcutKeys(const layout::ColourMenuItem& item) {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | static_cast<Qt::Key>(item.shortcut));
}

// The desktop's interface font at the size the layout was drawn for.
QFont DialogFont() {
    QFont font = QApplication::font();
    font.setPointSize(layout::kDialogFontPoints);
    return font;
}

} // namespace

// The sample box: a line edit that paints its own background and border.
//
// The border is the same one-pixel sunken panel as the readouts' (the layout
// asks for one kind of border on both), in place of the style's antialiased
// rounded frame, which cost more to paint than all the rest of what one step
// of a scroll bar repaints. The box keeps its background colour itself and
// paints every pixel: a new colour is then one fill, with no palette change
// for the line edit to answer and no window background painted beneath it.
// The style's own fill is a no-op, through a transparent base.
//
// Form1 gives it the bars' pair before the first frame, never the palette's
// colours: half a pair from the palette and half from the bars could put
// light text on a light field.
class SampleBox final : public QLineEdit {
public:
    explicit SampleBox(QWidget* parent) : QLineEdit(parent) {
        setFrame(false);
        setTextMargins(kBorder, kBorder, kBorder, kBorder);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette transparentBase = palette();
        transparentBase.setColor(QPalette::Base, Qt::transparent);
        setPalette(transparentBase);
        setValidator(new OneLine(this));
    }

    void SetBackground(const QColor& colour) {
        if (colour == background_)
            return;
        background_ = colour;
        update();
    }

    // The line edit draws its text in its palette's text colour.
    void SetForeground(const QColor& colour) {
        if (colour == foreground_)
            return;
        foreground_ = colour;
        QPalette withText = palette();
        withText.setColor(QPalette::Text, colour);
        setPalette(withText);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.fillRect(event->rect(), background_);
            DrawSunkenBorder(painter, rect(), QApplication::palette(this));
        }
        QLineEdit::paintEvent(event);
    }

    // Each road by which a user puts text in folds its line breaks before
    // the text goes in, so the insertion is an ordinary edit that undo and
    // redo know: Ctrl+V, Shift+Insert, the middle button, a drop, the
    // context menu, an input method, and keys whose text holds a break.

    void keyPressEvent(QKeyEvent* event) override {
        // The menu key and Shift+F10 open the menu at the cursor, as on
        // every desktop; Qt's X11 platform only opens it for the menu key,
        // and not at all for a key sent to the widget.
        if ((event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) ||
            (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
            const QPoint at = cursorRect().bottomLeft();
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
            contextMenuEvent(&menuEvent);
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
            // On X11 Ctrl+Shift+Insert pastes the selection, as in QLineEdit.
            const bool selection =
                event->key() == Qt::Key_Insert &&
                event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                QApplication::clipboard()->supportsSelection();
            Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
            event->accept();
            return;
        }
        if (!HasLineBreak(Utf16(event->text()))) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        QKeyEvent folded(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                         event->nativeVirtualKey(), event->nativeModifiers(),
                         OnOneLine(event->text()), event->isAutoRepeat(),
                         static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&folded);
        event->setAccepted(folded.isAccepted());
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // The middle button pastes the X selection where it was pressed.
        if (event->button() == Qt::MiddleButton && !isReadOnly() &&
            QApplication::clipboard()->supportsSelection()) {
            deselect();
            Paste(QClipboard::Selection);
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        const QString text = event->mimeData()->text();
        if (!HasLineBreak(Utf16(text))) {
            QLineEdit::dropEvent(event);
            return;
        }
        QMimeData onOneLine;
        onOneLine.setText(OnOneLine(text));
        QDropEvent folded(event->position(), event->possibleActions(), &onOneLine, event->buttons(),
                          event->modifiers());
        folded.setDropAction(event->dropAction());
        QLineEdit::dropEvent(&folded);
        event->setDropAction(folded.dropAction());
        event->setAccepted(folded.isAccepted());
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (!HasLineBreak(Utf16(event->commitString()))) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent folded(event->preeditString(), event->attributes());
        folded.setCommitString(OnOneLine(event->commitString()), event->replacementStart(),
                               event->replacementLength());
        QLineEdit::inputMethodEvent(&folded);
        event->setAccepted(folded.isAccepted());
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        if (QAction* paste = PasteAction(*menu)) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
        SeparateShortcuts(*menu);
        if (extendMenu)
            extendMenu(*menu);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        // Opened from the keyboard, the menu stands on its first item, as menus
        // do on the desktops: a screen reader then says where the user is.
        if (event->reason() == QContextMenuEvent::Keyboard) {
            for (QAction* action : menu->actions()) {
                if (action->isEnabled() && !action->isSeparator()) {
                    menu->setActiveAction(action);
                    break;
                }
            }
        }
    }

public:
    // Adds the window's own commands after the editing commands.
    std::function<void(QMenu&)> extendMenu;

private:
    // QLineEdit writes each editing item's keys into its text after a tab,
    // which screen readers then read as part of its name. The keys become
    // the item's shortcut, which the menu shows in the same place.
    static void SeparateShortcuts(QMenu& menu) {
        for (QAction* action : menu.actions()) {
            const qsizetype tab = action->text().indexOf(u'\t');
            if (tab < 0)
                continue;
            const QString keys = action->text().mid(tab + 1);
            action->setText(action->text().left(tab));
            action->setShortcut(QKeySequence::fromString(keys, QKeySequence::NativeText));
        }
    }

    // The standard menu's Paste, found by the text QLineEdit gives it (its
    // shortcut may follow after a tab).
    static QAction* PasteAction(const QMenu& menu) {
        const QString paste = QLineEdit::tr("&Paste");
        for (QAction* action : menu.actions()) {
            if (action->text() == paste || action->text().startsWith(paste + u'\t'))
                return action;
        }
        return nullptr;
    }

    // QLineEdit's paste with the text on one line: an undo step of its own,
    // not merged with typing before or after it.
    void Paste(QClipboard::Mode mode) {
        const QString text = QApplication::clipboard()->text(mode);
        if (text.isEmpty() && !hasSelectedText())
            return;
        EndUndoStep();
        insert(OnOneLine(text));
        EndUndoStep();
    }

    // A line edit merges insertions in a row into one undo step and starts
    // a new step when the cursor moves; insert() alone does not. Removing a
    // selection starts one too, so only a bare cursor needs the move, away
    // and back, which changes nothing else. (An empty box has nowhere to
    // move; an insertion there follows no insertion to merge with.)
    void EndUndoStep() {
        if (hasSelectedText() || text().isEmpty())
            return;
        const int cursor = cursorPosition();
        setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
        setCursorPosition(cursor);
    }

    static constexpr int kBorder = 1;
    QColor background_;
    QColor foreground_;
};

Form1::Form1(QWidget* parent) : QWidget(parent), announcer_(new Announcer(*this)) {
    setObjectName(QString::fromUtf8(layout::kForm1.caption));
    setWindowTitle(QString::fromUtf8(layout::kForm1.caption));
    resize(layout::TwipsToPixels(layout::kForm1.clientWidth),
           layout::TwipsToPixels(layout::kForm1.clientHeight));

    setFont(DialogFont());
    const QFont captionFont = MakeFont(layout::kCaptionFont);
    const QFont sampleFont = MakeFont(layout::kSampleFont);

    std::array<QWidget*, layout::kForm1Controls.size()> controls{};
    for (std::size_t row = 0; row < layout::kForm1Controls.size(); ++row) {
        const layout::ControlSpec& entry = layout::kForm1Controls[row];
        QWidget* widget = nullptr;
        switch (entry.kind) {
        case layout::ControlKind::CaptionLabel: {
            auto* label = new QLabel(QString::fromUtf8(entry.text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case layout::ControlKind::Readout: {
            auto* label = new ReadoutLabel(QString::fromUtf8(entry.text), this);
            readouts_[static_cast<std::size_t>(*entry.readout)] = label;
            widget = label;
            break;
        }
        case layout::ControlKind::ScrollBar: {
            auto* bar = new ChannelScrollBar(Qt::Horizontal, this);
            bar->setRange(layout::kScrollRange.minimum, layout::kScrollRange.maximum);
            bar->setSingleStep(layout::kScrollRange.smallStep);
            bar->setPageStep(layout::kScrollRange.largeStep);
            bar->setValue(entry.value);
            // Without tracking a drag notifies once, when the thumb is let go.
            bar->setTracking(false);
            bar->setFocusPolicy(Qt::StrongFocus);
            const auto index = static_cast<std::size_t>(*entry.bar);
            scrollBars_[index] = bar;
            connect(bar, &QScrollBar::valueChanged, this, [this, handler = kChangeHandlers[index]] {
                handler(*this);
                PairChanged();
            });
            widget = bar;
            break;
        }
        case layout::ControlKind::SampleBox: {
            // The font goes on before the text: a line edit lays its text out
            // at once, and laying Japanese out in the default font first
            // would send Qt looking through fallback fonts for nothing.
            auto* edit = new SampleBox(this);
            edit->setFont(sampleFont);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setText(QString::fromUtf8(entry.text));
            edit->setCursorPosition(0);
            // The text sits at the top of the tall box, as in a Windows edit control.
            edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            sample_ = edit;
            widget = edit;
            break;
        }
        }
        widget->setObjectName(QString::fromUtf8(entry.name));
        if (entry.font == layout::FontRole::Caption)
            widget->setFont(captionFont);
        widget->setGeometry(layout::TwipsToPixels(entry.left), layout::TwipsToPixels(entry.top),
                            layout::TwipsToPixels(entry.width),
                            layout::TwipsToPixels(entry.height));
        if (!entry.spokenName.empty())
            widget->setAccessibleName(QString::fromUtf8(entry.spokenName));
        if (!entry.spokenDescription.empty())
            widget->setAccessibleDescription(QString::fromUtf8(entry.spokenDescription));
        controls[row] = widget;
    }

    // Labels take no focus, so chaining every control in tab order leaves the
    // scroll bars and the sample box in theirs.
    QWidget* previous = nullptr;
    for (const std::size_t row : layout::kTabOrder) {
        QWidget* widget = controls[row];
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }

    for (const layout::ColourMenuItem& item : layout::kColourMenu) {
        if (!item.shortcut)
            continue;
        auto* keys = new QShortcut(ShortcutKeys(item), this);
        connect(keys, &QShortcut::activated, this,
                [this, command = item.command] { Run(command); });
    }
    // The box shows the pair that the bars and readouts say, from the first
    // frame and on every palette.
    const ColourPair start = CurrentPair(*this);
    SetSampleBackColour(start.background);
    SetSampleForeColour(start.text);

    sample_->extendMenu = [this](QMenu& menu) { AddColourCommands(menu); };
    connect(sample_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (visionWindow_ && visionWindow_->isVisible())
            visionWindow_->ShowSample(text);
    });
    PairChanged();

    scrollBars_.front()->setFocus();
}

namespace {

// As much of the clipboard's text as a colour can be, in UTF-8.
std::string ColourClipboard() {
    return QApplication::clipboard()
        ->text()
        .left(static_cast<qsizetype>(kLongestColourText) + 1)
        .toStdString();
}

} // namespace

// The picker's type is complete here.
Form1::~Form1() = default;

QString Form1::Label(layout::ColourCommand command) const {
    const ColourPair pair = CurrentPair(*this);
    return QString::fromStdString(
        layout::MenuText(command, pair, commands_.Detail(command, pair, ColourClipboard())));
}

bool Form1::Enabled(layout::ColourCommand command) const {
    return commands_.CanRun(command, CurrentPair(*this), ColourClipboard());
}

void Form1::Run(layout::ColourCommand command) {
    // The dialog takes the focus, and gives it back as it closes.
    if (command == layout::ColourCommand::EnterColours) {
        OpenEntryDialog();
        return;
    }
    // So does the views window, for its slider.
    if (command == layout::ColourCommand::ShowVision) {
        ToggleVisionWindow();
        return;
    }
    // And the screen picker, until a colour is taken or the pick cancelled.
    if (const std::optional<PickRole> role = PickRoleOf(command)) {
        StartPick(*role);
        return;
    }
    // A command acts on the pair, never on where the user is.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const auto restoreFocus = qScopeGuard([&focus] {
        if (focus && !focus->hasFocus())
            focus->setFocus(Qt::OtherFocusReason);
    });
    if (command == layout::ColourCommand::ShowVerdict) {
        ToggleVerdictPanel();
        return;
    }
    const CommandOutcome outcome = commands_.Run(command, CurrentPair(*this), ColourClipboard());
    if (outcome.copy)
        QApplication::clipboard()->setText(QString::fromStdString(*outcome.copy));
    if (outcome.pair)
        SetPair(*outcome.pair);
}

void Form1::SetPair(const ColourPair& pair) {
    // Each bar whose value changes notifies once, and its handler runs as
    // for a user's step; a bar that keeps its value stays quiet.
    const std::array<ChannelValue, 6> values = BarValues(pair);
    for (std::size_t i = 0; i < values.size(); ++i)
        scrollBars_[i]->setValue(values[i]);
}

void Form1::ToggleVerdictPanel() {
    if (verdictPanel_ && verdictPanel_->isVisible()) {
        verdictPanel_->close();
        return;
    }
    // Built on first use, so that start-up stays as it was.
    if (!verdictPanel_)
        verdictPanel_ = new VerdictPanel(
            this, ShortcutKeys(layout::MenuItem(layout::ColourCommand::ShowVerdict)));
    verdictPanel_->ShowPair(CurrentPair(*this));
    verdictPanel_->ShowBeside(*this);
    // The panel does not take the focus: what it shows is said as it opens.
    announcer_->Say(QString::fromStdString(VerdictLine(CurrentPair(*this))));
    // The panel asks not to be activated, but some platforms activate every
    // window they show, by an event still to come; this request follows it.
    activateWindow();
}

void Form1::ToggleVisionWindow() {
    if (visionWindow_ && visionWindow_->isVisible()) {
        visionWindow_->close();
        return;
    }
    // Built on first use, so that start-up stays as it was.
    if (!visionWindow_)
        visionWindow_ = new VisionWindow(
            this, ShortcutKeys(layout::MenuItem(layout::ColourCommand::ShowVision)),
            sample_->font());
    visionWindow_->ShowPair(CurrentPair(*this));
    visionWindow_->ShowSample(sample_->text());
    ShowBeside(*visionWindow_, *this);
    visionWindow_->activateWindow();
}

void Form1::StartPick(PickRole role) {
    // Built on first use, so that start-up stays as it was.
    if (!fromScreen_) {
        fromScreen_ =
            std::make_unique<ColourFromScreen>(*this, [this](PickRole taken, ColourValue colour) {
                const ColourPair before = CurrentPair(*this);
                SetPair(*commands_.Set(before, WithTaken(before, taken, colour)).pair);
            });
    }
    fromScreen_->Start(role, OtherColour(CurrentPair(*this), role));
}

void Form1::OpenEntryDialog() {
    // Built on first use, so that start-up stays as it was.
    if (!entryDialog_) {
        entryDialog_ = new ColourEntryDialog(this);
        connect(entryDialog_, &QDialog::accepted, this, [this] {
            if (const std::optional<ColourPair> chosen = entryDialog_->Chosen())
                SetPair(*commands_.Set(CurrentPair(*this), *chosen).pair);
        });
        // Back to the control that had the focus, however the dialog closes.
        connect(entryDialog_, &QDialog::finished, this, [this] {
            activateWindow();
            if (focusBeforeEntry_)
                focusBeforeEntry_->setFocus(Qt::OtherFocusReason);
        });
    }
    focusBeforeEntry_ = QApplication::focusWidget();
    entryDialog_->Start(CurrentPair(*this));
    entryDialog_->open();
}

void Form1::AddColourCommands(QMenu& menu) {
    const auto addItems = [this](QMenu& to, layout::ColourMenu where) {
        for (const layout::ColourMenuItem& item : layout::kColourMenu) {
            if (item.menu != where)
                continue;
            QAction* action = to.addAction(Label(item.command));
            action->setEnabled(Enabled(item.command));
            if (item.shortcut)
                action->setShortcut(ShortcutKeys(item));
            connect(action, &QAction::triggered, this,
                    [this, command = item.command] { Run(command); });
        }
    };
    menu.addSeparator();
    for (const layout::ColourSubmenu& submenu : layout::kColourSubmenus) {
        addItems(*menu.addMenu(
                     QString::fromStdString(layout::WithMnemonic(submenu.label, submenu.mnemonic))),
                 submenu.menu);
    }
    menu.addSeparator();
    addItems(menu, layout::ColourMenu::Top);
}

void Form1::PairChanged() {
    const ColourPair pair = CurrentPair(*this);
    const QString description = QString::fromStdString(PairDescription(pair));
    sample_->setToolTip(description);
    sample_->setAccessibleDescription(description);
    const QString words = QString::fromStdString(VerdictWords(pair));
    bool crossed = false;
    for (QScrollBar* bar : scrollBars_) {
        if (bar->accessibleDescription() != words) {
            bar->setAccessibleDescription(words);
            crossed = true;
        }
    }
    // A step across AA or AAA is heard where the focus stays; with the verdict
    // panel open, with the ratio it shows.
    const bool panelShown = verdictPanel_ && verdictPanel_->isVisible();
    if (crossed && isActiveWindow())
        announcer_->Say(panelShown ? QString::fromStdString(VerdictLine(pair)) : words);
    if (panelShown)
        verdictPanel_->ShowPair(pair);
    if (visionWindow_ && visionWindow_->isVisible())
        visionWindow_->ShowPair(pair);
}

ChannelValue Form1::Value(ScrollBar bar) const {
    return static_cast<ChannelValue>(scrollBars_[static_cast<std::size_t>(bar)]->value());
}

void Form1::SetSampleBackColour(ColourValue colour) {
    sample_->SetBackground(FromColourValue(colour));
}

void Form1::SetSampleForeColour(ColourValue colour) {
    sample_->SetForeground(FromColourValue(colour));
}

void Form1::SetCaption(Readout readout, std::string_view text) {
    readouts_[static_cast<std::size_t>(readout)]->setText(QString::fromUtf8(text));
}

} // namespace tintbox::qt
