// The key-function tabs of the interface editor: the tab strip of the current key with its panels (short
// press, long press or second function, preview, options), the refresh hooks that toets_Click runs and
// the handlers of the panels. The rules live in KeyFunctionRules; this file only shows and forwards.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

#include "editors/interfaces/FrmTouchDef.h"
#include "editors/interfaces/FunctionNameBox.h"
#include "editors/interfaces/KeyFunctionRules.h"
#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "texts/ContentsText.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/KindLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// Counted in encoded bytes, with a line end costing two for CR LF: two lines of 24 characters in a
// one-byte code page fill the remark exactly (24 + 2 + 24 = 50).
constexpr int RemarkBytes = 50;
// Limits the two engraving boxes and sets the minimum width of the label that shows the engraving.
constexpr int EngravingBytes = 7;

// The function-kind lists take no typing: only the Page and arrow keys move their selection.
class KindListKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key press, so a typed letter cannot jump to a kind. Tab, Escape
    // and Enter pass as well, which keeps focus changes and the keys of the surrounding window
    // working. Events other than key presses go through untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter: return false;
            default: return true;
        }
    }
};

// A kind outside the table gives an empty text instead of reading past its end, so a stored kind
// can be passed in unchecked.
std::string KindAbbrevOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(KindAbbrev.size()) ? KindAbbrev[static_cast<std::size_t>(kind)] : "";
}

// Kind 0 means no function and gives an empty preview. CR LF becomes LF because a text box keeps
// its line breaks as single characters.
QString Preview(const Installation& inst, int kind, int number) {
    if (kind == 0) return {};
    QString text = QString::fromStdString(FunctionContentsText(inst, kind, number));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Engraving caption: the two stored 7-character lines with their blanks.
QString EngravingCaption(const ButtonRec& key) {
    return QString::fromStdString(RawToUtf8(key.EngravingTop.Raw())) + QLatin1Char('\n') +
           QString::fromStdString(RawToUtf8(key.EngravingBottom.Raw()));
}

}  // namespace

// ---- building ----

void FrmTouchDef::BuildKeyTabs() {
    // Each panel goes into the frame with a fixed number. TabStrip_Click finds that frame again by
    // turning the key of a tab into the same number, so changing a number here means changing the
    // tab keys as well. Index 0 is the short press and index 1 the long press or second function
    // throughout.
    BuildFunctionPanel(0, FraTab(9));
    BuildFunctionPanel(1, FraTab(2));
    BuildPreviewPanel(FraTab(8));
    BuildOptionPanel(FraTab(7));
    BuildSensorPanel(FraTab(4), FraTab(5), FraTab(6));
    BuildAudioPanel(FraTab(3));
    BuildAlarmPanel(FraTab(10));

    // The summary lines and the engraving label sit under the tab area, outside the panels. They show
    // element names, shortened to the room they have.
    auto* summary = new QWidget(this);
    summary->setObjectName(QStringLiteral("KeySummary"));
    auto* grid = new QGridLayout(summary);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        auto* l = new ElidedLabel(summary);
        l->setObjectName(QStringLiteral("LblOptionsType_%1").arg(i));
        // Keeps the line at full height while it has no text, for instance when
        // ShowFunctionSummary clears the second one.
        l->setMinimumHeight(l->fontMetrics().height());
        lblOptionsType_[static_cast<std::size_t>(i)] = l;
        grid->addWidget(l, i, 0);
    }
    fraToetsFunctie_ = new ElidedLabel(summary);
    fraToetsFunctie_->setObjectName(QStringLiteral("fraToetsFunctie"));
    fraToetsFunctie_->setFrameShape(QFrame::Box);
    fraToetsFunctie_->setAlignment(Qt::AlignCenter);
    // Wide enough for an engraving of the widest letters; a longer name is shortened.
    const int engraving = fraToetsFunctie_->fontMetrics().horizontalAdvance(QString(EngravingBytes, QLatin1Char('W')));
    // With letters 12 pixels wide the engraving needs 7 * 12 + 16 = 100 pixels; with letters of 10
    // pixels the sum is 86 and the minimum of 90 applies.
    fraToetsFunctie_->setMinimumWidth(std::max(90, engraving + 16));
    grid->addWidget(fraToetsFunctie_, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    // Below the tab frames, in the column that holds them.
    for (QLayout* layout : findChildren<QLayout*>()) {
        // The column is not held in a variable here, so it is found by looking for the vertical
        // layout that contains fraTabStack_. Inserting at the index after the stack puts the
        // summary directly below it.
        auto* column = qobject_cast<QVBoxLayout*>(layout);
        if (column && column->indexOf(fraTabStack_) >= 0) {
            column->insertWidget(column->indexOf(fraTabStack_) + 1, summary);
            break;
        }
    }

    // Connected last, so TabStrip_Click cannot run before the panels have been built.
    connect(tabStrip_, &QTabBar::currentChanged, this, [this] { TabStrip_Click(); });
}

