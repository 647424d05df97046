#pragma once

// What a screen reader reads of the program's line edits: Qt's own reading,
// but for text attributes.
//
// Qt 6.4 answers the attributes of every offset of a line edit with a run
// of no characters. Orca builds the line it speaks from those runs and
// drops the last character: the sample "abc" was heard as "ab", "#FF0000"
// as "#FF000". Here the whole text is one run without attributes, as a line
// edit draws it. Name, role, states, value, selection, caret, text by
// boundary and the editing calls answer as Qt's own interface does (an edit
// by a screen reader sets the whole text, through the validator, as there);
// a character's place is measured on a layout of the shown text. The widget
// still sends its own accessibility events.

#include <QAccessibleWidget>

#include <functional>

class QLineEdit;

namespace tintbox::qt {

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* Edit() const;
    // The text as a screen reader may read it: none of a password.
    bool Readable() const;
    // Text by a boundary, read at the offset or the caret, where readable.
    QString ByBoundary(int offset, int* startOffset, int* endOffset,
                       const std::function<QString(int)>& read) const;
};

// Installs the interface for every QLineEdit of the application, ahead of
// Qt's own. Call once, after the QApplication is made.
void ReadLineEditsWhole();

} // namespace tintbox::qt
