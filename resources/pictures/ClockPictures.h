#pragma once
// Our own pictures of the clock tool's week view: the nine function icons that the markers, the legend,
// the detail panel and the clock line editor show, and the background band of a day row.

#include <QPixmap>
#include <QSize>

namespace zeb::pictures {

// The function icons, numbered as the clock image list: 1 a function switched on (a lit lamp), 2 switched
// off (a dark lamp), 3 buzzer (a bell), 4 message (an envelope), 5 audio (a note), 6 sensor functions (a
// thermometer), 7 day (the sun), 8 night (the moon), 9 frost protection (a snow crystal). Each is a small
// flag on a pin, 11 x 21 at its natural size; other numbers give an empty pixmap.
inline constexpr int ClockIconCount = 9;
QPixmap ClockIcon(int image, QSize size = QSize(11, 21));

// The background band of a day row (520 x 54 at its natural size): hour grid and time line, in a warm
// tone for a workday and a cool one for another day.
QPixmap DayBandPicture(bool workday, QSize size = QSize(520, 54));

}  // namespace zeb::pictures
