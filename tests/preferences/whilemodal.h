// whileModal: runs a test's step while the modal dialog or box opened next is up. A dialog
// that does not come within the wait fails the test; one that a failed check in the step
// leaves open is closed. Either way the test goes on instead of hanging on a modal loop.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <functional>

inline void whileModal(std::function<void(QWidget *)> step)
{
    constexpr int waitMs = 30000;
    auto *poll = new QTimer;
    poll->setInterval(10);
    auto *waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, step] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && !waited->hasExpired(waitMs))
            return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (!modal) {
            QTest::qFail("no dialog appeared", __FILE__, __LINE__);
            return;
        }
        step(modal);
        if (QTest::currentTestFailed() && QApplication::activeModalWidget() == modal)
            modal->close();
    });
    poll->start();
}
