/*
 * Limits typing by comparing each edit with the text before it. The validator takes the place of
 * the box's earlier one but still asks that one first, and an Invalid from it ends the check. The
 * remembered text is kept current both by textChanged and by validate itself, so the next edit is
 * measured from the right start.
 */
#include "model/ui/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace zeb {

namespace {

class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit& box, int limit)
        : QValidator(&box), box_(box), inner_(box.validator()), limit_(limit), last_(box.text()) {
        // The text an edit starts from (an undo, which may restore a longer text, included).
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
    }

    State validate(QString& input, int& pos) const override {
        const State inner = inner_ ? inner_->validate(input, pos) : Acceptable;
        if (inner == Invalid) return Invalid;
        if (box_.isUndoAvailable()) {
            // The installer's edit: what it took out of the last text and what it put in.
            const QString& before = last_;
            qsizetype head = 0;
            while (head < before.size() && head < input.size() && before[head] == input[head]) ++head;
            // Stopping short of the head keeps repeated letters from counting twice: "AA" to "AAA"
            // gives head 2, tail 0 and one inserted character.
            qsizetype tail = 0;
            while (tail < before.size() - head && tail < input.size() - head &&
                   before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
                ++tail;
            const qsizetype inserted = input.size() - head - tail;
            const qsizetype kept = head + tail;
            if (inserted > 0 && kept + inserted > limit_) {
                // With limit 8 and "xyz" pasted after the C of "ABCDEF", head and tail are 3 each
                // and room is 2: the text becomes "ABCxyDEF" and the cursor goes to 5.
                const qsizetype room = limit_ - kept;
                if (room <= 0) return Invalid;
                input = input.left(head + room) + input.right(tail);
                pos = static_cast<int>(head + room);
            }
        }
        last_ = input;
        return inner;
    }

private:
    QLineEdit& box_;
    // Not owned: it must live as long as this validator uses it.
    const QValidator* inner_;
    int limit_;
    mutable QString last_;
};

}  // namespace

QLineEdit* WithTypingLimit(QLineEdit* box, int limit) {
    box->setValidator(new TypingLimit(*box, limit));
    return box;
}

}  // namespace zeb