void FrmTouchDef::BuildFunctionPanel(int index, QWidget* frame) {
    const auto i = static_cast<std::size_t>(index);
    auto* grid = new QGridLayout(frame);
    auto name = [index](const char* base) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index); };

    auto* lblFunc = new QLabel(frame);
    lblFunc->setObjectName(name("LblFunc"));
    cboFunc_[i] = new QComboBox(frame);
    cboFunc_[i]->setObjectName(name("CboFunc"));
    cboFunc_[i]->setMaxVisibleItems(20);
    // The box is the parent of its filter, so the filter is deleted together with it.
    cboFunc_[i]->installEventFilter(new KindListKeys(cboFunc_[i]));
    lblFuncName_[i] = new QLabel(frame);
    lblFuncName_[i]->setObjectName(name("LblFuncName"));
    cboFuncName_[i] = new FunctionNameBox(name("CboFuncName"), MakeRecordTextBox(frame, name("CboFuncName") + QStringLiteral("_Text"), 50), frame);

    auto* buttons = new QVBoxLayout;
    cmdNew_[i] = new QPushButton(frame);
    cmdNew_[i]->setObjectName(name("CmdNewFunction"));
    cmdEdit_[i] = new QPushButton(frame);
    cmdEdit_[i]->setObjectName(name("CmdEditFunction"));
    cmdCopy_[i] = new QPushButton(frame);
    cmdCopy_[i]->setObjectName(name("CmdCopyFunction"));
    for (QPushButton* b : {cmdNew_[i], cmdEdit_[i], cmdCopy_[i]}) {
        // In a dialog an auto-default button can be pressed by Enter, which would open an element
        // by accident while the user is typing in another box.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Edit and Copy need a selected element and stay off until CboFuncName_Change sees one. New
    // can work without a selection.
    cmdEdit_[i]->setEnabled(false);
    cmdCopy_[i]->setEnabled(false);
    buttons->addStretch(1);

    grid->addWidget(lblFunc, 0, 0);
    grid->addWidget(cboFunc_[i], 0, 1);
    grid->addWidget(lblFuncName_[i], 1, 0, Qt::AlignTop);
    grid->addWidget(cboFuncName_[i], 1, 1);
    grid->addLayout(buttons, 1, 2);
    grid->setColumnStretch(1, 1);

    // The activated signal comes from a choice by the user and not from setCurrentIndex. That is
    // why SelectFunctionKind calls CboFunc_Click itself after setting the index.
    connect(cboFunc_[i], &QComboBox::activated, this, [this, index] { CboFunc_Click(index); });
    connect(cboFuncName_[i], &FunctionNameBox::Changed, this, [this, index] { CboFuncName_Change(index); });
    connect(cboFuncName_[i], &FunctionNameBox::DoubleClicked, this, [this, index] { CmdEditFunction_Click(index); });
    connect(cmdNew_[i], &QPushButton::clicked, this, [this, index] { CmdNewFunction_Click(index); });
    connect(cmdEdit_[i], &QPushButton::clicked, this, [this, index] { CmdEditFunction_Click(index); });
    connect(cmdCopy_[i], &QPushButton::clicked, this, [this, index] { CmdCopyFunction_Click(index); });
}

void FrmTouchDef::BuildPreviewPanel(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 2; ++i) {
        auto* title = new QLabel(frame);
        title->setObjectName(QStringLiteral("LblPreviewType_%1").arg(i));
        auto* text = new QPlainTextEdit(frame);
        text->setObjectName(QStringLiteral("TxtPreview_%1").arg(i));
        text->setReadOnly(true);
        txtPreview_[static_cast<std::size_t>(i)] = text;
        grid->addWidget(title, 0, i);
        grid->addWidget(text, 1, i);
    }
}

