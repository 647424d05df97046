#include "form1.h"
#include "program.h"

#include <QApplication>

// Tintbox takes no arguments. Qt reads its own options (-style, -stylesheet,
// -platform, -reverse, ...) from the command line, and some of them load
// files or change the window, so Qt is given the program name alone.
int main() {
    char programName[] = "tintbox";
    char* qtArguments[] = {programName, nullptr};
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, qtArguments);
    tintbox::qt::SetUpApplication();

    tintbox::qt::Form1 form;
    form.show();
    return QApplication::exec();
}
