#pragma once
// The language dialog: eight buttons, one per language of the string table. The choice becomes the
// settings file's language and the program's language. Closing it without a choice keeps English.

#include <QDialog>

namespace zeb {

struct AppStateRec;
struct Installation;

class FrmTaal : public QDialog {
    Q_OBJECT
public:
    FrmTaal(AppStateRec& app, Installation& inst, QWidget* parent = nullptr);

    // The language offset of button Index 0..7: 0, 10000, 20000, 30000, 40000, 50000, 60000, 5000.
    static int OffsetOfButton(int index);

    void CmdTaal_Click(int index);

private:
    AppStateRec& app_;
    Installation& inst_;
};

}  // namespace zeb
