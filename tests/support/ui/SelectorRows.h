#pragma once
// The rows of a window test that goes through a dialog's selectors: each selector, its stored value shown
// in the list or not, and each way through the dialog. Header-only: the support library stays plain C++.

#include <QStringList>
#include <QtTest>

namespace zeb::test {

// Adds the columns "selector" (index into selectors), "listed" and "way" (index into ways) and one row for
// each combination, named "<selector>, <listed or not>, <way>".
inline void AddSelectorRows(const QStringList& selectors, const QStringList& ways,
                            const QString& listed = QStringLiteral("listed"),
                            const QString& notListed = QStringLiteral("not listed")) {
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("way");
    for (int s = 0; s < selectors.size(); ++s)
        for (bool shown : {true, false})
            for (int w = 0; w < ways.size(); ++w)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2, %3").arg(selectors[s], shown ? listed : notListed, ways[w])))
                    << s << shown << w;
}

}  // namespace zeb::test
