#pragma once

// The QApplication of a test or benchmark program with a main of its own,
// given only its name, so that no option on the command line reaches Qt,
// on the platform named here or, with none, on the one the environment says.

#include <QApplication>

namespace tintbox::qt {

class NamedApplication {
public:
    explicit NamedApplication(const char* name, const char* platform = nullptr)
        : platform_(platform && qputenv("QT_QPA_PLATFORM", platform)),
          arguments_{const_cast<char*>(name), nullptr}, application_(count_, arguments_) {}

private:
    bool platform_; // set before the application starts
    char* arguments_[2];
    int count_ = 1;
    QApplication application_;
};

} // namespace tintbox::qt
