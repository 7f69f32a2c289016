/*
 * Works out where an interface type's picture and key buttons go on the panel frame.
 * PanelKeyPlaces creates a Layout, which fetches the picture's corner and height for the type,
 * then fills in sizes, places and faces case by case and returns the finished array. Keys that no
 * case places stay hidden. Places are given relative to the picture, to the frame, or mixed, and
 * Layout turns them into frame coordinates. A type without a picture is laid out as if it had the
 * 8-button panel's size.
 */
#include "resources/pictures/PanelLayout.h"

#include <initializer_list>
#include <utility>

namespace zeb::panels {

namespace {

// The 8-button panel's size, also the stand-in area for a type without a picture.
constexpr PanelSize Panel8Size{171, 300};

// A width of 0 is the mark for a type without a picture.
PanelSize SizeOrStandIn(int type) {
    const PanelSize size = PanelPictureSize(type);
    return size.Width > 0 ? size : Panel8Size;
}

// Fills keys of a layout: size, place (picture-relative when `relative`), shown.
class Layout {
public:
    explicit Layout(int type) : origin_(PanelPictureOrigin(type)), height_(SizeOrStandIn(type).Height) {}

    int PictureHeight() const { return height_; }

    // Changes the size and nothing else, so it may name keys that the type does not show. Keys
    // left out keep the default of 27 x 37, and a later call overrides an earlier one. Key numbers
    // are not checked here or in the other methods; they must lie between 0 and 15.
    void Size(std::initializer_list<int> keys, int width, int height) {
        for (int k : keys) {
            places_[k].Width = width;
            places_[k].Height = height;
        }
    }
    // A key placed relative to the picture's top-left corner.
    void Picture(int k, int x, int y) { Place(k, origin_.X + x, origin_.Y + y); }
    // A key placed on the frame itself.
    void Frame(int k, int x, int y) { Place(k, x, y); }
    // x on the frame, y relative to the picture.
    void FrameXPictureY(int k, int x, int y) { Place(k, x, origin_.Y + y); }
    // Sets the face flag without showing the key, so a key also needs a place.
    void Faces(std::initializer_list<int> keys) {
        for (int k : keys) places_[k].Face = true;
    }
    const std::array<PanelKeyPlace, KeyCount>& Places() const { return places_; }

private:
    void Place(int k, int x, int y) {
        places_[k].X = x;
        places_[k].Y = y;
        // Placing a key is what makes it visible; no other method sets this flag.
        places_[k].Shown = true;
    }