void FrmTouchDef::BuildOptionPanel(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    lblButton_ = new QLabel(frame);
    lblButton_->setObjectName(QStringLiteral("LblButton"));
    chkFuncBut_ = new QCheckBox(frame);
    chkFuncBut_->setObjectName(QStringLiteral("ChkFuncBut"));
    chkFuncRC_ = new QCheckBox(frame);
    chkFuncRC_->setObjectName(QStringLiteral("ChkFuncRC"));
    chkInvert_ = new QCheckBox(frame);
    chkInvert_->setObjectName(QStringLiteral("ChkInvert"));
    lblEngraving_ = new QLabel(frame);
    lblEngraving_->setObjectName(QStringLiteral("LblEngraving"));
    txtEngrTop_ = MakeRecordTextBox(frame, QStringLiteral("TxtFuncEngrTOP"), EngravingBytes);
    txtEngrDown_ = MakeRecordTextBox(frame, QStringLiteral("TxtFuncEngrDOWN"), EngravingBytes);
    // The seven letters match EngravingBytes; if that limit changes, this text has to change with
    // it.
    for (QLineEdit* e : {txtEngrTop_, txtEngrDown_}) e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")) + 12);
    lblFncComment_ = new QLabel(frame);
    lblFncComment_->setObjectName(QStringLiteral("LblFncComment"));
    txtFuncComment_ = new QPlainTextEdit(frame);
    txtFuncComment_->setObjectName(QStringLiteral("TxtFuncComment"));
    // Tab moves on to the next control instead of putting a tab character into the remark.
    txtFuncComment_->setTabChangesFocus(true);

    grid->addWidget(lblButton_, 0, 0);
    grid->addWidget(chkFuncBut_, 1, 0);
    grid->addWidget(chkFuncRC_, 2, 0);
    grid->addWidget(chkInvert_, 3, 0);
    grid->addWidget(lblEngraving_, 0, 1);
    grid->addWidget(txtEngrTop_, 1, 1);
    grid->addWidget(txtEngrDown_, 2, 1);
    grid->addWidget(lblFncComment_, 0, 2);
    grid->addWidget(txtFuncComment_, 1, 2, 3, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);

    // The clicked signal is not sent by setChecked, so loading a key into the check boxes does not
    // write back to it.
    connect(chkFuncBut_, &QCheckBox::clicked, this, [this] { ChkFuncBut_Click(); });
    connect(chkFuncRC_, &QCheckBox::clicked, this, [this] { ChkFuncRC_Click(); });
    connect(chkInvert_, &QCheckBox::clicked, this, [this] { ChkInvert_Click(); });
    // Unlike clicked, textChanged is also sent when the program sets the text. Code that loads
    // these boxes must block their signals, or showing a key would store into the current record.
    connect(txtEngrTop_, &QLineEdit::textChanged, this, [this] { TxtFuncEngr_Change(true); });
    connect(txtEngrDown_, &QLineEdit::textChanged, this, [this] { TxtFuncEngr_Change(false); });
    connect(txtFuncComment_, &QPlainTextEdit::textChanged, this, [this] { TxtFuncComment_Change(); });
}

// ---- tabs ----

bool FrmTouchDef::HasTab(const char* key) const {
    // Tabs are recognised by the key in their data, because their captions come from the text
    // table.
    for (int t = 0; t < tabStrip_->count(); ++t)
        if (tabStrip_->tabData(t).toString() == QLatin1String(key)) return true;
    return false;
}

void FrmTouchDef::RemoveTab(const char* key) {
    // With the signal blocked the visible frame does not follow the removal. The caller has to
    // select a tab afterwards, as CboFuncName_Change does.
    const QSignalBlocker block(tabStrip_);
    // Runs from the back because a removal moves the later tabs down by one, and a forward loop
    // would skip the tab after the removed one.
    for (int t = tabStrip_->count() - 1; t >= 0; --t)
        if (tabStrip_->tabData(t).toString() == QLatin1String(key)) tabStrip_->removeTab(t);
}

void FrmTouchDef::SelectTab(const char* key) {
    for (int t = 0; t < tabStrip_->count(); ++t)
        if (tabStrip_->tabData(t).toString() == QLatin1String(key)) {
            const QSignalBlocker block(tabStrip_);
            tabStrip_->setCurrentIndex(t);
        }
    // Called even if the index did not change, so the visible frame is brought in line with the
    // strip after a blocked change such as RemoveTab. If the key is not in the strip, the current
    // tab stays selected.
    TabStrip_Click();
}

void FrmTouchDef::TabStrip_Click() {
    const int t = tabStrip_->currentIndex();
    // The index is -1 while the strip is empty; the frame shown last then stays.
    if (t < 0) return;
    if (QWidget* frame = FraTab(TabFrameNumber(tabStrip_->tabData(t).toString().toStdString())))
        fraTabStack_->setCurrentWidget(frame);
}

