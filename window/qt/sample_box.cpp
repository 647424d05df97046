#include "sample_box.h"

#include "borders.h"
#include "line_breaks.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QValidator>

#include <cstddef>
#include <string_view>

namespace tintbox::qt {

namespace {

constexpr int kBorder = 1;

std::u16string_view Utf16(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

QString OnOneLine(const QString& text) {
    return QString::fromStdU16String(FoldLineBreaks(Utf16(text), 0).text);
}

// The last guard of the one line: text that reaches the box by a road that
// the box does not fold itself (setText, as assistive technology uses it)
// is folded here. Qt forgets the undo history when a validator changes the
// text, so every road of a user's folds the text before it is inserted, and
// this never has to act.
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

// QLineEdit writes each editing item's keys into its text after a tab, which
// screen readers then read as part of its name. The keys become the item's
// shortcut, which the menu shows in the same place.
void SeparateShortcuts(QMenu& menu) {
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
QAction* PasteAction(const QMenu& menu) {
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->text() == paste || action->text().startsWith(paste + u'\t'))
            return action;
    }
    return nullptr;
}

} // namespace

SampleBox::SampleBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(kBorder, kBorder, kBorder, kBorder);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette transparentBase = palette();
    transparentBase.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparentBase);
    setValidator(new OneLine(this));
}

void SampleBox::SetBackground(const QColor& colour) {
    if (colour == background_)
        return;
    background_ = colour;
    update();
}

void SampleBox::SetForeground(const QColor& colour) {
    if (colour == foreground_)
        return;
    foreground_ = colour;
    QPalette withText = palette();
    withText.setColor(QPalette::Text, colour);
    setPalette(withText);
}

void SampleBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), background_);
        DrawSunkenBorder(painter, rect(), QApplication::palette(this));
    }
    QLineEdit::paintEvent(event);
}

void SampleBox::keyPressEvent(QKeyEvent* event) {
    // The menu key and Shift+F10 open the menu at the cursor, as on every
    // desktop; Qt's X11 platform only opens it for the menu key, and not at
    // all for a key sent to the widget.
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
        const bool selection = event->key() == Qt::Key_Insert &&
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
                     event->nativeVirtualKey(), event->nativeModifiers(), OnOneLine(event->text()),
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&folded);
    event->setAccepted(folded.isAccepted());
}

void SampleBox::mouseReleaseEvent(QMouseEvent* event) {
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

void SampleBox::dropEvent(QDropEvent* event) {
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

void SampleBox::inputMethodEvent(QInputMethodEvent* event) {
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

void SampleBox::contextMenuEvent(QContextMenuEvent* event) {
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
    // Opened from the keyboard, the menu stands on its first item, as menus do
    // on the desktops: a screen reader then says where the user is.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
}

void SampleBox::Paste(QClipboard::Mode mode) {
    const QString text = QApplication::clipboard()->text(mode);
    if (text.isEmpty() && !hasSelectedText())
        return;
    EndUndoStep();
    insert(OnOneLine(text));
    EndUndoStep();
}

// A line edit merges insertions in a row into one undo step and starts a new
// step when the cursor moves; insert() alone does not. Removing a selection
// starts one too, so only a bare cursor needs the move, away and back, which
// changes nothing else. (An empty box has nowhere to move; an insertion there
// follows no insertion to merge with.)
void SampleBox::EndUndoStep() {
    if (hasSelectedText() || text().isEmpty())
        return;
    const int cursor = cursorPosition();
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    setCursorPosition(cursor);
}

} // namespace tintbox::qt
