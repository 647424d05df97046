// Short randomised user sessions on the real window; scripts/soak runs long ones.

#include "user_session.h"

#include <QTest>

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    // Twelve rows, seeds 1 to 12. A failing row's seed replays the same session.
    void invariantsHoldThroughoutASession_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void invariantsHoldThroughoutASession() {
        QFETCH(quint64, seed);
        const tintbox::qt::SessionResult result = tintbox::qt::RunUserSession(seed, 400);
        // A failure message carries the seed, the action number and what went wrong.
        QVERIFY2(result.failure.empty(), result.failure.c_str());
        // Checks that the session ran all 400 actions: Run gives back the full count only when no
        // check failed.
        QCOMPARE(result.actions, quint64(400));
    }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
