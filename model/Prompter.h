#pragma once
// How a core procedure asks or tells the user something. The program installs a prompter that shows real
// message boxes; tests install a RecordingPrompter that notes every box and answers from a script.
// Texts are UTF-8.

#include <deque>
#include <string>
#include <vector>

namespace zeb {

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class BoxIcon { None, Information, Warning, Critical, Question };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct BoxRequest {
    std::string Title;
    std::string Text;
    BoxButtons Buttons = BoxButtons::Ok;
    BoxIcon Icon = BoxIcon::None;
    int DefaultButton = 1;  // 1 = first button, 2 = second, 3 = third
};

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual BoxAnswer Show(const BoxRequest& request) = 0;
    virtual void Beep() = 0;
};

// The prompter that core procedures use. Never null: until a program installs its own, a quiet one
// that takes each box's default button is in place.
Prompter& CurrentPrompter();
// Installs p (not owned; must outlive its use). nullptr restores the quiet default.
void SetPrompter(Prompter* p);

// The answer a box gives when its default button is taken.
BoxAnswer DefaultAnswer(const BoxRequest& request);

// Notes every box and beep; answers from a queue, then with the box's default button.
class RecordingPrompter : public Prompter {
public:
    BoxAnswer Show(const BoxRequest& request) override;
    void Beep() override { ++Beeps; }

    std::vector<BoxRequest> Boxes;
    std::deque<BoxAnswer> Answers;
    int Beeps = 0;
};

// Installs a prompter for the lifetime of this object and restores the previous one afterwards.
class ScopedPrompter {
public:
    explicit ScopedPrompter(Prompter& p);
    ~ScopedPrompter();
    ScopedPrompter(const ScopedPrompter&) = delete;
    ScopedPrompter& operator=(const ScopedPrompter&) = delete;

private:
    Prompter* previous_;
};

}  // namespace zeb
