/*
 * Edits one display message: its name, two text lines, the receiving panel and the number of
 * beeps. FormLoad fills the panel list, copies the record at index NewLd() into the widgets and
 * falls back to a blank record for an index beyond the stored messages. The two option buttons
 * decide whether the panel list is enabled, and RequiredChoicesMade holds back a message that has
 * no panel. WriteBack builds a new record from the widgets and replaces the stored one as a whole,
 * so the installation stays untouched until then.
 */
#include "editors/functions/FrmDispmsg.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/ValueKinds.h"
#include "model/ui/ValueBox.h"
#include "texts/ElementLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

constexpr int NameBytes = 50;
constexpr int LineBytes = 16;
constexpr double BeepsMin = 0, BeepsMax = 100;  // through the level coding of the buzzer: 0..255 beeps

// Our drawing of a touch panel with a two-line display, beside the message lines.
QPixmap DisplayPanelPicture(int width, int height) {
    QPixmap pixmap(width, height);
    // A new QPixmap has undefined contents, so it is cleared before the rounded housing leaves its
    // corners uncovered.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of one pixel keeps the 1.5 pixel outline, which reaches 0.75 pixels outwards,
    // inside the pixmap.
    const QRectF housing(1, 1, width - 2, height - 2);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(228, 228, 222));
    p.drawRoundedRect(housing, 6, 6);
    const QRectF display(width * 0.12, height * 0.14, width * 0.76, height * 0.36);
    p.setPen(QPen(QColor(40, 60, 40), 1));
    p.setBrush(QColor(150, 190, 120));
    p.drawRect(display);
    // Two lines of character cells.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 50));
    const int cells = 8;
    // The width is shared by eight cells plus one spare, which gives the margins. At a picture
    // width of 72 the display is 54.72 wide and a cell 6.08; the cells start half a cell in.
    const double cellW = display.width() / (cells + 1.0);
    for (int line = 0; line < 2; ++line) {
        const double y = display.top() + display.height() * (line == 0 ? 0.18 : 0.58);
        for (int c = 0; c < cells; ++c) {
            // Leaves out the fourth cell of the first line and the last three of the second, so
            // the cells look like words.
            if ((line == 1 && c > 4) || (line == 0 && c == 3)) continue;
            p.drawRect(QRectF(display.left() + cellW * (c + 0.5), y, cellW * 0.7, display.height() * 0.26));
        }
    }
    // Five keys below the display.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(245, 245, 240));
    const double keyW = width * 0.12;
    for (int k = 0; k < 5; ++k) {
        // Spreads the keys so that the outer two line up with the display's edges. At width 72 a
        // key is 8.64 wide and the step is (54.72 - 8.64) / 4 = 11.52.
        const double x = width * 0.12 + k * (width * 0.76 - keyW) / 4.0;
        p.drawEllipse(QRectF(x, height * 0.64, keyW, keyW));
    }
    return pixmap;
}

}  // namespace

