// whileModal: runs a step while the next modal dialog is up; one that never comes fails the test,
// one a failed check leaves open is closed, so a test never hangs in a modal loop.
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
