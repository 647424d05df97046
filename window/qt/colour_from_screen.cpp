#include "colour_from_screen.h"

#include "pick_means.h"
#include "portal_picker.h"
#include "screen_picker.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace tintbox::qt {

namespace {

// Whether the X server we draw on is a Wayland compositor's Xwayland: since
// Xwayland 23.1 it offers the XWAYLAND extension; before, as in Debian 12's
// 22.1, only its RandR outputs say so, by their names (XWAYLAND0, ...),
// which Qt gives its screens on X11.
bool OnXwayland() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name().startsWith(QLatin1String("XWAYLAND")))
            return true;
    }
    constexpr std::string_view kExtension = "XWAYLAND";
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, kExtension.size(), kExtension.data()), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

layout::PickMeans MeansHere() {
    const std::string platform = QGuiApplication::platformName().toStdString();
    const std::string session = qEnvironmentVariable("XDG_SESSION_TYPE").toStdString();
    return layout::ChoosePickMeans({
        .platform = platform,
        .xwaylandServer = OnXwayland(),
        .sessionType = session,
        .waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
    });
}

} // namespace

ColourFromScreen::ColourFromScreen(QWidget& owner, std::function<void(PickRole, ColourValue)> taken)
    : owner_(owner), taken_(std::move(taken)) {}

ColourFromScreen::~ColourFromScreen() = default;

void ColourFromScreen::Start(PickRole role, ColourValue other) {
    role_ = role;
    const auto take = [this](ColourValue colour) { taken_(role_, colour); };
    // Where Wayland is, no program may read the screen: the desktop portal picks.
    if (MeansHere() == layout::PickMeans::Portal) {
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
