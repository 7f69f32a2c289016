#pragma once
// Our own pictures, drawn with QPainter: toolbar and tree icons, the background of the empty main
// window, the splash logo, the connection indicator and its animation, and the program icons.
// Everything is drawn on demand at the size asked for, so the pictures stay sharp on any screen.

#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace zeb::pictures {

// The pictures of the main window's toolbar buttons.
enum class ToolbarPicture {
    New,        // an empty sheet with a star
    Open,       // an opened folder
    Save,       // a diskette
    Print,      // a printer
    Outputs,    // "O"
    Inputs,     // "I"
    Functions,  // "F"
    Rooms,      // "R"
    Transmit,   // "Com": the central unit with a cable
    Options,    // "Opt"
    View,       // the hierarchic list
    // Buttons of the clock tool's toolbar.
    ClockNew,   // a new clock line
    ClockEdit,  // properties of a clock line
    Delete,     // remove
    Receive,    // get from the central unit
    Send,       // send to the central unit
    Help,       // a question mark
};

QIcon ToolbarIcon(ToolbarPicture picture);

// The node icons of the installation tree, by image-list index: 6 outputs, audio zones and flags;
// 7 interfaces; 8 sensors, functions, moods and conditions. Any other index gives an empty pixmap.
QPixmap TreeIcon(int index, int size = 16);

// The background of the main window's empty client area: the natural aspect is 6000 x 3255.
constexpr double BackgroundAspect = 6000.0 / 3255.0;
QPixmap BackgroundPicture(QSize size);

// The logo on the splash window.
QPixmap SplashLogo(QSize size);

// The still picture beside the connection animation (a plug).
QPixmap ConnectionPicture(int size = 20);

// One frame of the connection animation: data pulses running between the PC and the central unit.
constexpr int ConnectionFrameCount = 8;
QPixmap ConnectionFrame(int frame, QSize size = QSize(48, 20));

// The program icons.
QIcon ApplicationIcon();
QIcon ClockToolIcon();

// The connection animation control: plays ConnectionFrame in a loop while automatic play is on.
class ConnectionAnimation : public QWidget {
    Q_OBJECT
public:
    explicit ConnectionAnimation(QWidget* parent = nullptr);

    void SetAutoPlay(bool on);
    bool AutoPlay() const { return timer_.isActive(); }
    int CurrentFrame() const { return frame_; }

    QSize sizeHint() const override { return QSize(48, 20); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int frame_ = 0;
};

}  // namespace zeb::pictures