// Adapts the tab area to the interface type and the current key. The rules for the label, the tab
// set and some control groups may give no value, which means leave it as it is, not hide it.
void FrmTouchDef::ToonTabbladen() {
    const int type = work_.Type;
    if (const std::optional<int> k = EngravingLabelKey(type, currentKey_))
        fraToetsFunctie_->setText(EngravingCaption(work_.Buttons[static_cast<std::size_t>(*k)]));

    if (const auto tabs = KeyTabSet(type, currentKey_)) {
        {
            // The first tab added to an empty strip becomes current at once, before its key is
            // set. Without the block TabStrip_Click would run on a tab without data; it is called
            // once below, when the strip is complete.
            const QSignalBlocker block(tabStrip_);
            while (tabStrip_->count() > 0) tabStrip_->removeTab(0);
            for (const KeyTab& tab : *tabs) {
                const int t = tabStrip_->addTab(QString::fromStdString(GetText(tab.TextId)));
                tabStrip_->setTabData(t, QString::fromStdString(tab.Key));
            }
            tabStrip_->setCurrentIndex(0);
        }
        TabStrip_Click();
    }

    // ButtonFlags, Invert and Engraving can each be unset and then keep their present visibility.
    // Remarks is a plain value and is applied on every call.
    const KeyControlVisibility v = KeyControlsFor(type, currentKey_);
    if (v.ButtonFlags) {
        lblButton_->setVisible(*v.ButtonFlags);
        chkFuncBut_->setVisible(*v.ButtonFlags);
        chkFuncRC_->setVisible(*v.ButtonFlags);
    }
    if (v.Invert) chkInvert_->setVisible(*v.Invert);
    if (v.Engraving) {
        lblEngraving_->setVisible(*v.Engraving);
        txtEngrTop_->setVisible(*v.Engraving);
        txtEngrDown_->setVisible(*v.Engraving);
    }
    lblFncComment_->setVisible(v.Remarks);
    txtFuncComment_->setVisible(v.Remarks);
}

// ---- kind lists ----

void FrmTouchDef::FillFunctionKindLists() {
    const QSignalBlocker block0(cboFunc_[0]);
    const QSignalBlocker block1(cboFunc_[1]);
    ComboBoxList list0(*cboFunc_[0]);
    ComboBoxList list1(*cboFunc_[1]);
    FillKindLists(KindListContextInterfaceKey, &list0, &list1);
    // These two types also offer the display functions, added by hand to both lists after the
    // common filling.
    if (work_.Type == 5 || work_.Type == 26) {
        const QString lcd = QString::fromStdString(KindNames[ElementKind::Lcd]);
        cboFunc_[0]->addItem(lcd, int{ElementKind::Lcd});
        cboFunc_[1]->addItem(lcd, int{ElementKind::Lcd});
    }
    // Adding the first item to an empty combo box selects it, so the selection is removed again.
    // The kind is set later by SelectFunctionKind for the current key.
    cboFunc_[0]->setCurrentIndex(-1);
    cboFunc_[1]->setCurrentIndex(-1);
}

void FrmTouchDef::SelectFunctionKind(int index, int kind) {
    QComboBox* box = cboFunc_[static_cast<std::size_t>(index)];
    // The list is searched for the group of the kind, since several stored kinds can share one
    // entry. The exact kind and number are found afterwards in the element list.
    const int i = box->findData(KindListGroup(kind));
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(i);
    }
    if (i >= 0) {
        CboFunc_Click(index);
        return;
    }
    // A stored kind the list does not offer (a sensor on a push-button panel, a display function on a panel
    // without a display): no element is shown for it, not even what the list held for the key before. The
    // key keeps its function until the installer picks a kind; without a kind New, Edit and Copy have
    // nothing to act on.
    const auto n = static_cast<std::size_t>(index);
    cboFuncName_[n]->Clear();
    for (QPushButton* b : {cmdNew_[n], cmdEdit_[n], cmdCopy_[n]}) b->setVisible(false);
    // 255 marks that the list shows no kind, so a kind chosen later counts as a change.
    // CboFunc_Click then fills the element list again and decides anew whether the buttons are
    // visible.
    LastKindShown[n] = 255;
}

void FrmTouchDef::RemoveTransparentKinds() {
    // Removing the current item moves the selection of the box; the block keeps that from being
    // reported as a change.
    const QSignalBlocker block(cboFunc_[0]);
    for (int kind : {int{ElementKind::Transparent}, int{ElementKind::MotionDetector}}) {
        const int i = cboFunc_[0]->findData(kind);
        if (i >= 0) cboFunc_[0]->removeItem(i);
    }
}

void FrmTouchDef::AppendTransparentKinds() {
    // The two kinds are added and removed as a pair, so finding one of them is enough to stop.
    // This makes repeated calls harmless: choosing "None" again for the long press adds no
    // duplicates.
    if (cboFunc_[0]->findData(int{ElementKind::Transparent}) >= 0 ||
        cboFunc_[0]->findData(int{ElementKind::MotionDetector}) >= 0)
        return;
    const QSignalBlocker block(cboFunc_[0]);
    for (int kind : {int{ElementKind::Transparent}, int{ElementKind::MotionDetector}})
        cboFunc_[0]->addItem(QString::fromStdString(KindNames[static_cast<std::size_t>(kind)]), kind);
}

