/*
 * Builds the concrete week widget for the window; an empty Now leaves the widget's own clock.
 */
#include "clocktool/ui/ClockWeekView.h"

#include "clocktool/ui/ClockWeekWidget.h"

namespace zeb {

ClockWeekView* MakeClockWeekView(const ClockWeekContext& context, QWidget* parent) {
    auto* view = new ClockWeekWidget(context.Data, context.Inst, parent);
    if (context.Now) view->SetClock(context.Now);
    return view;
}

}  // namespace zeb
