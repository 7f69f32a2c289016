#include "clocktool/ui/ClockWeekView.h"

namespace zeb {

// The week view widget is made here once it is part of the program.
ClockWeekView* MakeClockWeekView(const ClockWeekContext& context, QWidget* parent) {
    (void)context;
    (void)parent;
    return nullptr;
}

}  // namespace zeb
