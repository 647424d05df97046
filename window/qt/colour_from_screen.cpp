#include "colour_from_screen.h"

#include "portal_picker.h"
#include "screen_picker.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace tintbox::qt {

ColourFromScreen::ColourFromScreen(QWidget& owner, std::function<void(PickRole, ColourValue)> taken)
    : owner_(owner), taken_(std::move(taken)) {}

ColourFromScreen::~ColourFromScreen() = default;

void ColourFromScreen::Start(PickRole role, ColourValue other) {
    role_ = role;
    const auto take = [this](ColourValue colour) { taken_(role_, colour); };
    // On Wayland no program may read the screen: the desktop portal picks.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (!portal_) {
            portal_ = std::make_unique<PortalPicker>(take, [this](const QString& why) {
                auto* box =
                    new QMessageBox(QMessageBox::Information, QStringLiteral("画面から取る"), why,
                                    QMessageBox::Ok, &owner_);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            });
        }
        portal_->Start();
        return;
    }
    if (!picker_)
        picker_ = std::make_unique<ScreenPicker>(take, [this] { owner_.activateWindow(); });
    picker_->Start(role, other);
}

} // namespace tintbox::qt
