#pragma once

// The QApplication of a test or benchmark program with a main of its own:
// on Qt's offscreen platform, and given only its name, so no option on the
// command line reaches Qt.

#include <QApplication>

namespace tintbox::qt {

class OffscreenApplication {
public:
    explicit OffscreenApplication(const char* name)
        : platform_((qputenv("QT_QPA_PLATFORM", "offscreen"), true)),
          arguments_{const_cast<char*>(name), nullptr}, application_(count_, arguments_) {}

private:
    bool platform_; // set before the application starts
    char* arguments_[2];
    int count_ = 1;
    QApplication application_;
};

} // namespace tintbox::qt