    PanelPoint origin_;
    int height_;
    std::array<PanelKeyPlace, KeyCount> places_{};
};

// The 3-3-2 grid of the wall panels: rows at y0, y0 + dy, y0 + 2 dy; the third row has the outer keys only.
void PanelGrid(Layout& l, std::array<int, 3> xs, int y0, int dy) {
    // k % 3 picks the column and k / 3 the row. For type 1, key 4 gets x 55 and y 52 + 22 = 74,
    // while key 7 goes to x 90, y 96.
    for (int k = 0; k < 6; ++k) l.Picture(k, xs[k % 3], y0 + dy * (k / 3));
    l.Picture(6, xs[0], y0 + 2 * dy);
    l.Picture(7, xs[2], y0 + 2 * dy);
}

}  // namespace

bool HasPanelPicture(int type) { return type >= 1 && type <= 29 && type != 3 && type != 7; }

PanelSize PanelPictureSize(int type) {
    if (!HasPanelPicture(type)) return {};
    switch (type) {
        case 1: return {124, 320};
        case 2:
        case 4: return {174, 292};
        case 5: return {173, 300};
        case 6: return {320, 176};
        case 8: return {171, 300};
        case 9:
        case 10: return {180, 291};
        case 11: return {229, 300};
        case 12: return {140, 280};
        case 13:
        case 14:
        case 15:
        case 24:
        case 27: return {300, 300};
        case 16: return {300, 171};
        case 22: return {300, 116};
        case 25: return {250, 250};
        case 26: return {320, 195};
        default: return {320, 320};  // 17 to 21, 23, 28, 29
    }
}

PanelPoint PanelPictureOrigin(int type) {
    // Type 8 gives (321 - 171) / 2 = 75 and (21 + 341 - 300) / 2 = 31. Integer division rounds
    // down only while the results are not negative; the largest pictures, 320 x 320, still give 0
    // and 21.
    const PanelSize size = SizeOrStandIn(type);
    // Left = (frame width - W) / 2; Top = (list top + list height) / 2 + (frame height - H) / 2, halves down.
    return {(FrameWidth - size.Width) / 2, (TypeListHeight + FrameHeight - size.Height) / 2};
}

std::array<PanelKeyPlace, KeyCount> PanelKeyPlaces(int type) {
    Layout l(type);
    const int h = l.PictureHeight();
    // Covers the first eight keys, not the sixteen of the array; keys from 8 up need a Size call
    // of their own.
    const std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7};
    switch (type) {
        case 1:
            l.Size(all, 17, 17);
            PanelGrid(l, {20, 55, 90}, 52, 22);
            break;
        case 2:
        case 4:
        case 8:
            PanelGrid(l, {36, 72, 108}, 94, 47);
            if (type == 2) l.Faces({3, 5});
            else if (type == 4) l.Faces({3, 5, 6, 7});
            else l.Faces(all);
            break;
        case 5:
            // The first three keys stand left of the picture. Its corner is at x 74, so they take
            // 37 to 64 on the frame, 10 pixels clear of it.
            for (int k = 0; k < 3; ++k) l.Picture(k, -37, std::array{92, 138, 185}[k]);
            for (int k = 3; k < 6; ++k) l.Picture(k, std::array{37, 74, 110}[k - 3], 140);
            l.Picture(6, 37, 187);
            l.Picture(7, 110, 187);
            l.Faces({3, 4, 5, 6, 7});
            break;
        case 6:
            for (int k = 0; k < 6; ++k) l.Picture(k, std::array{53, 80, 107, 179, 206, 233}[k], 66);
            // Below the picture: 176 + 22 is 291 on the frame, and a 37 high key ends at 328,
            // within the frame's 341.
            l.Picture(6, 203, h + 22);
            l.Picture(7, 232, h + 22);
            l.Faces({0, 1, 2, 3, 4, 5});
            break;
        case 9:
        case 10:
            l.Size(all, 30, 18);
            for (int k = 0; k < 8; ++k) l.Picture(k, 4, 84 + 24 * k);
            break;
        case 11:
            l.Size(all, 20, 32);
            for (int k = 0; k < 4; ++k) l.Picture(k, 20, 153 + 35 * k);
            // Numbering runs down the left side and back up the right, so key 4 is level with key
            // 3 at y 258 and key 7 with key 0 at 153.
            for (int k = 4; k < 8; ++k) l.Picture(k, 211, 258 - 35 * (k - 4));
            break;
        case 12:
            l.Size(all, 20, 32);
            for (int k = 0; k < 4; ++k) l.Picture(k, -22, 142 + 35 * k);
            break;
        case 13:
            for (int k = 0; k < 6; ++k) l.Frame(k, std::array{150, 180, 210}[k % 3], 200 + 40 * (k / 3));
            l.Frame(6, 150, 280);
            // The last two keys take the first and second columns here, unlike in PanelGrid, which
            // uses the outer ones.
            l.Frame(7, 180, 280);
            break;
        case 14:
            l.Size(all, 30, 18);
            for (int k = 0; k < 6; ++k) l.Frame(k, 25 + 35 * k, 50);
            break;
        case 15:
        case 29:
            l.Size(all, 30, 18);
            l.Frame(0, 25, 50);
            break;
        case 16:
            l.Frame(0, 102, 139);
            l.Frame(1, 150, 139);
            l.Frame(2, 197, 139);
            l.Frame(3, 102, 183);
            l.Frame(4, 197, 183);
            // Three keys below the picture are placed relative to it, while the five above are
            // fixed on the frame; a change of picture size would move just these three.
            for (int k = 5; k < 8; ++k) l.Picture(k, std::array{170, 200, 230}[k - 5], h + 22);
            l.Faces({0, 1, 2, 3, 4});
            break;
        case 17:
        case 18:
        case 19: {
            l.Size(all, 30, 17);
            // Each start is 96 below the one before, which is the height of four rows of 24.
            const int base = type == 17 ? 5 : type == 18 ? 101 : 197;
            // Even keys go left and odd keys right, the right one 10 lower. For type 17, key 3
            // lands at x 230, y 5 + 24 + 10 = 39 on the picture.
            for (int k = 0; k < 8; ++k) l.FrameXPictureY(k, k % 2 == 0 ? 151 : 230, base + 24 * (k / 2) + 10 * (k % 2));
            break;
        }
        case 20:
            l.Size(all, 30, 17);
            // Keys alternate between the sides in steps of 12, so those on one side are 24 apart
            // and 17 high keys do not touch.
            for (int k = 0; k < 6; ++k) l.FrameXPictureY(k, k % 2 == 0 ? 151 : 230, 54 + 12 * k);
            l.FrameXPictureY(6, 103, 194);
            l.FrameXPictureY(7, 103, 264);
            break;
        case 21:
            l.Size(all, 40, 20);
            l.Picture(0, 150, 46);
            l.Picture(1, 218, 46);
            break;
        case 22:
            l.Size(all, 17, 26);
            // The sole type that shows keys from 8 up, hence the second size.
            l.Size({8, 9, 10, 11, 12, 13, 14, 15}, 30, 15);
            for (int k = 0; k < 4; ++k) l.Picture(k, 260, 5 + 27 * k);
            // Rows climb as numbers rise: keys 8 to 10 at 185, 11 to 13 at 159, then 14 and 15 at
            // 133. The picture is 116 high, so these rows lie below it.
            for (int k = 8; k < 14; ++k) l.Picture(k, std::array{60, 93, 126}[(k - 8) % 3], k < 11 ? 185 : 159);
            l.Picture(14, 60, 133);
            l.Picture(15, 93, 133);
            break;
        case 23:
            // Key k at the place of key k + 8 of the BEO interface, on this picture.
            l.Size(all, 30, 15);
            for (int k = 0; k < 6; ++k) l.Picture(k, std::array{60, 93, 126}[k % 3], k < 3 ? 185 : 159);
            l.Picture(6, 60, 133);
            l.Picture(7, 93, 133);
            break;
        case 24:
            l.Size(all, 30, 18);
            for (int k = 0; k < 8; ++k) l.Frame(k, 25 + 35 * k, 50);
            break;
        case 25:
            l.Size(all, 40, 20);
            // With a width of 40 the keys overlap the picture's left edge by 10 pixels; on the
            // frame they start at x 35 - 30 = 5.
            for (int k = 0; k < 8; ++k) l.Picture(k, -30, 30 * k);
            break;
        case 26:
            // Above the picture: its corner is at y 83, so these keys take 31 to 68 on the frame,
            // below the type list that ends at 21.
            for (int k = 0; k < 3; ++k) l.Picture(k, std::array{37, 74, 111}[k], -52);
            for (int k = 3; k < 6; ++k) l.Picture(k, std::array{186, 237, 289}[k - 3], 55);
            l.Picture(6, 186, 104);
            l.Picture(7, 289, 104);
            l.Faces({3, 4, 5, 6, 7});
            break;
        case 27:
            l.Size(all, 26, 26);
            for (int k = 0; k < 4; ++k) l.Frame(k, 10 + 35 * k, 35);
            break;
        case 28:
            l.Size(all, 17, 17);
            for (int k = 0; k < 6; ++k) l.Frame(k, std::array{132, 167, 202}[k % 3], 130 + 30 * (k / 3));
            l.Frame(6, 132, 190);
            l.Frame(7, 167, 190);
            break;
        default:
            // No picture for this code: the keys at the 8-button panel's places, without faces.
            PanelGrid(l, {36, 72, 108}, 94, 47);
            break;
    }
    return l.Places();
}

}  // namespace zeb::panels
