#pragma once
// Our own pictures of the output modules, drawn with QPainter: one per module type (101, 102, 103, 111,
// 112, 113, 114, 151, 131, 140, 201) and the dimmer outputs of the MAGNORA (301) and BRAVOLT (302) units.
// The output-module editor shows them with its number buttons placed on the output terminals; the printed
// report draws them at any size.
//
// Coordinates are pixels of the picture at its natural size. Each picture draws its output terminals at
// the spots ModuleTerminalSpots gives (on the picture, or beside it where the leads end outside it).

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace zeb::pictures {

// The picture indexes that have a picture, in ascending order.
std::vector<int> ModulePictureIndexes();
bool HasModulePicture(int index);

// Natural size in pixels; an empty size for an index without a picture.
QSize ModulePictureSize(int index);
// The size the printed report gives the picture (0.25 mm a pixel).
QSizeF ModulePictureSizeMm(int index);

// The picture at its natural size; a null pixmap for an index without a picture.
QPixmap ModulePicture(int index);
// Draws the picture scaled into target (aspect kept, centred); nothing for an index without a picture.
void DrawModulePicture(QPainter& painter, const QRectF& target, int index);

// Where the picture's output terminals are, one square per output in output order, relative to the
// picture's top-left corner (a spot may lie outside the picture where its lead ends beside it).
std::vector<QRect> ModuleTerminalSpots(int index);

}  // namespace zeb::pictures
