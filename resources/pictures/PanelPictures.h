#pragma once
// Our own drawings of the input interfaces, one per interface type, drawn with QPainter: the panel picture
// of the interface editor and of the printed interface sheets. Every picture has a fixed size in pixels
// (the key buttons of the editor are laid over it at fixed places, see PanelLayout.h) and a physical size
// in millimetres for printing (96 pixels to the inch).

#include <QPixmap>
#include <QSize>
#include <QSizeF>

namespace zeb::pictures {

// The panel picture of an interface type at its natural size; a null pixmap for a type without one
// (3, 7 and codes outside 1..29). Types 2 and 4 share one picture.
QPixmap PanelPicture(int type);

// The picture's size in pixels (an empty size for a type without one).
QSize PanelPicturePixels(int type);

// The picture's physical size in millimetres: pixels x 25.4 / 96.
QSizeF PanelPictureMillimetres(int type);

// The key-face picture of the physical keys of a panel: a white 21 x 26 field with a one-pixel outline
// in RGB 103, 103, 0 from x 5 to 15 and y 9 to 12.
QPixmap KeyFacePicture();

}  // namespace zeb::pictures
