#pragma once
// The test function and data row that is running. A watcher that a test leaves behind (its dialog never
// came, or a check failed first) compares it on every tick and ends once that test has ended, so it never
// acts on a later test's dialog with captures that are gone.

#include <QByteArray>
#include <QTest>

namespace zeb::test {

inline QByteArray RunningTest() {
    return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

}  // namespace zeb::test
