/*
 * Turns a click on one of eight buttons into an offset into the string table and closes the dialog
 * as accepted. The constructor ties each button to its index, and the click handler maps that
 * index to the offset and hands it to the settings, the program state and the text lookup.
 */
#include "shell/FrmTaal.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Installation.h"
#include "model/Strings.h"
#include "resources/pictures/Pictures.h"

namespace zeb {

int FrmTaal::OffsetOfButton(int index) {
    // The last entry breaks the steps of 10000: index 3 gives 30000, but index 7 gives 5000. An
    // index outside 0..7 gives 0.
    static constexpr int offsets[] = {0, 10000, 20000, 30000, 40000, 50000, 60000, 5000};
    return index >= 0 && index < 8 ? offsets[index] : 0;
}

FrmTaal::FrmTaal(AppStateRec& app, Installation& inst, QWidget* parent) : QDialog(parent), app_(app), inst_(inst) {
    setObjectName("FrmTaal");
    setWindowTitle("BRINDEL");
    setWindowIcon(pictures::ApplicationIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame = new QGroupBox("Language / Taal / Langue / Sprache", this);
    frame->setObjectName("fraSelectA");
    auto* buttons = new QVBoxLayout(frame);
    static const char* captions[] = {"English", "Nederlands", "Français", "Deutsch",
                                     "Spaans",  "Italiaans",  "Português", "Hebrew"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), frame);
        b->setObjectName(QString("CmdTaal_%1").arg(i));
        b->setMinimumWidth(200);
        // Otherwise Enter would press the focused button and choose a language.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { CmdTaal_Click(i); });
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmTaal::CmdTaal_Click(int index) {
    const int offset = OffsetOfButton(index);
    // WriteIniSettings saves this field, so it has to agree with IniLanguage.
    inst_.SystemSettings.LanguageOffset = offset;
    app_.IniLanguage = offset;
    SetLanguageOffset(offset);
    accept();
}

}  // namespace zeb
