// Asks the desktop portal for a colour as Tintbox does on Wayland, and prints
// what came of it on one line, then exits: "#RRGGBB", "cancelled", or
// "failed: " and the words the user would read.

#include "portal_picker.h"
#include "web_colour.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const auto say = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        QCoreApplication::quit();
    };
    tintbox::qt::PortalPicker picker(
        [&say](tintbox::ColourValue taken) { say(tintbox::WebColour(taken)); },
        [&say](const QString& why) { say("failed: " + why.toStdString()); },
        [&say] { say("cancelled"); });
    QTimer::singleShot(0, &application, [&picker] { picker.Start(); });
    return QCoreApplication::exec();
}
