// The floor for a Qt Widgets program that draws text: one window the size of
// Form1 holding one label of Latin text. The benchmarks measure Tintbox
// against it.

#include <QApplication>
#include <QLabel>

int main() {
    char programName[] = "reference";
    char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.resize(485, 413);
    QLabel label(QStringLiteral("The quick brown fox jumps over the lazy dog."), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
