/*
 * Gives QLineEdit an accessibility interface that serves its text, caret and selection straight
 * from the edit, once ReadLineEditsWhole has installed the factory. Any echo mode but Normal hides
 * the text: the value is empty or stars, ranges come back empty and boundary queries give -1.
 * Every change made through the interface goes through setText with the Value kind, so the edit's
 * validator vets the whole new text before it is applied.
 */
#include "line_edit_accessible.h"

#include <QLineEdit>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tintbox::qt {

namespace {

constexpr int kCaretLead = 5;

QAccessibleInterface* LineEditFactory(const QString& className, QObject* object) {
    // Qt asks factories with each class name up an object's class chain, so subclasses of
    // QLineEdit reach this match too.
    if (className != QLatin1StringView("QLineEdit"))
        return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit ? new LineEditAccessible(edit) : nullptr;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Edit() const {
    return static_cast<QLineEdit*>(widget());
}

bool LineEditAccessible::Readable() const {
    return Edit()->echoMode() == QLineEdit::Normal;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // Password, NoEcho and PasswordEchoOnEdit all mark the edit as a password field.
    if (!Readable())
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    QString text;
    // NoEcho yields no value; Password yields one star per character, so "abc" reads "***". When
    // the value is empty the base text is used, and a missing description falls back to the
    // placeholder.
    if (kind == QAccessible::Value && Edit()->echoMode() != QLineEdit::NoEcho)
        text = Readable() ? Edit()->text() : QString(Edit()->text().size(), u'*');
    if (text.isEmpty())
        text = QAccessibleWidget::text(kind);
    if (text.isEmpty() && kind == QAccessible::Description)
        text = Edit()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    // With a validator, only a text it calls Acceptable is applied; Intermediate or Invalid drops
    // the change without a word.
    QString accepted = text;
    if (const QValidator* validator = Edit()->validator()) {
        int cursor = 0;
        if (validator->validate(accepted, cursor) != QValidator::Acceptable)
            return;
    }
    Edit()->setText(accepted);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Only selection 0 exists; any other index, or no selected text, reports 0 to 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The end offset becomes a length: 2 to 5 selects three characters from 2.
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return Edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    Edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (!Readable())
        return {};
    // For text "abcdef", 1 to 4 gives "bcd".
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

// Offset -2 asks at the caret.
QString LineEditAccessible::ByBoundary(int offset, int* startOffset, int* endOffset,
                                       const std::function<QString(int)>& read) const {
    if (!Readable()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The caret offset is resolved before the base implementation is asked.
    return read(offset == -2 ? cursorPosition() : offset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    return ByBoundary(offset, startOffset, endOffset, [&](int at) {
        return QAccessibleTextInterface::textBeforeOffset(at, boundary, startOffset, endOffset);
    });
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* startOffset, int* endOffset) const {
    return ByBoundary(offset, startOffset, endOffset, [&](int at) {
        return QAccessibleTextInterface::textAfterOffset(at, boundary, startOffset, endOffset);
    });
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const {
    return ByBoundary(offset, startOffset, endOffset, [&](int at) {
        return QAccessibleTextInterface::textAtOffset(at, boundary, startOffset, endOffset);
    });
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(Edit()->text().size());
}

// Where the character stands on screen: its place in the line laid out as
// the edit lays it out (its own direction, trailing spaces kept), moved to
// where the edit's caret stands now, which takes in the edit's margins and
// its scrolling. The edit's caret rectangle begins kCaretLead pixels before
// the caret; the test holds each place to the edit's own cursorPositionAt.
QRect LineEditAccessible::characterRect(int offset) const {
    // An empty character here means the offset lies past the text or the text is hidden; either
    // gives an empty rectangle.
    if (text(offset, offset + 1).isEmpty())
        return {};
    QTextLayout layout(Edit()->displayText(), Edit()->font());
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    int caretAt = Edit()->cursorPosition();
    // cursorToX takes the position by pointer and may adjust it, so each call gets its own copy.
    const qreal caretX = line.cursorToX(&caretAt);
    int at = offset;
    const qreal leading = line.cursorToX(&at, QTextLine::Leading);
    at = offset;
    const qreal trailing = line.cursorToX(&at, QTextLine::Trailing);
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Right-to-left text can put the trailing edge left of the leading one, hence min and abs.
    // With the caret at x 40 in the layout, character edges at 10 and 18 and the caret rectangle's
    // left at 97, left is 97 + 5 + (10 − 40) = 72 and width 8.
    const int left = caret.left() + kCaretLead + qRound(std::min(leading, trailing) - caretX);
    const int width = std::max(1, qRound(std::abs(trailing - leading)));
    return {Edit()->mapToGlobal(QPoint(left, caret.top())), QSize(width, caret.height())};
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    // The inverse of characterRect: a screen point to the edit's own coordinates, then to a text
    // position.
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Moving to the end first and then the start scrolls the end into view, then the start; where
    // both do not fit, the start stays shown and the caret ends there.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

// Offsets 0 to characterCount inclusive count as inside.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run, the whole text, where the offset is in it; none beyond.
    if (offset < 0 || offset > characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    // Like insertText, this goes through replaceText and so past the validator.
    replaceText(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Replaces in a copy of the text: "abcdef" with "X" inserted at 2 becomes "abXcdef", then the
    // whole result is offered to setText.
    setText(QAccessible::Value, Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

void ReadLineEditsWhole() {
    // From this call on, line edits that Qt asks for an accessible interface get a
    // LineEditAccessible.
    QAccessible::installFactory(&LineEditFactory);
}

} // namespace tintbox::qt