// An underlined key caption shows that the key has a long press or second function;
// ToonLongToetsTabs switches it with the stored kind.
void FrmTouchDef::SetKeyUnderline(bool on) {
    PanelKeyButton* key = Toets(currentKey_);
    QFont f = key->font();
    f.setUnderline(on);
    key->setFont(f);
}

// ---- refresh of the two function panels ----

void FrmTouchDef::ShowFunctionSummary(int index, int kind) {
    const std::string element = cboFuncName_[static_cast<std::size_t>(index)]->SelectedText().toStdString();
    const std::string text = KeySummaryText(GetText(index == 0 ? 922 : 923), KindAbbrevOf(kind), element);
    if (index == 0) {
        lblOptionsType_[0]->setText(QString::fromStdString(text));
        return;
    }
    if (currentKey_ > 7 || work_.Type == 25) {
        lblOptionsType_[0]->setText(QString::fromStdString(KeySummaryText(GetText(205), KindAbbrevOf(kind), element)));
        lblOptionsType_[1]->clear();
    } else {
        lblOptionsType_[1]->setText(QString::fromStdString(text));
    }
}

void FrmTouchDef::ToonShortToetsTabs() {
    // Keys above 7 have no short press of their own; ToonLongToetsTabs fills their panel and
    // engraving boxes.
    if (currentKey_ > 7) return;
    const ButtonRec& key = work_.Buttons[static_cast<std::size_t>(currentKey_)];
    // Kind and number are copied before the controls are touched, because the handlers called
    // below can write to the same record.
    const int kind = ShortKindOf(key);
    const int number = key.ShortNumber;
    SelectFunctionKind(0, kind);
    if (cboFuncName_[0]->SelectData(ElementKey(kind, number))) CboFuncName_Change(0);
    else if (cboFuncName_[0]->SelectedData() != ElementKey(kind, number)) {
        const QSignalBlocker block(cboFuncName_[0]->List());
        cboFuncName_[0]->List()->setCurrentRow(-1);
    }
    // The key may have changed under the element list's reaction: read it again.
    const ButtonRec& now = work_.Buttons[static_cast<std::size_t>(currentKey_)];
    ShowFunctionSummary(0, ShortKindOf(now));
    txtPreview_[0]->setPlainText(Preview(*Inst(), ShortKindOf(now), now.ShortNumber));
    {
        const QSignalBlocker blockTop(txtEngrTop_);
        const QSignalBlocker blockDown(txtEngrDown_);
        ShowRecordText(*txtEngrTop_, now.EngravingTop);
        ShowRecordText(*txtEngrDown_, now.EngravingBottom);
    }
    {
        const QSignalBlocker b1(chkFuncBut_);
        const QSignalBlocker b2(chkFuncRC_);
        const QSignalBlocker b3(chkInvert_);
        // The two control flags are bits of the ShortKind byte and the invert flag is a bit of
        // LongKind. Code that needs the kind itself has to go through ShortKindOf or LongKindOf.
        chkFuncBut_->setChecked((now.ShortKind & ButtonControlBit) != 0);
        chkFuncRC_->setChecked((now.ShortKind & RemoteControlBit) != 0);
        chkInvert_->setChecked((now.LongKind & InputInvertedBit) != 0);
    }
    // The flags of a built-in interface are set again by every load: shown, not offered.
    chkFuncBut_->setEnabled(!rebuiltEveryLoad_ && Toets(currentKey_)->property("Tag").toString().toInt() != 0);
    chkFuncRC_->setEnabled(!rebuiltEveryLoad_ && ChkIR()->isChecked());
}

void FrmTouchDef::ToonLongToetsTabs() {
    // The record is not looked up by the key number itself, because keys above 7 keep their
    // function in the long part of a record that KeyRecordIndex finds.
    const int k = KeyRecordIndex(currentKey_);
    const ButtonRec& key = work_.Buttons[static_cast<std::size_t>(k)];
    const int kind = LongKindOf(key);
    const int number = key.LongNumber;
    SelectFunctionKind(1, kind);
    // For kind 0 there is no element to select; CboFunc_Click has already emptied the list when
    // the kind changed.
    if (kind != 0) {
        SetKeyUnderline(true);
        if (cboFuncName_[1]->SelectData(ElementKey(kind, number))) CboFuncName_Change(1);
    } else {
        SetKeyUnderline(false);
    }
    const ButtonRec& now = work_.Buttons[static_cast<std::size_t>(k)];
    ShowFunctionSummary(1, LongKindOf(now));
    txtPreview_[1]->setPlainText(Preview(*Inst(), LongKindOf(now), now.LongNumber));
    // The short refresh returns early for these keys, so the engraving has to be loaded here.
    if (currentKey_ > 7) {
        const QSignalBlocker blockTop(txtEngrTop_);
        const QSignalBlocker blockDown(txtEngrDown_);
        ShowRecordText(*txtEngrTop_, now.EngravingTop);
        ShowRecordText(*txtEngrDown_, now.EngravingBottom);
    }
}

