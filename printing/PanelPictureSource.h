#pragma once
// The panel pictures on the printed interface sheets: their size in millimetres, which the report places,
// and their image, which the printer canvas draws; both are the interface editor's own drawings.

#include <QImage>
#include <optional>

#include "printing/Report.h"

namespace zeb {

// The size of the panel picture of an interface type in millimetres; none for a type without a picture.
std::optional<PictureSize> PanelPictureSizeMm(int type);
// The image of that picture (a null image for a type without one).
QImage PanelPictureImage(int type);

}  // namespace zeb
