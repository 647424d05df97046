#pragma once

// The screen picker on Wayland, where no program may read the screen: the
// desktop portal's own (org.freedesktop.portal.Screenshot.PickColor), which
// draws its own picker. It asks the portal's version first; it subscribes to
// the request's Response, at the path its own handle token gives, before it
// calls, so that a reply as quick as the call's own is never lost; and it
// rounds each channel to the nearest of 0 to 255. Nothing here waits: where
// no portal answers, or it refuses, the caller is told why in words; a pick
// the user cancels in the portal is no error and says nothing.

#include "colour.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace tintbox::qt {

class PortalRequest;

class PortalPicker final {
public:
    // picked: the colour taken; failed: why there is none, in words;
    // cancelled: the user gave the pick up in the portal's own picker.
    PortalPicker(
        std::function<void(ColourValue)> picked, std::function<void(const QString&)> failed,
        std::function<void()> cancelled = [] {});
    ~PortalPicker();

    PortalPicker(const PortalPicker&) = delete;
    PortalPicker& operator=(const PortalPicker&) = delete;

    // Asks the portal; a pick under way is given up for the new one.
    void Start();

private:
    void Call(unsigned version);
    void Listen(const QString& path);
    void Answer(unsigned response, const QVariantMap& results);

    std::function<void(ColourValue)> picked_;
    std::function<void(const QString&)> failed_;
    std::function<void()> cancelled_;
    std::unique_ptr<QObject> context_;       // owns the calls under way
    std::unique_ptr<PortalRequest> request_; // the request whose Response we wait for
    unsigned tokens_ = 0;                    // handle tokens given so far
};

} // namespace tintbox::qt
