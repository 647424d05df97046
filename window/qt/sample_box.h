#pragma once

// The sample box: a line edit that paints its own background and border and
// keeps its text on one line.
//
// The border is the same one-pixel sunken panel as the readouts' (the layout
// asks for one kind of border on both), in place of the style's antialiased
// rounded frame, which cost more to paint than all the rest of what one step
// of a scroll bar repaints. The box keeps its background colour itself and
// paints every pixel: a new colour is then one fill, with no palette change
// for the line edit to answer and no window background painted beneath it.
// The style's own fill is a no-op, through a transparent base.
//
// Every road by which a user puts text in (typing, Ctrl+V, Shift+Insert, the
// middle button, a drop, the menu, an input method) folds line breaks before
// the text goes in, so that undo and redo know the insertion as an ordinary
// edit. The menu key and Shift+F10 open the menu, which extendMenu may add
// to. The box does not choose its colours: Form1 gives it the bars' pair
// before the first frame, never the palette's, since half a pair from the
// palette and half from the bars could put light text on a light field.

#include <QClipboard>
#include <QColor>
#include <QLineEdit>

#include <functional>

class QMenu;

namespace tintbox::qt {

class SampleBox final : public QLineEdit {
public:
    explicit SampleBox(QWidget* parent);

    void SetBackground(const QColor& colour);
    // The line edit draws its text in its palette's text colour.
    void SetForeground(const QColor& colour);

    // Adds the window's own commands after the editing commands.
    std::function<void(QMenu&)> extendMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // QLineEdit's paste with the text on one line: an undo step of its own,
    // not merged with typing before or after it.
    void Paste(QClipboard::Mode mode);
    void EndUndoStep();

    QColor background_;
    QColor foreground_;
};

} // namespace tintbox::qt
