#include "portal_picker.h"

#include "picked_colour.h"

#include <QDBusAbstractInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tintbox::qt {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");

// How long a portal may take to answer a call (not the user to pick).
constexpr int kCallTimeoutMs = 5000;

// PickColor came with version 2 of the interface.
constexpr unsigned kPickColorVersion = 2;

QString Why(const char* reason) {
    return QStringLiteral("画面の色を取れません: ") + QString::fromUtf8(reason);
}

} // namespace

// A portal request, for its Response signal: the interface connects the bus's
// signal to its own as soon as it is connected to, which adds the bus's match
// rule ahead of any call made after. No service name: asking the bus who owns
// the portal's would be a call that waits, and only the portal answers at a
// path that holds our own name and token.
class PortalRequest final : public QDBusAbstractInterface {
    Q_OBJECT
public:
    PortalRequest(const QString& path, const QDBusConnection& bus)
        : QDBusAbstractInterface(QString(), path, "org.freedesktop.portal.Request", bus, nullptr) {}

Q_SIGNALS:
    void Response(uint response, const QVariantMap& results);
};

PortalPicker::PortalPicker(std::function<void(ColourValue)> picked,
                           std::function<void(const QString&)> failed,
                           std::function<void()> cancelled)
    : picked_(std::move(picked)), failed_(std::move(failed)), cancelled_(std::move(cancelled)) {}

PortalPicker::~PortalPicker() = default;

void PortalPicker::Start() {
    // A new context: the replies to an earlier pick find nobody.
    context_ = std::make_unique<QObject>();
    request_.reset();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        failed_(Why("セッションバスにつながりません"));
        return;
    }
    QDBusMessage version = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    version << kScreenshot << QStringLiteral("version");
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(version, kCallTimeoutMs), context_.get());
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, context_.get(),
        [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *call;
            if (reply.isError()) {
                failed_(
                    Why("デスクトップのポータル（org.freedesktop.portal.Desktop）が応答しません"));
                return;
            }
            Call(reply.value().variant().toUInt());
        });
}

void PortalPicker::Call(unsigned version) {
    if (version < kPickColorVersion) {
        failed_(Why("このデスクトップのポータルは色の取得（Screenshot バージョン 2 "
                    "以降）に対応していません"));
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's path, from our name on the bus and a token of our own,
    // listened to before the call.
    const QString token = QStringLiteral("tintbox%1").arg(++tokens_);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    Listen(path);

    QDBusMessage pick =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    pick << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(pick, kCallTimeoutMs), context_.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context_.get(),
                     [this, path](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         const QDBusPendingReply<QDBusObjectPath> reply = *call;
                         if (reply.isError()) {
                             request_.reset();
                             failed_(Why("ポータルが色の取得を受け付けません"));
                             return;
                         }
                         // An older portal answers at a path of its own.
                         if (reply.value().path() != path && request_)
                             Listen(reply.value().path());
                     });
}

void PortalPicker::Listen(const QString& path) {
    request_ = std::make_unique<PortalRequest>(path, QDBusConnection::sessionBus());
    QObject::connect(
        request_.get(), &PortalRequest::Response, context_.get(),
        [this](uint response, const QVariantMap& results) { Answer(response, results); });
}

void PortalPicker::Answer(unsigned response, const QVariantMap& results) {
    // Its signal is still being sent: it goes once that is done.
    request_.release()->deleteLater();
    // 1: the user cancelled in the portal's picker, which changes nothing.
    if (response == 1) {
        cancelled_();
        return;
    }
    if (response != 0) {
        failed_(Why("ポータルが断りました"));
        return;
    }
    const QVariant colour = results.value(QStringLiteral("color"));
    std::optional<ColourValue> taken;
    if (colour.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = colour.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("(ddd)")) {
            double red = 0, green = 0, blue = 0;
            argument.beginStructure();
            argument >> red >> green >> blue;
            argument.endStructure();
            taken = PortalColour(red, green, blue);
        }
    }
    if (!taken) {
        failed_(Why("ポータルの答えに色がありません"));
        return;
    }
    picked_(*taken);
}

} // namespace tintbox::qt

#include "portal_picker.moc"
