/*
 * Fetches size and image by the same type number, so the two belong together.
 */
#include "printing/PanelPictureSource.h"

#include "resources/pictures/PanelPictures.h"

namespace zeb {

std::optional<PictureSize> PanelPictureSizeMm(int type) {
    const QSizeF size = pictures::PanelPictureMillimetres(type);
    // Also catches a size with one side zero.
    if (size.isEmpty()) return std::nullopt;
    return PictureSize{size.width(), size.height()};
}

QImage PanelPictureImage(int type) { return pictures::PanelPicture(type).toImage(); }

}  // namespace zeb
