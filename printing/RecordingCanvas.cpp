/*
 * Estimates text widths from the character count alone, without fonts.
 */
#include "printing/RecordingCanvas.h"

namespace zeb {

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    // Continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

double RecordingCanvas::TextWidth(const ReportFont& font, std::string_view text) {
    return CharWidth * font.Size * static_cast<double>(Utf8Length(text));
}

}  // namespace zeb
