#pragma once
// Our own pictures of the clock tool, drawn with QPainter at the size asked for:
// - the nine function icons (the image list ImgClk) that the markers, the legend, the detail panel and
//   the clock line editor show, 11 x 21 at their natural size;
// - the pictures of the five day-type tables (toolbar filter buttons, the editor's table options), each in
//   the table's colour;
// - the colour of each table.

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace zeb::clockpictures {

// Natural size of a function icon.
inline constexpr int FunctionIconWidth = 11;
inline constexpr int FunctionIconHeight = 21;
inline constexpr int FunctionIconCount = 9;

// Function icon n (1..9): 1 on, 2 off, 3 buzzer, 4 message, 5 audio, 6 sensor function, 7 day, 8 night,
// 9 frost protection. scale multiplies the natural size. Any other n gives an empty pixmap.
QPixmap FunctionIcon(int n, int scale = 1);

// The image number (1..9) of a line's function: the same choice for markers, detail rows and the editor.
int FunctionIconOf(int kind, int level);

// Colour of table t (0 Continue black, 1 Workday red, 2 Weekend blue, 3 Simulation green, 4 Special
// yellow); an invalid colour for another value.
QColor TableColour(int table);

// Picture of table t (0..4): a marker triangle in the table's colour on a clock face.
QIcon TableIcon(int table);

// The background band of a day row of the week (520 x 54 at its natural size): hour grid and time line, in
// a warm tone for a workday and a cool one for another day.
QPixmap DayBandPicture(bool workday, QSize size = QSize(520, 54));

}  // namespace zeb::clockpictures