// Members are initialised in the order the class declares them, so the two group boxes must stay
// declared before the widgets that take them as parent.
FrmDispmsg::FrmDispmsg(const ShellDialogContext& ctx, QWidget* parent)
    : ElementEditor(ctx, parent),
      fraName_(new QGroupBox(QStringLiteral("Function Name:"), this)),
      txtFunction_(MakeRecordTextBox(fraName_, QStringLiteral("txtFunction"), NameBytes)),
      fraFormule_(new QGroupBox(QStringLiteral("Data:"), this)),
      txt1_(MakeRecordTextBox(fraFormule_, QStringLiteral("Txt1"), LineBytes)),
      txt2_(MakeRecordTextBox(fraFormule_, QStringLiteral("Txt2"), LineBytes)),
      cmbTp_(new QComboBox(fraFormule_)),
      lblBeeps_(new QLabel(QStringLiteral("Number of beeps:"), fraFormule_)),
      txtBeeps_(new ValueBox(fraFormule_)),
      picture1_(new QLabel(fraFormule_)) {
    setObjectName(QStringLiteral("FrmDispmsg"));
    setWindowTitle(QStringLiteral("Messages and Alarmen"));
    fraName_->setObjectName(QStringLiteral("fraName"));
    fraFormule_->setObjectName(QStringLiteral("fraFormule"));
    for (int i = 0; i < 2; ++i) {
        lblLine_[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("Line %1:").arg(i + 1), fraFormule_);
        lblLine_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("LblLine_%1").arg(i + 1));
    }
    // Both buttons have the same parent, so Qt makes them exclude each other. Watching the first
    // one's toggled signal therefore covers a change in either direction.
    optAlarm_[0] = new QRadioButton(QStringLiteral("Alarm (on all LCD interfaces)"), fraFormule_);
    optAlarm_[1] = new QRadioButton(QStringLiteral("Message on interface:"), fraFormule_);
    optAlarm_[0]->setObjectName(QStringLiteral("OptAlarm_0"));
    optAlarm_[1]->setObjectName(QStringLiteral("OptAlarm_1"));
    cmbTp_->setObjectName(QStringLiteral("CmbTp"));
    lblBeeps_->setObjectName(QStringLiteral("LblBeeps"));
    txtBeeps_->setObjectName(QStringLiteral("TxtBeeps"));
    picture1_->setObjectName(QStringLiteral("Picture1"));

    SetNameBox(txtFunction_);
    txtFunction_->setMinimumWidth(txtFunction_->fontMetrics().averageCharWidth() * 40);
    // The display lines in a fixed-pitch font, as wide as the panel's sixteen characters.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLineEdit* line : {txt1_, txt2_}) {
        line->setFont(fixed);
        // Eighteen character widths: the sixteen of a line and two to spare for the box's frame
        // and margins.
        line->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QString(LineBytes + 2, QLatin1Char('W'))));
    }
    FitNamesList(*cmbTp_, 30);
    txtBeeps_->SetValueKind(ValueKindLevel, BeepsMin, BeepsMax);
    txtBeeps_->LineEdit()->setMaxLength(10);
    txtBeeps_->setFixedWidth(txtFunction_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    picture1_->setPixmap(DisplayPanelPicture(72, 60));

    auto* nameLayout = new QVBoxLayout(fraName_);
    nameLayout->addWidget(txtFunction_);

    auto* grid = new QGridLayout(fraFormule_);
    grid->addWidget(lblLine_[0], 0, 0);
    grid->addWidget(txt1_, 0, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(lblLine_[1], 1, 0);
    grid->addWidget(txt2_, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(picture1_, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(optAlarm_[0], 2, 0, 1, 4);
    grid->addWidget(optAlarm_[1], 3, 0, 1, 2);
    grid->addWidget(cmbTp_, 3, 2, 1, 2);
    grid->addWidget(lblBeeps_, 4, 0, 1, 2);
    grid->addWidget(txtBeeps_, 4, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraName_);
    layout->addWidget(fraFormule_);
    layout->addLayout(MakeButtonRow());

    // A choice by mouse or keyboard (arrow keys) alike.
    connect(optAlarm_[0], &QRadioButton::toggled, this, [this] { OptAlarmClick(); });
    WatchValueBox(txtBeeps_);
}

// The panel list keeps its choice while disabled, so switching to alarm and back does not lose it.
// FormLoad calls this directly because it sets the buttons with their signals blocked.
void FrmDispmsg::OptAlarmClick() { cmbTp_->setEnabled(!optAlarm_[0]->isChecked()); }

void FrmDispmsg::FormLoad() {
    const int index = NewLd();
    if (index == -1) {
        UnloadAtOnce();
        return;
    }
    {
        const QSignalBlocker block(cmbTp_);
        ComboBoxList panels(*cmbTp_);
        if (Inst()) FillElementList(*Inst(), panels, ListDisplayInterfaces, 0, false);
        // A combo box selects the first entry added to it. Cleared here, or a panel nobody chose
        // could satisfy RequiredChoicesMade.
        cmbTp_->setCurrentIndex(-1);
    }
    // An index outside the messages shows a blank message that OK does not store.
    MessageRec r;
    if (Inst() && index >= 0 && index < static_cast<int>(Inst()->Messages.size()))
        r = Inst()->Messages[static_cast<std::size_t>(index)];
    ShowRecordText(*txtFunction_, r.Name);
    ShowRecordText(*txt1_, r.Line1);
    ShowRecordText(*txt2_, r.Line2);
    {
        const QSignalBlocker block(cmbTp_);
        ComboBoxList panels(*cmbTp_);
        SelectListItemByData(panels, r.Interface, 255);
    }
    {
        // Checking one button unchecks the other, so both are blocked. Interface 0 selects the
        // alarm button; any other value, such as 3, selects the message button.
        const QSignalBlocker block0(optAlarm_[0]);
        const QSignalBlocker block1(optAlarm_[1]);
        optAlarm_[r.Interface != 0 ? 1 : 0]->setChecked(true);
    }
    OptAlarmClick();
    // The stored count goes into the tag's low byte, and Validate then turns the tag into shown
    // text. The text is emptied first so that no earlier entry is taken for the value.
    txtBeeps_->SetText("");
    txtBeeps_->SetTag(JoinTag(ValueKindLevel, ElementKind::KeyBuzzer, r.Beeps));
    txtBeeps_->Validate();
}

bool FrmDispmsg::RequiredChoicesMade() const {
    // A message meant for one panel needs its panel: stored without one it would become an alarm on
    // every panel.
    return !optAlarm_[1]->isChecked() || cmbTp_->currentIndex() >= 0;
}

// Without an installation or a matching message nothing is stored, yet the result is true.
bool FrmDispmsg::WriteBack() {
    const int index = NewLd();
    if (!Inst() || index < 0 || index >= static_cast<int>(Inst()->Messages.size())) return true;
    MessageRec r;
    StoreRecordText(r.Name, *txtFunction_);
    StoreRecordText(r.Line1, *txt1_);
    StoreRecordText(r.Line2, *txt2_);
    // Zero marks an alarm, so a panel left chosen in the disabled list is ignored. Otherwise the
    // low byte of the entry's data is stored.
    r.Interface = optAlarm_[0]->isChecked() || cmbTp_->currentIndex() < 0
                      ? 0
                      : static_cast<Byte>(cmbTp_->currentData(Qt::UserRole).toInt() & 0xFF);
    // Taken from the tag and not from the text, because the text shows the level on the 0..100
    // scale while the record holds the raw byte.
    r.Beeps = static_cast<Byte>(txtBeeps_->Tag() & 0xFF);
    Inst()->Messages[static_cast<std::size_t>(index)] = r;
    return true;
}

}  // namespace zeb
