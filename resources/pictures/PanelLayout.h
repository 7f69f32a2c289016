#pragma once
// Where the panel picture of an interface type and its 16 key buttons lie on the interface editor's
// panel frame, in pixels. Plain C++ (no Qt): the panel pictures, the interface editor and the printed
// interface sheets share these places, so the drawn key wells and the key buttons always agree.
//
// The panel frame is 321 x 341 pixels with the type list (21 high) across its top. A picture is centred
// in the part of the frame below the type list; half pixels of the centring are rounded down, and the
// keys placed relative to the picture follow the rounded corner, so they stay on their wells.

#include <array>

namespace zeb::panels {

inline constexpr int FrameWidth = 321;
inline constexpr int FrameHeight = 341;
inline constexpr int TypeListHeight = 21;
inline constexpr int KeyCount = 16;

struct PanelSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PanelSize&) const = default;
};

struct PanelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const PanelPoint&) const = default;
};

// One key button of a type: whether the type shows it, its place on the frame and its size, and whether it
// is a physical key of the panel (it then carries the key-face picture).
struct PanelKeyPlace {
    bool Shown = false;
    int X = 0;
    int Y = 0;
    int Width = 27;
    int Height = 37;
    bool Face = false;
};

// True for the interface types that have a panel picture: 1, 2, 4 to 6 and 8 to 29.
bool HasPanelPicture(int type);

// The picture's size in pixels (0 x 0 for a type without a picture). Types 2 and 4 share one picture.
PanelSize PanelPictureSize(int type);

// The picture's top-left corner on the panel frame.
PanelPoint PanelPictureOrigin(int type);

// The 16 key buttons of a type on the panel frame. A type without a picture (a code that no list offers,
// found in a damaged file) shows keys 0 to 7 at the places of the 8-button panel, so that every key of
// the record can still be looked at.
std::array<PanelKeyPlace, KeyCount> PanelKeyPlaces(int type);

}  // namespace zeb::panels
