// The floor for a Qt Widgets program that draws text: one window the size of
// Form1 holding one label of Latin text. The benchmarks measure Tintbox
// against it.

#include "named_application.h"

#include <QLabel>

int main() {
    // Started as Tintbox starts: given its name alone.
    tintbox::qt::NamedApplication application("reference");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.resize(485, 413);
    QLabel label(QStringLiteral("The quick brown fox jumps over the lazy dog."), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