void FrmTouchDef::ShowKeyRemarks() {
    const ButtonRec& key = work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))];
    QString text = RawToQString(key.Comment.Trimmed());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without the block, showing the remark would run TxtFuncComment_Change and store the trimmed
    // text straight back into the record.
    const QSignalBlocker block(txtFuncComment_);
    txtFuncComment_->setPlainText(text);
}

// ---- handlers of the function panels ----

void FrmTouchDef::CboFunc_Click(int index) {
    const auto i = static_cast<std::size_t>(index);
    // A box without a selection counts as kind 0, the same value as "None".
    const int chosen = cboFunc_[i]->currentIndex() >= 0 ? cboFunc_[i]->currentData().toInt() : 0;
    // Runs on a choice by the user and on each key refresh. If the kind is the one already shown,
    // the filled list is kept and just the selection needs to move. Code that makes the list out
    // of date must first set LastKindShown to 255.
    if (chosen != LastKindShown[i]) {
        cboFuncName_[i]->Clear();
        const bool buttons = FunctionButtonsShown(chosen);
        cmdNew_[i]->setVisible(buttons);
        cmdEdit_[i]->setVisible(buttons);
        cmdCopy_[i]->setVisible(buttons);
        // The new list starts without a selected element, so there is nothing to edit or copy yet.
        // A kind chosen here is not stored; the record changes once an element is picked, except
        // for "None", which clears it at once.
        cmdEdit_[i]->setEnabled(false);
        cmdCopy_[i]->setEnabled(false);
        lblFuncName_[i]->show();
        cboFuncName_[i]->show();
        if (chosen != 0) {
            const QSignalBlocker block(cboFuncName_[i]->List());
            ListWidgetList list(*cboFuncName_[i]->List());
            FillElementList(*Inst(), list, chosen, 2, false);
            cboFuncName_[i]->List()->setCurrentRow(-1);
        } else if (index == 0) {
            // "None" for the short press: the function goes, and with it an automatic long press.
            if (currentKey_ <= 7) {
                ButtonRec& key = work_.Buttons[static_cast<std::size_t>(currentKey_)];
                // ToonShortToetsTabs comes back into this method while LastKindShown still has the
                // old value. The kind is 0 by then, so this test ends the nesting.
                if (ShortKindOf(key) != 0) {
                    if (LongIsAutomatic(key)) {
                        ClearLongFunction(key);
                        ToonLongToetsTabs();
                    }
                    ClearShortFunction(key);
                    ToonShortToetsTabs();
                }
            }
        } else {
            // "None" for the long press: the function goes and the short press may be transparent again.
            ButtonRec& key = work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))];
            SetKeyUnderline(false);
            // As with the short press, this test stops the nested call from ToonLongToetsTabs once
            // the function has been cleared.
            if (LongKindOf(key) != 0) {
                ClearLongFunction(key);
                ToonLongToetsTabs();
            }
            AppendTransparentKinds();
        }
    }
    LastKindShown[i] = chosen;
}

