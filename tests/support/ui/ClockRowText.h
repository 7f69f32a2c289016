#pragma once
// The detail panel of the clock tool writes its dates and times with the system's separators: a row text
// written with "/" and ":" ("17/12 08:00 Once") as the panel shows it on this system. Used by the window
// tests only (header-only).

#include <QLocale>
#include <QString>

#include "clocktool/ui/ClockWeekWidget.h"

namespace zeb::test {

inline QString SystemRowText(QString text) {
    const DateTimeSeparators s = DateTimeSeparatorsOf(QLocale::system());
    const int space = text.indexOf(QLatin1Char(' '));
    const int slash = text.indexOf(QLatin1Char('/'));
    if (slash >= 0 && slash < space) text.replace(slash, 1, QString::fromStdString(s.Date));
    const int colon = text.indexOf(QLatin1Char(':'), text.indexOf(QLatin1Char(' ')));
    if (colon >= 0) text.replace(colon, 1, QString::fromStdString(s.Time));
    return text;
}

}  // namespace zeb::test
