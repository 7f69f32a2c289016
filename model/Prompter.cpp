/*
 * Routes message boxes through one replaceable global prompter, falling back to a silent one that
 * answers with the default button. The recording and scoped prompters build on the same two
 * functions, CurrentPrompter and SetPrompter.
 */
#include "model/Prompter.h"

namespace zeb {

namespace {

class QuietPrompter : public Prompter {
public:
    BoxAnswer Show(const BoxRequest& request) override { return DefaultAnswer(request); }
    void Beep() override {}
};

QuietPrompter quietPrompter;
// Null stands for the quiet prompter.
Prompter* current = nullptr;

}  // namespace

Prompter& CurrentPrompter() { return current ? *current : quietPrompter; }

void SetPrompter(Prompter* p) { current = p; }

BoxAnswer DefaultAnswer(const BoxRequest& request) {
    // Turns the 1-based button number into a list index; values below 1 mean the first button.
    const int i = request.DefaultButton < 1 ? 0 : request.DefaultButton - 1;
    auto pick = [i](std::initializer_list<BoxAnswer> list) {
        // A number beyond the buttons present also takes the first: button 3 of YesNo gives Yes.
        const auto n = static_cast<int>(list.size());
        return *(list.begin() + (i < n ? i : 0));
    };
    switch (request.Buttons) {
        case BoxButtons::Ok: return BoxAnswer::Ok;
        case BoxButtons::OkCancel: return pick({BoxAnswer::Ok, BoxAnswer::Cancel});
        case BoxButtons::YesNo: return pick({BoxAnswer::Yes, BoxAnswer::No});
        case BoxButtons::YesNoCancel: return pick({BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel});
        case BoxButtons::RetryCancel: return pick({BoxAnswer::Retry, BoxAnswer::Cancel});
        case BoxButtons::AbortRetryIgnore: return pick({BoxAnswer::Abort, BoxAnswer::Retry, BoxAnswer::Ignore});
    }
    return BoxAnswer::Ok;
}

BoxAnswer RecordingPrompter::Show(const BoxRequest& request) {
    Boxes.push_back(request);
    if (!Answers.empty()) {
        const BoxAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    return DefaultAnswer(request);
}

// The initializer reads the old prompter before the body replaces it, so nested scopes must end in
// reverse order.
ScopedPrompter::ScopedPrompter(Prompter& p) : previous_(&CurrentPrompter()) { SetPrompter(&p); }
ScopedPrompter::~ScopedPrompter() { SetPrompter(previous_); }

}  // namespace zeb