void FrmTouchDef::CboFuncName_Change(int index) {
    const auto i = static_cast<std::size_t>(index);
    cmdNew_[i]->setEnabled(true);
    if (cboFuncName_[i]->SelectedIndex() < 0) {
        cmdEdit_[i]->setEnabled(false);
        cmdCopy_[i]->setEnabled(false);
        return;
    }
    // Kind and number both come from the selected element, not from the kind box, whose entries
    // can stand for a group of kinds.
    const std::int32_t data = cboFuncName_[i]->SelectedData();
    const int kind = ElementKeyKind(data);
    const int number = ElementKeyNumber(data);
    const ElementButtons b = ElementButtonsFor(kind);
    cmdEdit_[i]->setEnabled(b.Edit);
    cmdCopy_[i]->setEnabled(b.Copy);

    if (index == 0) {
        if (ShortKindTakesLongTab(kind)) {
            // A transparent function or a motion detector on the short press leaves no long press.
            if (HasTab("2a")) RemoveTab("2a");
            SelectTab("9a");
        } else if (!HasTab("2a") && LongTabReturns(work_.Type)) {
            // The long tab returns to its place right after the first one. The selected tab stays
            // the same, so the visible frame need not change, and no handler should see the new
            // tab before its key is set.
            const QSignalBlocker block(tabStrip_);
            const int t = tabStrip_->insertTab(1, QString::fromStdString(GetText(LongTab.TextId)));
            tabStrip_->setTabData(t, QString::fromStdString(LongTab.Key));
        }
        // For keys above 7 the short panel affects just the tabs; nothing is stored from it.
        if (currentKey_ > 7) return;
        ButtonRec& key = work_.Buttons[static_cast<std::size_t>(currentKey_)];
        // ToonShortToetsTabs also ends up here after selecting the stored element. Nothing differs
        // then, and returning keeps the refresh from starting itself again.
        if (ShortKindOf(key) == kind && key.ShortNumber == number) return;
        // The rule has to see the old short function next to the new one, so it runs before
        // SetShortFunction. When it changes the long press, that panel is refreshed first.
        if (ApplyAutomaticLongRule(key, kind, number)) ToonLongToetsTabs();
        ButtonRec& again = work_.Buttons[static_cast<std::size_t>(currentKey_)];
        // Must be determined before the record is overwritten. Going from number 4 to number 7 of
        // one kind needs just a new summary and preview; another kind needs the full refresh,
        // which finds the stored function equal and stops.
        const bool sameKind = ShortKindOf(again) == kind;
        SetShortFunction(again, kind, number);
        if (sameKind) {
            ShowFunctionSummary(0, kind);
            txtPreview_[0]->setPlainText(Preview(*Inst(), kind, number));
        } else {
            ToonShortToetsTabs();
        }
        return;
    }

    // The long press (or the second function of keys 8..15).
    if (kind != 0) RemoveTransparentKinds();
    ButtonRec& key = work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))];
    // Stops the call that comes from ToonLongToetsTabs, where the selected element is the stored
    // one.
    if (LongKindOf(key) == kind && key.LongNumber == number) return;
    SetKeyUnderline(true);
    const bool sameKind = LongKindOf(key) == kind;
    SetLongFunction(key, kind, number);
    if (sameKind) {
        ShowFunctionSummary(1, kind);
        txtPreview_[1]->setPlainText(Preview(*Inst(), kind, number));
    } else {
        ToonLongToetsTabs();
    }
}

void FrmTouchDef::CmdNewFunction_Click(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (cboFunc_[i]->currentIndex() < 0) return;
    const int kind = cboFunc_[i]->currentData().toInt();
    // Text typed without selecting an element is offered as the name of the new one. With an
    // element selected the name starts empty, so its name is not used twice.
    std::string name = cboFuncName_[i]->SelectedIndex() < 0 ? RawTextOf(*cboFuncName_[i]->Edit()) : std::string();
    const int idx = NewElement(*Inst(), kind, name, this);
    // If no element came out of it, the key and both lists stay as they were.
    if (idx < 0 || !ElementExists(*Inst(), kind, idx)) return;
    // Both panels may list the kind that has just gained an element, so both are marked for
    // refilling, not just the one whose button was pressed.
    LastKindShown[0] = 255;
    LastKindShown[1] = 255;
    if (index == 0) {
        if (currentKey_ > 7) return;
        ButtonRec& key = work_.Buttons[static_cast<std::size_t>(currentKey_)];
        // The rule for the automatic long press runs just when the short function really changes,
        // and before the new one is stored.
        if (!(ShortKindOf(key) == kind && key.ShortNumber == idx) && ApplyAutomaticLongRule(key, kind, idx))
            ToonLongToetsTabs();
        SetShortFunction(work_.Buttons[static_cast<std::size_t>(currentKey_)], kind, idx);
        ToonShortToetsTabs();
    } else {
        SetLongFunction(work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))], kind, idx);
        ToonLongToetsTabs();
    }
}

void FrmTouchDef::CmdEditFunction_Click(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (cboFuncName_[i]->SelectedIndex() < 0) return;
    const std::int32_t data = cboFuncName_[i]->SelectedData();
    const int kind = ElementKeyKind(data);
    const int number = ElementKeyNumber(data);
    // The result is not looked at: the lists are marked as out of date either way, so a changed
    // name appears in the refilled list and in the summary.
    EditElement(*Inst(), kind, number, this);
    LastKindShown[0] = 255;
    LastKindShown[1] = 255;
    if (index == 0) {
        if (currentKey_ > 7) return;
        SetShortFunction(work_.Buttons[static_cast<std::size_t>(currentKey_)], kind, number);
        ToonShortToetsTabs();
    } else {
        SetLongFunction(work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))], kind, number);
        ToonLongToetsTabs();
    }
}

void FrmTouchDef::CmdCopyFunction_Click(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (cboFunc_[i]->currentIndex() < 0 || cboFuncName_[i]->SelectedIndex() < 0) return;
    const int kind = cboFunc_[i]->currentData().toInt();
    // Repeats the rule behind the enabled state of the button, so the copy also depends on the
    // kind itself.
    if (!ElementButtonsFor(kind).Copy) return;
    const int number = ElementKeyNumber(cboFuncName_[i]->SelectedData());
    const int idx = CopyElementAndEdit(*Inst(), kind, number, this);
    // Without a new element the key keeps the function it had. Otherwise it is moved from the
    // original to the copy.
    if (idx < 0 || !ElementExists(*Inst(), kind, idx)) return;
    LastKindShown[0] = 255;
    LastKindShown[1] = 255;
    if (index == 0) {
        if (currentKey_ > 7) return;
        SetShortFunction(work_.Buttons[static_cast<std::size_t>(currentKey_)], kind, idx);
        ToonShortToetsTabs();
    } else {
        SetLongFunction(work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))], kind, idx);
        ToonLongToetsTabs();
    }
}

// ---- options ----

namespace {

// Sets or clears bit in byte when the box disagrees with it; true when it changed.
bool FollowCheckBox(Byte& byte, Byte bit, const QCheckBox& box) {
    const bool on = box.checkState() != Qt::Unchecked;
    if (on == ((byte & bit) != 0)) return false;
    // Other bits of the byte are left alone: clearing bit 0x40 in 0x43 leaves 0x03, so a kind
    // stored in the same byte survives.
    if (box.checkState() == Qt::Checked) byte |= bit;
    else byte &= static_cast<Byte>(~bit);
    return true;
}

}  // namespace

// The flag is stored for keys 0 to 7. ToonLijnen runs just when the bit has changed, so a click
// that agrees with the record causes no redraw.
void FrmTouchDef::ChkFuncBut_Click() {
    if (currentKey_ > 7) return;
    if (FollowCheckBox(work_.Buttons[static_cast<std::size_t>(currentKey_)].ShortKind, ButtonControlBit, *chkFuncBut_))
        ToonLijnen();
}

void FrmTouchDef::ChkFuncRC_Click() {
    if (currentKey_ > 7) return;
    if (FollowCheckBox(work_.Buttons[static_cast<std::size_t>(currentKey_)].ShortKind, RemoteControlBit, *chkFuncRC_))
        ToonLijnen();
}

void FrmTouchDef::ChkInvert_Click() {
    if (currentKey_ > 7) return;
    // The invert flag is kept in the LongKind byte of the key, although its box is independent of
    // the long press function.
    if (FollowCheckBox(work_.Buttons[static_cast<std::size_t>(currentKey_)].LongKind, InputInvertedBit, *chkInvert_))
        ToonLijnen();
}

void FrmTouchDef::TxtFuncEngr_Change(bool top) {
    // Keys above 7 write to the record that KeyRecordIndex gives, the same one ToonLongToetsTabs
    // loads the boxes from.
    ButtonRec& key = work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))];
    if (top) StoreRecordText(key.EngravingTop, *txtEngrTop_);
    else StoreRecordText(key.EngravingBottom, *txtEngrDown_);
}

void FrmTouchDef::TxtFuncComment_Change() {
    if (currentKey_ > 7) return;
    // Lines end in CR LF as the file keeps them; the remark holds at most 50 characters of the code page.
    QString text = PlainTextOf(*txtFuncComment_);
    // The conversion comes before the counting, so that both characters of a line end count
    // towards the limit.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string raw;
    for (const QChar c : text) {
        // Control characters other than line ends are dropped, and so are characters that do not
        // fit the box text below. The loop goes on after them, so the rest of the remark is kept.
        if (c.unicode() < 32 && c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        const QString one(c);
        if (!FitsBoxText(one)) continue;
        const std::string b = QStringToRaw(one);
        // Stops at the first character that does not fit instead of skipping it, so the remark is
        // a clean beginning of the text and no shorter character from further on slips in.
        if (raw.size() + b.size() > RemarkBytes) break;
        raw += b;
    }
    // With 49 bytes stored, the CR of a following line end still fits and the LF does not.
    // Removing the CR brings the remark back to 49 bytes.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();  // a line end cut in half
    // The stored form is turned back to LF line ends before comparing; otherwise every remark of
    // more than one line would seem changed and the cursor would jump while typing.
    if (RawToQString(raw).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) != PlainTextOf(*txtFuncComment_)) {
        // Too long, or characters the code page lacks: the box shows what is kept.
        QString kept = RawToQString(raw);
        kept.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Setting the text would otherwise call this method again from within itself.
        const QSignalBlocker block(txtFuncComment_);
        txtFuncComment_->setPlainText(kept);
        // Replacing the text puts the cursor at the start, so it is moved to the end, where typing
        // can go on.
        txtFuncComment_->moveCursor(QTextCursor::End);
    }
    ButtonRec& key = work_.Buttons[static_cast<std::size_t>(currentKey_)];
    key.Comment = raw;
    // The tool tip is built from the record, so it has to follow the assignment of the remark.
    Toets(currentKey_)->setToolTip(QString::fromStdString(RawToUtf8(KeyToolTip(key))));
}

}  // namespace zeb
