/*
 * Opens the interface editor on a sample house, works it as the installer would, and checks what
 * it shows, what its working copy holds and what reaches the installation. A table of expected
 * picture sizes, key places and captions comes first, and the real layout is compared with it.
 * Most tests prepare records, open the editor, act through its controls and close it with OK or
 * Cancel. Several encode the installation before and after, to show that bytes not edited come
 * back the same. Where questions or beeps matter, a recording prompter is put in place before the
 * editor opens.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "configfile/ConfigFile.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/ui/EditorDispatch.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/FullWidthNames.h"
#include "tests/support/SampleInstallation.h"
#include "tests/editors/interfaces/ui/TouchDefTestSupport.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/ScreenShot.h"
#include "tests/support/ui/SelectorRows.h"

using namespace zeb;

namespace {

// The key places of every interface type as the panel's layout gives them: sizes in pixels, places
// relative to the picture ('p'), on the frame ('f'), or x on the frame and y from the picture ('x').
struct SpecKey {
    // The index into the editor's sixteen keys, not a position in the list: type 22 uses 0 to 3
    // and 8 to 15, with a gap between.
    int Key;
    char Anchor;
    int X, Y, W, H;
};

// Types without a case, such as 17 to 21, 23, 28 and 29, have a picture of 320 by 320. The size
// also fixes where the picture sits, and so moves every key placed relative to it.
QSize SpecPictureSize(int t) {
    switch (t) {
        case 1: return {124, 320};
        case 2: case 4: return {174, 292};
        case 5: return {173, 300};
        case 6: return {320, 176};
        case 8: return {171, 300};
        case 9: case 10: return {180, 291};
        case 11: return {229, 300};
        case 12: return {140, 280};
        case 13: case 14: case 15: case 24: case 27: return {300, 300};
        case 16: return {300, 171};
        case 22: return {300, 116};
        case 25: return {250, 250};
        case 26: return {320, 195};
        default: return {320, 320};
    }
}

// Gives only the keys that a type shows; the layout test expects the others to be hidden. An
// unknown type gives an empty list.
std::vector<SpecKey> SpecKeys(int t) {
    const int h = SpecPictureSize(t).height();
    std::vector<SpecKey> keys;
    // Six keys fill two rows of three, then keys 6 and 7 take the outer columns of the third row.
    // For type 1, key 4 has column 4 % 3 = 1 and row 4 / 3 = 1, so it sits at (55, 74), and key 7
    // at (90, 96).
    auto grid = [&](std::array<int, 3> xs, std::array<int, 3> ys, int w, int hh, char anchor) {
        for (int k = 0; k < 6; ++k) keys.push_back({k, anchor, xs[k % 3], ys[k / 3], w, hh});
        keys.push_back({6, anchor, xs[0], ys[2], w, hh});
        keys.push_back({7, anchor, xs[2], ys[2], w, hh});
    };
    switch (t) {
        case 1: grid({20, 55, 90}, {52, 74, 96}, 17, 17, 'p'); break;
        case 2: case 4: case 8: grid({36, 72, 108}, {94, 141, 188}, 27, 37, 'p'); break;
        case 5:
            // Negative x puts the first three keys to the left of the picture. The picture of type
            // 5 starts at (321 - 173) / 2 = 74, so these keys stand at 74 - 37 = 37 on the frame.
            keys = {{0, 'p', -37, 92, 27, 37}, {1, 'p', -37, 138, 27, 37}, {2, 'p', -37, 185, 27, 37},
                    {3, 'p', 37, 140, 27, 37},  {4, 'p', 74, 140, 27, 37},   {5, 'p', 110, 140, 27, 37},
                    {6, 'p', 37, 187, 27, 37},  {7, 'p', 110, 187, 27, 37}};
            break;
        case 6:
            for (int k = 0; k < 6; ++k) keys.push_back({k, 'p', std::array{53, 80, 107, 179, 206, 233}[k], 66, 27, 37});
            // The last two keys lie below the picture: 176 + 22 = 198 from its top edge.
            keys.push_back({6, 'p', 203, h + 22, 27, 37});
            keys.push_back({7, 'p', 232, h + 22, 27, 37});
            break;
        case 9: case 10:
            for (int k = 0; k < 8; ++k) keys.push_back({k, 'p', 4, 84 + 24 * k, 30, 18});
            break;
        case 11:
            // The left column is numbered downwards and the right one upwards. Keys 0 to 3 have y
            // 153, 188, 223 and 258; key 4 starts at 258 and key 7 ends at 153.
            for (int k = 0; k < 4; ++k) keys.push_back({k, 'p', 20, 153 + 35 * k, 20, 32});
            for (int k = 4; k < 8; ++k) keys.push_back({k, 'p', 211, 258 - 35 * (k - 4), 20, 32});
            break;
        case 12:
            for (int k = 0; k < 4; ++k) keys.push_back({k, 'p', -22, 142 + 35 * k, 20, 32});
            break;
        // The third row of this type uses the first two columns, so key 7 is moved to the middle
        // one. Position 7 in the list is key 7 because grid adds the keys in order.
        case 13: grid({150, 180, 210}, {200, 240, 280}, 27, 37, 'f'); keys[7].X = 180; break;
        case 14:
            for (int k = 0; k < 6; ++k) keys.push_back({k, 'f', 25 + 35 * k, 50, 30, 18});
            break;
        case 15: case 29: keys.push_back({0, 'f', 25, 50, 30, 18}); break;
        case 16:
            // Five keys are placed on the frame and three below the picture. With a height of 171
            // and the picture starting at y 95, those three stand at 171 + 22 + 95 = 288 on the
            // frame.
            keys = {{0, 'f', 102, 139, 27, 37}, {1, 'f', 150, 139, 27, 37}, {2, 'f', 197, 139, 27, 37},
                    {3, 'f', 102, 183, 27, 37}, {4, 'f', 197, 183, 27, 37}};
            for (int k = 5; k < 8; ++k) keys.push_back({k, 'p', std::array{170, 200, 230}[k - 5], h + 22, 27, 37});
            break;
        case 17: case 18: case 19: {
            // Types 17, 18 and 19 show one block of eight keys at three heights, 96 pixels apart.
            // Even keys stand on the left and odd ones on the right, 10 pixels lower. Key 3 of
            // type 17 has y 5 + 24 + 10 = 39 from the picture's top.
            const int b = t == 17 ? 5 : t == 18 ? 101 : 197;
            for (int k = 0; k < 8; ++k) keys.push_back({k, 'x', k % 2 ? 230 : 151, b + 24 * (k / 2) + 10 * (k % 2), 30, 17});
            break;
        }
        case 20:
            // Six keys step down by 12 pixels while changing sides, so key 5 is at 54 + 60 = 114.
            // The last two stand apart on a line of their own.
            for (int k = 0; k < 6; ++k) keys.push_back({k, 'x', k % 2 ? 230 : 151, 54 + 12 * k, 30, 17});
            keys.push_back({6, 'x', 103, 194, 30, 17});
            keys.push_back({7, 'x', 103, 264, 30, 17});
            break;
        case 21: keys = {{0, 'p', 150, 46, 40, 20}, {1, 'p', 218, 46, 40, 20}}; break;
        case 22:
            // Keys 4 to 7 do not exist on this type. Keys 8 to 15 are laid out from the bottom row
            // upwards: 8 to 10 at y 185, 11 to 13 at 159, and 14 and 15 at 133. The picture is 116
            // high, so all of these lie below it.
            for (int k = 0; k < 4; ++k) keys.push_back({k, 'p', 260, 5 + 27 * k, 17, 26});
            for (int k = 8; k < 11; ++k) keys.push_back({k, 'p', std::array{60, 93, 126}[k - 8], 185, 30, 15});
            for (int k = 11; k < 14; ++k) keys.push_back({k, 'p', std::array{60, 93, 126}[k - 11], 159, 30, 15});
            keys.push_back({14, 'p', 60, 133, 30, 15});
            keys.push_back({15, 'p', 93, 133, 30, 15});
            break;
        case 23:
            // The same three rows as keys 8 to 15 of type 22, here numbered 0 to 7. This type's
            // picture is 320 high, so the rows fall inside it.
            for (int k = 0; k < 3; ++k) keys.push_back({k, 'p', std::array{60, 93, 126}[k], 185, 30, 15});
            for (int k = 3; k < 6; ++k) keys.push_back({k, 'p', std::array{60, 93, 126}[k - 3], 159, 30, 15});
            keys.push_back({6, 'p', 60, 133, 30, 15});
            keys.push_back({7, 'p', 93, 133, 30, 15});
            break;
        case 24:
            for (int k = 0; k < 8; ++k) keys.push_back({k, 'f', 25 + 35 * k, 50, 30, 18});
            break;
        case 25:
            // The column stands left of the picture. The picture starts at (35, 56), so key 7 is
            // at x 35 - 30 = 5 and y 56 + 210 = 266.
            for (int k = 0; k < 8; ++k) keys.push_back({k, 'p', -30, 30 * k, 40, 20});
            break;
        case 26:
            // The first three keys lie above the picture, which starts at y (362 - 195) / 2 = 83;
            // they stand at 83 - 52 = 31 on the frame.
            keys = {{0, 'p', 37, -52, 27, 37},  {1, 'p', 74, -52, 27, 37},  {2, 'p', 111, -52, 27, 37},
                    {3, 'p', 186, 55, 27, 37},  {4, 'p', 237, 55, 27, 37},  {5, 'p', 289, 55, 27, 37},
                    {6, 'p', 186, 104, 27, 37}, {7, 'p', 289, 104, 27, 37}};
            break;
        case 27:
            for (int k = 0; k < 4; ++k) keys.push_back({k, 'f', 10 + 35 * k, 35, 26, 26});
            break;
        // As with type 13, key 7 is moved from the third column to the middle one.
        case 28: grid({132, 167, 202}, {130, 160, 190}, 17, 17, 'f'); keys[7].X = 167; break;
        default: break;
    }
    return keys;
}

QString SpecCaption(int t, int k) {
    // Input captions run on across the blocks: type 18 starts at 9, type 19 at 17 and type 20 at
    // 25, so key 7 of type 20 reads 32.
    if (t == 18 || t == 19 || t == 20) return QString::number((t == 18 ? 9 : t == 19 ? 17 : 25) + k);
    if (t == 27) return QString(QChar('A' + k));
    // Numbering starts again after eight keys, so key 9 of type 22 reads 9 % 8 + 1 = 2.
    return QString::number(k % 8 + 1);
}

// Numbers 3 and 7 are left out. Type 3 serves further down as the type of a damaged record.
const std::vector<int> AllTypes = {1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                   18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// The sample house with the program's context around it.
struct Sample {
    // Each Sample has its own harness and installation, so a test may keep several editors open on
    // different houses without one changing another.
    test::Harness H;
    Sample() : H(ModelIndex::Magnora) {
        ApplyLanguage(TableMode{});
        zeb::testing::MakeSampleInstallation(*H.Inst, H.App);
    }
    Installation& Inst() { return *H.Inst; }

    // An interface of type t at the address, made as the list window makes a new one.
    InterfaceRec& Put(int address, int type, const std::string& name) {
        // The reference points into the installation, so the tests go on changing the record after
        // this call. The type byte is set before the buttons are initialised for it.
        InterfaceRec& r = Inst().Interfaces[static_cast<std::size_t>(address)];
        r.Name = name;
        r.Type = static_cast<Byte>(type);
        InitInterfaceButtons(ListGroup::TouchPanels, r, type, true);
        return r;
    }
};

std::unique_ptr<FrmTouchDef> Open(Sample& s, int address) { return test::OpenTouchDef(s.H.Ctx, address); }

// Gives -1 when the type is not in the list.
int TypeIndex(const FrmTouchDef& dlg, int type) { return dlg.CboTypes()->findData(type); }

// Setting the index from code does not emit activated, so the handler is called directly, after
// the index is in place for it to read.
void ChooseType(FrmTouchDef& dlg, int type) {
    dlg.CboTypes()->setCurrentIndex(TypeIndex(dlg, type));
    dlg.CboTypes_Click();
}

// Reduced to an opaque RGB value, so it compares directly with qRgb, whatever colour model the
// QColor uses.
QRgb Back(const FrmTouchDef& dlg, int k) { return dlg.Toets(k)->BackColor().rgb(); }

// A control the editor offers for editing: shown with its panel and enabled.
bool Offered(const QWidget* w) { return w && !w->isHidden() && w->isEnabled(); }

// The installer picks the entry with the item data from a list.
void Choose(QComboBox& box, int data) {
    // The signal is emitted by hand because setCurrentIndex does not send activated. A value that
    // is not offered is recorded as a failure before the box is touched.
    const int i = box.findData(data);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("%1 offers no %2").arg(box.objectName()).arg(data)));
    box.setCurrentIndex(i);
    emit box.activated(i);
}

bool HasTab(const FrmTouchDef& dlg, const char* key) {
    // Looks for the key stored with the tab, so neither the caption nor the position matters.
    const auto* tabs = dlg.findChild<QTabBar*>("TabStrip");
    for (int t = 0; t < tabs->count(); ++t)
        if (tabs->tabData(t).toString() == QLatin1String(key)) return true;
    return false;
}

void SelectTab(FrmTouchDef& dlg, const char* key) {
    // Without a tab of that key the strip stays where it was.
    auto* tabs = dlg.findChild<QTabBar*>("TabStrip");
    for (int t = 0; t < tabs->count(); ++t)
        if (tabs->tabData(t).toString() == QLatin1String(key)) tabs->setCurrentIndex(t);
}

}  // namespace

class FrmTouchDefTest : public QObject {
    Q_OBJECT
private slots:
    // The accepted flag is shared by all editors; a value left by an earlier test could hide a
    // refused OK.
    void init() { SetEditAccepted(false); }

    void everyTypeShowsItsPictureAndKeys() {
        for (int t : AllTypes) {
            Sample s;
            InterfaceRec& r = s.Put(10, t, TypeNames[static_cast<std::size_t>(t)]);
            if (HasKeyLines(t)) {
                // A few keys with something to show: a function with a second one, an inverted input,
                // remote control off.
                r.Buttons[1].ShortKind |= ElementKind::Relay;
                // Key 1 gets a short and a long function, a two-line remark and so an underline;
                // key 2 an inverted input; key 3 loses its remote-control flag. The screen shots
                // then show these marks on the types that draw them.
                r.Buttons[1].ShortNumber = 2;
                r.Buttons[1].LongKind = ElementKind::LocalMood;
                r.Buttons[1].Comment = "Kitchen\r\nby the door";
                r.Buttons[2].LongKind |= InputInvertedBit;
                r.Buttons[3].ShortKind &= static_cast<Byte>(~RemoteControlBit);
            }
            auto dlg = Open(s, 10);
            const QString what = QStringLiteral("type %1").arg(t);
            QCOMPARE(dlg->CboTypes()->currentData().toInt(), t);

            const QSize size = SpecPictureSize(t);
            // The picture is centred in a frame of 321 by 362. For type 1 that gives ((321 - 124)
            // / 2, (362 - 320) / 2) = (98, 21), the 98.5 being cut off by integer division.
            const QPoint origin((321 - size.width()) / 2, (362 - size.height()) / 2);  // halves rounded down
            QVERIFY2(dlg->PicTouchP()->isVisibleTo(dlg.get()), qPrintable(what));
            QCOMPARE(dlg->PicTouchP()->geometry(), QRect(origin, size));
            QCOMPARE(dlg->PicTouchP()->pixmap().size(), size);

            // Records which keys the table names, so the loop further down can demand that the
            // rest of the sixteen are hidden.
            std::array<bool, 16> shown{};
            for (const SpecKey& k : SpecKeys(t)) {
                shown[static_cast<std::size_t>(k.Key)] = true;
                QPoint place(k.X, k.Y);
                // Turns a table place into frame coordinates. Key 6 of type 6 is (203, 198) from a
                // picture that starts at (0, 93), so it is expected at (203, 291). Anchor 'x'
                // moves only the y, and 'f' moves nothing.
                if (k.Anchor == 'p') place += origin;
                if (k.Anchor == 'x') place.ry() += origin.y();
                const QString key = what + QStringLiteral(" key %1").arg(k.Key);
                QVERIFY2(dlg->Toets(k.Key)->isVisibleTo(dlg.get()), qPrintable(key));
                QCOMPARE(dlg->Toets(k.Key)->geometry(), QRect(place, QSize(k.W, k.H)));
                QCOMPARE(dlg->Toets(k.Key)->text(), SpecCaption(t, k.Key));
            }
            for (int k = 0; k < 16; ++k)
                if (!shown[static_cast<std::size_t>(k)])
                    QVERIFY2(!dlg->Toets(k)->isVisibleTo(dlg.get()), qPrintable(what + QStringLiteral(" key %1").arg(k)));
            QCOMPARE(dlg->CurrentKey(), 0);
            // Three focus frames surround the current key, one, two and three pixels wider on each
            // side. Around a key of 17 by 17 they measure 19, 21 and 23.
            for (int i = 0; i < 3; ++i)
                QCOMPARE(dlg->PnlToetsfocus(i)->geometry(), dlg->Toets(0)->geometry().adjusted(-i - 1, -i - 1, i + 1, i + 1));
            // The number is padded to two digits, so type 5 is saved as type05 and the pictures
            // sort in type order.
            test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_type%1").arg(t, 2, 10, QLatin1Char('0')));
        }
    }

    void keyFacesTagsUnderlinesAndLines() {
        Sample s;
        InterfaceRec& r = s.Put(10, 5, "Display panel");
        r.Buttons[6].LongKind = ElementKind::Flag;
        // Assigned without a kind, so the key is inverted but has no second function. It must be
        // struck through and not underlined, the reverse of key 6.
        r.Buttons[7].LongKind = InputInvertedBit;
        auto dlg = Open(s, 10);
        for (int k = 0; k < 8; ++k) {
            // On type 5 the first three keys are drawn without a face and tagged "0"; the other
            // five have one and are tagged "1".
            QCOMPARE(dlg->Toets(k)->HasFace(), k >= 3);
            QCOMPARE(dlg->Toets(k)->property("Tag").toString(), QString(k < 3 ? "0" : "1"));
        }
        QVERIFY(dlg->Toets(6)->font().underline());
        QVERIFY(!dlg->Toets(7)->font().underline());
        QVERIFY(dlg->Toets(7)->font().strikeOut());
        QVERIFY(!dlg->Toets(6)->font().strikeOut());

        // Type 8: the line colour follows the button-control and remote-control flags.
        Sample s8;
        InterfaceRec& p = s8.Put(10, 8, "Eight");
        // 128 is the remote-control bit and 64 the button-control bit. So 192 is both and gives
        // white, 128 alone pink, 64 alone light blue, and 0 grey.
        const Byte flags[] = {192, 128, 64, 0, 192, 192, 192, 192};
        for (int k = 0; k < 8; ++k) p.Buttons[k].ShortKind = flags[k];
        auto dlg8 = Open(s8, 10);
        QCOMPARE(Back(*dlg8, 0), qRgb(255, 255, 255));
        QCOMPARE(Back(*dlg8, 1), qRgb(255, 192, 192));
        QCOMPARE(Back(*dlg8, 2), qRgb(192, 255, 255));
        QCOMPARE(Back(*dlg8, 3), qRgb(192, 192, 192));
        for (int k = 0; k < 8; ++k) QVERIFY(dlg8->Toets(k)->HasFace());

        // Type 1 is neither a panel nor an input interface: an inverted key stays white, not struck through.
        Sample s1;
        InterfaceRec& m = s1.Put(10, 1, "Master");
        m.Buttons[2].LongKind = InputInvertedBit;
        // Neither flag is set, which on type 8 would give grey. White here shows that the flags do
        // not colour the keys of this type.
        m.Buttons[2].ShortKind = 0;
        auto dlg1 = Open(s1, 10);
        QCOMPARE(Back(*dlg1, 2), qRgb(255, 255, 255));
        QVERIFY(!dlg1->Toets(2)->font().strikeOut());
        QVERIFY(!dlg1->Toets(2)->font().underline());
    }

    void typeChangeAsksAndEmptiesTheKeys() {
        Sample s;
        // The prompter is declared before the scope that installs it, so it is still alive when
        // the scope ends and removes it again. It counts beeps and boxes and replies from Answers.
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        const InterfaceRec stored = s.Inst().Interfaces[6];  // the hall panel, type 8, keys with functions
        QCOMPARE(stored.Type, InterfaceType::Panel8);
        auto dlg = Open(s, 6);

        // With No the change must be undone completely: the type, the list entry and the keys with
        // their remarks are as they were. The question comes with one beep.
        prompter.Answers = {BoxAnswer::No};
        ChooseType(*dlg, 11);
        QCOMPARE(prompter.Boxes.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(prompter.Boxes[0].Text).startsWith("Data will be lost!"));
        QCOMPARE(prompter.Beeps, 1);
        QCOMPARE(dlg->WorkInterface().Type, InterfaceType::Panel8);
        QCOMPARE(dlg->CboTypes()->currentData().toInt(), 8);
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(dlg->WorkInterface().Buttons[k].ShortKind & KindBits, stored.Buttons[k].ShortKind & KindBits);
            QCOMPARE(dlg->WorkInterface().Buttons[k].Comment, stored.Buttons[k].Comment);
        }

        prompter.Answers = {BoxAnswer::Yes};
        ChooseType(*dlg, 11);
        QCOMPARE(dlg->WorkInterface().Type, InterfaceType::AnalogInput);
        // The value 1 is the infrared bit with audio zone 0, as the zone is stored from the second
        // bit upwards.
        QCOMPARE(dlg->WorkInterface().AudioZoneIr, 1);
        QCOMPARE(dlg->WorkInterface().SensorZone, 0);
        for (const ButtonRec& k : dlg->WorkInterface().Buttons) {
            // The short kind is masked because its flag bits may stay set on an emptied key. The
            // long kind must be 0 altogether, an inverted bit included.
            QCOMPARE(k.ShortKind & KindBits, 0);
            QCOMPARE(k.LongKind, 0);
            QVERIFY(k.Comment.IsBlank());
            QVERIFY(k.EngravingTop.IsBlank());
        }
        QCOMPARE(s.Inst().Interfaces[6].Type, InterfaceType::Panel8);  // nothing stored before OK

        dlg->OkButton()->click();
        QVERIFY(EditAccepted());
        // One OK reports one modification, however many keys were emptied.
        QCOMPARE(s.H.Modified, 1);
        QVERIFY(s.H.CentralUpToDate);  // the interface editor leaves it as it was

        // Saved and loaded again, the interface keeps its new type and its empty keys.
        const std::vector<std::uint8_t> bytes = EncodeInstallationFile(s.Inst());
        Installation reloaded;
        // The load gets its own copy of the application state and a separate installation, so the
        // harness stays as the editor left it.
        AppStateRec app = s.H.App;
        QCOMPARE(LoadInstallationBytes(bytes, reloaded, app), LoadStatus::Loaded);
        const InterfaceRec& r = reloaded.Interfaces[6];
        QCOMPARE(r.Type, InterfaceType::AnalogInput);
        QCOMPARE(r.AudioZoneIr, 1);
        for (const ButtonRec& k : r.Buttons) {
            QCOMPARE(k.ShortKind & KindBits, 0);
            QVERIFY(k.Comment.IsBlank());
        }
    }

    void typeChangeWithoutFunctionsAsksNothing() {
        Sample s;
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        InterfaceRec& r = s.Put(10, 8, "Plain");
        r.Buttons[3].LongKind = ElementKind::LocalMood;  // only a long press: no question, and it goes
        auto dlg = Open(s, 10);
        ChooseType(*dlg, 11);
        // The question depends on short functions alone: a key with just a long press is emptied
        // without asking.
        QVERIFY(prompter.Boxes.empty());
        QCOMPARE(dlg->WorkInterface().Type, InterfaceType::AnalogInput);
        QCOMPARE(dlg->WorkInterface().Buttons[3].LongKind, 0);
        QVERIFY(!dlg->Toets(4)->isVisibleTo(dlg.get()) || dlg->Toets(4)->text() == "5");
    }

    void extensionRuleInTheTypeList() {
        Sample s;
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        // An extension (type 23) needs a main interface of type 22 below it, with nothing but
        // extensions in between. Here 11 is the main one and 12 to 14 are extensions, so address
        // 15 may become one.
        s.Put(11, 22, "BEO");
        s.Put(12, 23, "Ext 1");
        s.Put(13, 23, "Ext 2");
        s.Put(14, 23, "Ext 3");
        s.Put(15, 8, "Candidate");
        {
            auto dlg = Open(s, 15);
            ChooseType(*dlg, 23);  // accepted: no key has a function, so no question either
            QCOMPARE(dlg->WorkInterface().Type, InterfaceType::BeoExtension);
            QCOMPARE(prompter.Beeps, 0);
            // Leaving without OK drops the accepted change, so address 15 is still type 8 for the
            // next block.
            dlg->reject();
        }
        // A touch panel at 14 breaks the chain between 11 and 15, so the same choice is now
        // refused with a beep and the list returns to type 8.
        s.Put(14, 8, "Touch panel between");
        {
            auto dlg = Open(s, 15);
            ChooseType(*dlg, 23);  // refused: a touch panel at 14
            QCOMPARE(prompter.Beeps, 1);
            QCOMPARE(dlg->WorkInterface().Type, InterfaceType::Panel8);
            QCOMPARE(dlg->CboTypes()->currentData().toInt(), 8);
            dlg->reject();
        }
        {
            // The current type is only refreshed, even without a main interface below.
            auto dlg = Open(s, 13);
            // The main interface is taken away after the editor has opened. Choosing the type the
            // interface already has is not checked against its neighbours, so the beep count stays
            // at 1 from the block before.
            s.Inst().Interfaces[11].Type = InterfaceType::Panel8;
            ChooseType(*dlg, 23);
            QCOMPARE(prompter.Beeps, 1);
            QCOMPARE(dlg->WorkInterface().Type, InterfaceType::BeoExtension);
            dlg->reject();
        }
    }

    void addressMovesToAFreeAddressAndRefusesATakenOne() {
        Sample s;
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        s.Put(10, 8, "Moving panel");
        s.Put(11, 8, "Neighbour");
        {
            auto dlg = Open(s, 10);
            // A taken address, then OK: the first OK only beeps and selects the box; the second stores
            // under the old address.
            dlg->TxtTouchDefAddr()->setFocus();
            dlg->TxtTouchDefAddr()->setText("11");
            // Moving the focus makes the address box check its text. Going to OK, the refusal is
            // only noted as an entry error; the beep waits for the click, so that OK can hold the
            // editor open once.
            dlg->OkButton()->setFocus();
            QCOMPARE(dlg->TxtTouchDefAddr()->text(), QString("10"));
            QVERIFY(dlg->EntryError());
            dlg->OkButton()->click();
            QVERIFY(dlg->isVisible());
            QCOMPARE(prompter.Beeps, 1);
            QCOMPARE(QApplication::focusWidget(), dlg->TxtTouchDefAddr());
            QCOMPARE(dlg->TxtTouchDefAddr()->selectedText(), QString("10"));
            dlg->OkButton()->click();
            QVERIFY(!dlg->isVisible());
            QCOMPARE(s.Inst().Interfaces[10].Name.Trimmed(), "Moving panel");
        }
        {
            // A taken address and Tab to another box: beep at once, the old address comes back.
            auto dlg = Open(s, 10);
            dlg->TxtTouchDefAddr()->setFocus();
            dlg->TxtTouchDefAddr()->setText("11");
            dlg->TxtTouchDefName()->setFocus();
            // The count runs on from the block above: one beep there and one here.
            QCOMPARE(prompter.Beeps, 2);
            QCOMPARE(dlg->TxtTouchDefAddr()->text(), QString("10"));
            QVERIFY(!dlg->EntryError());
            // 150 and -1: refused without a beep.
            for (const char* text : {"150", "-1"}) {
                dlg->TxtTouchDefAddr()->setFocus();
                dlg->TxtTouchDefAddr()->setText(text);
                dlg->TxtTouchDefName()->setFocus();
                QCOMPARE(prompter.Beeps, 2);
                QCOMPARE(dlg->TxtTouchDefAddr()->text(), QString("10"));
            }
            // A free address: the interface moves there on OK; its old address is emptied.
            dlg->TxtTouchDefAddr()->setFocus();
            dlg->TxtTouchDefAddr()->setText("40");
            dlg->TxtTouchDefName()->setFocus();
            // The move exists only in the working copy so far; the installation is changed at OK.
            QCOMPARE(dlg->WorkAddress(), 40);
            // Moving back to the address it was opened at is refused: it still counts as taken.
            dlg->TxtTouchDefAddr()->setFocus();
            dlg->TxtTouchDefAddr()->setText("10");
            dlg->TxtTouchDefName()->setFocus();
            QCOMPARE(dlg->WorkAddress(), 40);
            dlg->OkButton()->click();
            QVERIFY(!dlg->isVisible());
        }
        QCOMPARE(s.Inst().Interfaces[40].Name.Trimmed(), "Moving panel");
        QCOMPARE(s.Inst().Interfaces[40].Type, InterfaceType::Panel8);
        QVERIFY(s.Inst().Interfaces[10].Name.IsBlank());
        // Type 0 marks an empty address, so both the name and the type have to go.
        QCOMPARE(s.Inst().Interfaces[10].Type, 0);
        QCOMPARE(s.Inst().Interfaces[11].Name.Trimmed(), "Neighbour");
    }

    void nameBoxRestoresAnEmptyName() {
        Sample s;
        s.Put(10, 8, "Named");
        auto dlg = Open(s, 10);
        dlg->TxtTouchDefName()->setFocus();
        // A name of blanks counts as empty, and the box takes back the last good name as the focus
        // leaves it.
        dlg->TxtTouchDefName()->setText("   ");
        dlg->TxtTouchDefAddr()->setFocus();
        QCOMPARE(dlg->TxtTouchDefName()->text(), QString("Named"));
        dlg->TxtTouchDefName()->setFocus();
        dlg->TxtTouchDefName()->setText("  Lead blanks");
        dlg->TxtTouchDefAddr()->setFocus();
        dlg->OkButton()->click();
        // Blanks in front belong to the name and are stored. The comparison can show this because
        // Trimmed takes blanks off the end only.
        QCOMPARE(s.Inst().Interfaces[10].Name.Trimmed(), "  Lead blanks");
    }

    void idCodeTakesOnlyDigitsOneToNine() {
        Sample s;
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        s.Put(10, 13, "Dialpoint");
        {
            auto dlg = Open(s, 10);
            QVERIFY(dlg->TxtTelto()->isVisibleTo(dlg.get()));
            dlg->TxtTelto()->setFocus();
            // Two of the six keys are refused, each with a beep, and the rest join up: "1204a5"
            // becomes "1245".
            QTest::keyClicks(dlg->TxtTelto(), "1204a5");
            QCOMPARE(dlg->TxtTelto()->text(), QString("1245"));
            QCOMPARE(prompter.Beeps, 2);  // "0" and "a"
            dlg->OkButton()->click();
            QVERIFY(!dlg->isVisible());
        }
        QCOMPARE(IdCodeText(s.Inst().SystemSettings), "1245");
        // The digits are stored in reverse order next to the characters. For "1245", digit 0 is
        // the last one, 5, and digit 3 the first, 1.
        QCOMPARE(s.Inst().SystemSettings.IdCodeDigits[0], 5);
        QCOMPARE(s.Inst().SystemSettings.IdCodeDigits[3], 1);
        {
            // Another type hides the box; its OK stores the code unchanged.
            auto dlg = Open(s, 6);
            QVERIFY(!dlg->TxtTelto()->isVisibleTo(dlg.get()));
            dlg->OkButton()->click();
        }
        QCOMPARE(IdCodeText(s.Inst().SystemSettings), "1245");
        {
            // Opened again, the box shows the stored code; Backspace edits it.
            auto dlg = Open(s, 10);
            QCOMPARE(dlg->TxtTelto()->text(), QString("1245"));
            dlg->TxtTelto()->setFocus();
            dlg->TxtTelto()->end(false);
            QTest::keyClick(dlg->TxtTelto(), Qt::Key_Backspace);
            QCOMPARE(dlg->TxtTelto()->text(), QString("124"));
            dlg->reject();
        }
        {
            // A code put into the box some other way is checked again at OK.
            auto dlg = Open(s, 10);
            SetEditAccepted(false);
            // setText goes past the filter on the keys, so it is the check at OK that has to stop
            // the 0 and keep the editor open.
            dlg->TxtTelto()->setText("0");
            dlg->OkButton()->click();
            QVERIFY(dlg->isVisible());
            QVERIFY(!EditAccepted());
            dlg->reject();
        }
        QCOMPARE(IdCodeText(s.Inst().SystemSettings), "1245");
    }

    // A damaged or converted file can hold an ID code of other characters than the digits 1 to 9, or a valid
    // code whose digit array does not match its characters and with a byte after the code. Left as it was
    // shown, it goes back as it was stored, every byte of both arrays, on a type that hides the box and on
    // the telephone interface that shows it; a typed "0" is still refused, at the key and at OK, and a typed
    // code replaces the stored one whole.
    void storedIdCodeOfOtherCharactersGoesBackUntouched_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("typed");
        const QByteArray codes[] = {QByteArray("\xFBk/dg"), QByteArray("Z6"), QByteArray("45")};
        for (const QByteArray& code : codes) {
            // Three codes on two types give six rows. Type 8 hides the box and type 13 shows it.
            // The typed code must differ from the stored one, so "45" gets "382" and the others
            // get "45".
            for (int type : {8, 13}) {
                const QString row = QStringLiteral("%1, type %2").arg(QString::fromLatin1(code)).arg(type);
                QTest::newRow(qPrintable(row)) << code << type << QByteArray(code == "45" ? "382" : "45");
            }
        }
    }
    void storedIdCodeOfOtherCharactersGoesBackUntouched() {
        QFETCH(QByteArray, code);
        QFETCH(int, type);
        QFETCH(QByteArray, typed);
        Sample s;
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        s.Put(10, type, "Coded");
        SystemSettingsRec& settings = s.Inst().SystemSettings;
        settings.IdCodeChars.fill(0);
        for (int i = 0; i < code.size(); ++i) settings.IdCodeChars[static_cast<std::size_t>(i)] = static_cast<Byte>(code[i]);
        settings.IdCodeChars[6] = '7';  // past the six characters that the box shows
        // These digits do not match the characters on purpose. An editor that worked them out
        // again at OK would change them, and the byte comparison would show it.
        settings.IdCodeDigits = {9, 0, 42, 3, 0, 1, 200};
        PurgeUnusedZones(s.Inst());  // as a loaded file is
        const std::vector<std::uint8_t> before = EncodeInstallationFile(s.Inst());
        // Compares the whole encoded installation, so a change outside the code would be noticed
        // as well.
        auto stored = [&] { return EncodeInstallationFile(s.Inst()) == before; };

        {
            auto dlg = Open(s, 10);
            QCOMPARE(dlg->TxtTelto()->isVisibleTo(dlg.get()), type == 13);
            SetEditAccepted(false);
            QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
            QVERIFY(EditAccepted());
            QVERIFY(stored());
            QCOMPARE(prompter.Beeps, 0);
        }
        // The steps below type into the box, which type 8 does not show.
        if (type != 13) return;
        {
            // Tab through the box, and a "0" typed over the whole code: the key beeps and changes nothing.
            auto dlg = Open(s, 10);
            QLineEdit* box = dlg->TxtTelto();
            const QString shown = box->text();
            box->setFocus(Qt::TabFocusReason);
            // With the whole code selected, an accepted key would replace it. The refused 0 must
            // not remove the selection either, so the text stays as shown.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_0);
            QCOMPARE(prompter.Beeps, 1);
            QCOMPARE(box->text(), shown);
            QTest::keyClick(box, Qt::Key_Tab);
            test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_untouched_id_code_%1").arg(code.size()));
            QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
            QVERIFY(stored());
        }
        {
            // An edited code with a "0" in it (put there past the keys) is refused at OK, and nothing is stored.
            auto dlg = Open(s, 10);
            SetEditAccepted(false);
            // The 6 is allowed and the 0 is not, so one wrong character is enough to refuse the
            // code. The focus returns to the box.
            dlg->TxtTelto()->setText(QStringLiteral("60"));
            QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            QVERIFY(!EditAccepted());
            QCOMPARE(QApplication::focusWidget(), dlg->TxtTelto());
            dlg->reject();
            QVERIFY(stored());
        }
        {
            // A typed code replaces the stored one whole.
            auto dlg = Open(s, 10);
            QLineEdit* box = dlg->TxtTelto();
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(typed));
            QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
            // Both arrays start at zero, so the expected record has no bytes of the old code left,
            // the seventh included. For "382" the characters are 3, 8, 2 in order and the digits
            // 2, 8, 3, because place i goes to size - 1 - i.
            std::array<Byte, 7> chars{}, digits{};
            for (qsizetype i = 0; i < typed.size(); ++i) {
                chars[static_cast<std::size_t>(i)] = static_cast<Byte>(typed[i]);
                digits[static_cast<std::size_t>(typed.size() - 1 - i)] = static_cast<Byte>(typed[i] - '0');
            }
            QCOMPARE(settings.IdCodeChars, chars);
            QCOMPARE(settings.IdCodeDigits, digits);
        }
    }

    void uncheckingMainInfraredRecoloursEveryKey() {
        Sample s;
        InterfaceRec& r = s.Put(10, 8, "IR panel");
        QCOMPARE(r.AudioZoneIr & InfraredBit, 1);
        auto dlg = Open(s, 10);
        for (int k = 0; k < 8; ++k) QCOMPARE(Back(*dlg, k), qRgb(255, 255, 255));
        // Switching the main infrared off takes the remote-control flag from all eight keys.
        // Button control alone is left, which gives light blue; switching it on again gives white,
        // so both flags are back.
        dlg->ChkIR()->click();
        QCOMPARE(dlg->WorkInterface().AudioZoneIr & InfraredBit, 0);
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(Back(*dlg, k), qRgb(192, 255, 255));
            QCOMPARE(dlg->WorkInterface().Buttons[k].ShortKind & RemoteControlBit, 0);
        }
        dlg->ChkIR()->click();
        for (int k = 0; k < 8; ++k) QCOMPARE(Back(*dlg, k), qRgb(255, 255, 255));
    }

    void optionsAndZoneLists() {
        Sample s;
        // Zones are numbered from one in the list, so AudioZones[2] appears with item data 3.
        s.Inst().AudioZones[2].Name = "Kitchen audio";
        InterfaceRec& r = s.Put(10, 8, "Options");
        r.SensorZone = 1;
        auto dlg = Open(s, 10);
        QComboBox* audio = dlg->CboAudioZone();
        QCOMPARE(audio->itemText(audio->count() - 1), QString("None"));  // "None" last
        QCOMPARE(audio->itemData(0).toInt(), 3);
        QCOMPARE(dlg->CboTempZone()->currentText(), QString("Living temperature"));
        audio->setCurrentIndex(0);
        emit audio->activated(0);
        // The zone is stored shifted left past the infrared bit: zone 3 with infrared on is 3 * 2
        // + 1 = 7. Choosing "None" afterwards leaves 1.
        QCOMPARE(dlg->WorkInterface().AudioZoneIr, (3 << 1) | 1);
        audio->setCurrentIndex(audio->count() - 1);
        emit audio->activated(audio->count() - 1);
        QCOMPARE(dlg->WorkInterface().AudioZoneIr, 1);  // the IR bit stays
        dlg->reject();

        // The remote-control master: the sensor zone under "LCD Central Unit:", no audio zone, no IR.
        s.Put(12, 1, "Master");
        auto master = Open(s, 12);
        // The master's own type is the single entry, so it cannot be changed into anything else.
        QCOMPARE(master->CboTypes()->count(), 1);
        QVERIFY(master->LblCentral()->isVisibleTo(master.get()));
        QCOMPARE(master->LblCentral()->text(), QString("LCD Central Unit:"));
        QVERIFY(master->CboTempZone()->isVisibleTo(master.get()));
        QVERIFY(!master->CboAudioZone()->isVisibleTo(master.get()));
        QVERIFY(!master->ChkIR()->isVisibleTo(master.get()));
        QVERIFY(master->TxtTouchDefAddr()->isEnabled());
        master->reject();

        // Built-in inputs: 17 to 21 only, the list and the address box disabled.
        s.Put(13, 18, "Inputs");
        auto inputs = Open(s, 13);
        // Five entries, types 17 to 21. Both the type and the address are fixed for interfaces
        // built into the unit.
        QCOMPARE(inputs->CboTypes()->count(), 5);
        QVERIFY(!inputs->CboTypes()->isEnabled());
        QVERIFY(!inputs->TxtTouchDefAddr()->isEnabled());
    }

    // The hall panel's audio zone and sensor zone, stored listed (zone 3 "Kitchen audio", sensor 1 "Living
    // temperature") or not (zone 5 and sensor 9 have no name): the list shows the stored entry, or none for
    // a zone it does not offer. OK, and a walk of 40 Tabs then OK, store the installation byte for byte as
    // it was; choosing "None" in the list replaces that zone and nothing else.
    void storedZonesShowAsStoredAndSurviveOkUntilTheirListIsChosenIn_data() {
        // The rows combine the two lists, a listed or unlisted stored zone, and the three ways of
        // closing the editor.
        test::AddSelectorRows({"audio zone", "sensor zone"}, {"OK", "Tab walk, OK", "choice, OK"});
    }
    void storedZonesShowAsStoredAndSurviveOkUntilTheirListIsChosenIn() {
        QFETCH(int, selector);
        QFETCH(bool, listed);
        QFETCH(int, way);
        const bool audio = selector == 0;
        Sample s;
        Installation& inst = s.Inst();
        inst.AudioZones[2].Name = "Kitchen audio";
        inst.AudioZones[2].ZoneType = 1;
        // A key that uses audio zone 3 keeps it named; otherwise the purge below would drop the
        // zone and the list could not offer it.
        test::Refer(s.Put(30, InterfaceType::AudioAccess, "Audio").Buttons[0], ElementKind::AudioZone, 3);
        InterfaceRec& hall = inst.Interfaces[6];
        const int stored = audio ? (listed ? 3 : 5) : (listed ? 1 : 9);
        // The infrared bit is kept and the zone put above it: zone 5 with infrared on is stored as
        // 5 * 2 + 1 = 11.
        if (audio) hall.AudioZoneIr = static_cast<Byte>((hall.AudioZoneIr & InfraredBit) | (stored << 1));
        else hall.SensorZone = static_cast<Byte>(stored);
        PurgeUnusedZones(inst);  // as a loaded file is: the zones that keys use stay named
        // Copied after the purge, so it equals the installation the editor opens. It is altered
        // only for the choice of "None", where the zone becomes 0 and the infrared bit stays.
        Installation expected = inst;
        if (way == 2) {
            InterfaceRec& e = expected.Interfaces[6];
            if (audio) e.AudioZoneIr &= InfraredBit;
            else e.SensorZone = 0;
        }

        auto dlg = Open(s, 6);
        QComboBox* box = audio ? dlg->CboAudioZone() : dlg->CboTempZone();
        QVERIFY(Offered(box));
        if (listed) {
            QCOMPARE(box->currentData().toInt(), stored);
            QCOMPARE(box->currentText(), QString(audio ? "Kitchen audio" : "Living temperature"));
        } else {
            // Index -1 means nothing is selected. Showing some other entry instead would tempt OK
            // into storing a zone the installation never had.
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->currentText(), QString());
            const char* screen = audio ? "FrmTouchDef_unlisted_audio_zone" : "FrmTouchDef_unlisted_sensor_zone";
            if (way == 0) test::SaveScreen(*dlg, QString::fromLatin1(screen));
        }
        if (way == 1) {
            QVERIFY(test::PressTab(*dlg));
        } else if (way == 2) {
            Choose(*box, 0);
        }
        // A click on another key shows the zone lists again: still what is stored.
        dlg->toets_Click(3);
        if (way != 2) QCOMPARE(box->currentIndex() >= 0 ? box->currentData().toInt() : -1, listed ? stored : -1);
        QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QVERIFY(EditAccepted());
        // The difference is compared as text first because it says in words what changed; the byte
        // comparison after it covers the whole file.
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(expected, inst)), QString());
        QVERIFY(EncodeInstallationFile(inst) == EncodeInstallationFile(expected));
    }

    void aDamagedTypeOpensWithItsKeys() {
        Sample s;
        InterfaceRec& r = s.Put(10, 8, "Damaged");
        // The type is overwritten after Put, so the keys are those of a proper type 8 panel and
        // only the type byte is damaged.
        r.Type = 3;
        r.Buttons[5].Comment = "Still here";
        auto dlg = Open(s, 10);
        // The unknown type gets an entry of its own at the top of the list, so the editor can show
        // it and OK can store 3 again.
        QCOMPARE(dlg->CboTypes()->currentIndex(), 0);
        QCOMPARE(dlg->CboTypes()->currentData().toInt(), 3);
        QCOMPARE(dlg->CboTypes()->currentText(), QString("Type Interface 3"));
        QVERIFY(!dlg->PicTouchP()->isVisibleTo(dlg.get()));
        // Without a known layout there is no picture, yet eight keys are shown, so the stored
        // remarks and functions can still be reached.
        for (int k = 0; k < 8; ++k) QVERIFY(dlg->Toets(k)->isVisibleTo(dlg.get()));
        QCOMPARE(dlg->Toets(5)->toolTip(), QString("Still here"));
        dlg->Toets(5)->click();
        QCOMPARE(dlg->CurrentKey(), 5);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_type03_damaged"));
        dlg->OkButton()->click();
        QCOMPARE(s.Inst().Interfaces[10].Type, 3);
    }

    void arrowKeysMoveTheKeySelection() {
        Sample s;
        // Type 22 has a gap between keys 3 and 8, which lets both directions be tested at a hidden
        // key.
        s.Put(10, 22, "BEO");
        auto dlg = Open(s, 10);
        dlg->TxtTouchDefName()->setFocus();
        dlg->toets_Click(2);
        QTest::keyClick(dlg->TxtTouchDefName(), Qt::Key_Up);
        QCOMPARE(dlg->CurrentKey(), 1);
        QTest::keyClick(dlg->TxtTouchDefName(), Qt::Key_Down);
        QCOMPARE(dlg->CurrentKey(), 2);
        QTest::keyClick(dlg->TxtTouchDefName(), Qt::Key_Down);
        QCOMPARE(dlg->CurrentKey(), 3);
        QTest::keyClick(dlg->TxtTouchDefName(), Qt::Key_Down);
        QCOMPARE(dlg->CurrentKey(), 3);  // keys 4..7 hidden; Down never goes beyond key 7
        dlg->toets_Click(9);
        QTest::keyClick(dlg->TxtTouchDefName(), Qt::Key_Up);
        QCOMPARE(dlg->CurrentKey(), 8);
        QTest::keyClick(dlg->TxtTouchDefName(), Qt::Key_Up);
        // Up skips the hidden keys 7 to 4 and goes from 8 straight to 3, though Down from 3 did
        // not cross the gap.
        QCOMPARE(dlg->CurrentKey(), 3);
        // Not while a list whose name begins with "cbo" has the focus (the list moves its own selection).
        s.Put(11, 8, "Panel");
        auto panel = Open(s, 11);
        panel->toets_Click(5);
        // The zone list uses the arrow itself, so key 5 stays selected. Back in the name box the
        // same arrow moves to key 4.
        panel->CboAudioZone()->setFocus();
        QTest::keyClick(panel->CboAudioZone(), Qt::Key_Up);
        QCOMPARE(panel->CurrentKey(), 5);
        panel->TxtTouchDefName()->setFocus();
        QTest::keyClick(panel->TxtTouchDefName(), Qt::Key_Up);
        QCOMPARE(panel->CurrentKey(), 4);
    }

    void cancelStoresNothing() {
        Sample s;
        const InterfaceRec before = s.Inst().Interfaces[6];
        auto dlg = Open(s, 6);
        dlg->TxtTouchDefName()->setFocus();
        dlg->TxtTouchDefName()->setText("Renamed");
        // Leaving the box makes the new name part of the working copy, so Cancel has a real change
        // to drop.
        dlg->TxtTouchDefAddr()->setFocus();
        dlg->ChkIR()->click();
        dlg->CancelButton()->click();
        QVERIFY(!EditAccepted());
        QCOMPARE(s.Inst().Interfaces[6].Name, before.Name);
        QCOMPARE(s.Inst().Interfaces[6].AudioZoneIr, before.AudioZoneIr);
        QCOMPARE(s.H.Modified, 0);
    }

    // Names at their field's full width holding the bytes the code page leaves undefined: the editor opened on
    // an interface of each panel family, every key clicked, closed with OK, writes back every byte as it was.
    void okWithoutAnEditKeepsEveryStoredText() {
        struct Case {
            int address;
            int type;
        };
        for (const Case c : {Case{6, 8}, Case{7, 12}, Case{20, 11}, Case{21, 9}, Case{30, 14}, Case{31, 22},
                             Case{40, 24}, Case{41, 5}, Case{0, 1}}) {
            Sample s;
            Installation& inst = s.Inst();
            // The sample house already has the interfaces at 0, 6 and 7; those from 20 upwards are
            // made here.
            if (c.address >= 20) s.Put(c.address, c.type, "Interface " + std::to_string(c.address));
            for (InterfaceRec& itf : inst.Interfaces) {
                if (itf.Type == 0) continue;
                for (int k = 0; k < 8; ++k) {
                    ButtonRec& key = itf.Buttons[static_cast<std::size_t>(k)];
                    key.Comment = "Remark " + std::to_string(k);
                    key.EngravingTop = "Top";
                    key.EngravingBottom = "Bottom";
                }
            }
            // Puts a function on a key, so the sensor or zone it names counts as used and keeps
            // its name in the purge below.
            auto refer = [&](int address, int k, int kind, int number) {
                test::Refer(inst.Interfaces[static_cast<std::size_t>(address)].Buttons[static_cast<std::size_t>(k)],
                            kind, number);
            };
            refer(7, 0, ElementKind::Sensor, 1);
            // Sensors are numbered from one: index 3 is the sensor 4 that the analog input refers
            // to.
            inst.Sensors[3].Name = "Cellar humidity";
            inst.Sensors[3].Type = SensorType::Humidity;
            if (c.type == 11) refer(20, 1, ElementKind::Sensor, 4);
            inst.AudioZones[2].Name = "Living audio";
            inst.AudioZones[2].ZoneType = 1;
            if (c.type == 14 || c.type == 22) refer(c.address, 0, ElementKind::AudioZone, 3);
            if (c.type == 24) {
                ButtonRec& key = inst.Interfaces[40].Buttons[0];
                key.LongKind = ElementKind::SecurityZone;
                // Security zone names are indexed by the number itself, so number 130 goes with
                // entry 130.
                key.LongNumber = 130;
                inst.SecurityZoneNames[130].Name = "Front door";
            }
            PurgeUnusedZones(inst);  // as a loaded file is
            // The purge comes first, then the names are widened. The copy and the bytes are taken
            // after both, so they hold exactly what the editor opens.
            zeb::testing::MakeNamesFullWidth(inst);
            const Installation stored = inst;
            const std::vector<std::uint8_t> before = EncodeInstallationFile(inst);

            auto dlg = Open(s, c.address);
            // Showing a key fills the boxes from its record, and moving on to the next could write
            // them back. Visiting all visible keys gives every one of them the chance to be
            // altered by that.
            for (int k = 0; k < 16; ++k)
                if (dlg->Toets(k)->isVisible()) QTest::mouseClick(dlg->Toets(k), Qt::LeftButton);
            dlg->TxtTouchDefName()->setFocus();
            QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
            QVERIFY2(EditAccepted(), qPrintable(QString::number(c.address)));
            QVERIFY2(EncodeInstallationFile(inst) == before,
                     qPrintable(QStringLiteral("interface %1: %2")
                                   .arg(c.address)
                                   .arg(QString::fromStdString(zeb::testing::InstallationDifference(stored, inst)))));
        }
    }

    // The interfaces built into the unit are rebuilt by every load: interface 0 of models 0 to 3 and the
    // inputs 1 to 5 of QUILLA and 1, 2 and 5 of TERRAX get their name, their type and the button-control and
    // remote-control flags of every key again. The editor shows those and offers the rest: whatever it
    // offers, changed, saved and loaded again, comes back as it was stored. A copy of such an interface at an
    // address of its own is an ordinary interface, whose name and flags are offered and kept.
    void builtInInterfacesOfferWhatALoadKeeps() {
        struct Case {
            int model;
            int address;
            int copyOf;  // -1: the built-in interface itself; else a copy of that built-in interface
        };
        const Case cases[] = {
            {ModelIndex::Magnora, 0, -1}, {ModelIndex::Bravolt, 0, -1}, {ModelIndex::BravoltEducational, 0, -1},
            {ModelIndex::Quilla, 0, -1},  {ModelIndex::Quilla, 1, -1},  {ModelIndex::Quilla, 2, -1},
            {ModelIndex::Quilla, 3, -1},  {ModelIndex::Quilla, 4, -1},  {ModelIndex::Quilla, 5, -1},
            {ModelIndex::Terrax, 1, -1},  {ModelIndex::Terrax, 2, -1},  {ModelIndex::Terrax, 5, -1},
            {ModelIndex::Magnora, 9, 0},  {ModelIndex::Quilla, 9, 1},   {ModelIndex::Terrax, 9, 5},
        };
        for (const Case c : cases) {
            const bool rebuilt = c.copyOf < 0;
            const QString what = QStringLiteral("model %1, address %2").arg(c.model).arg(c.address);
            // The built-in interfaces depend on the model, so each case gets a harness of its own
            // rather than the sample house.
            test::Harness h(c.model);
            ApplyLanguage(TableMode{});
            Installation& inst = *h.Inst;
            // Something for the lists to offer: a local mood for the keys, and a sensor (in use on an
            // analog input) for the sensor zone.
            inst.LocalMoods[0].Name = "Evening";
            InterfaceRec& analog = inst.Interfaces[10];
            analog.Name = "Cellar inputs";
            analog.Type = InterfaceType::AnalogInput;
            InitInterfaceButtons(ListGroup::TouchPanels, analog, analog.Type, true);
            analog.Buttons[0].ShortKind |= ElementKind::Sensor;
            analog.Buttons[0].ShortNumber = 1;
            inst.Sensors[0].Name = "Cellar";
            inst.Sensors[0].Type = SensorType::Humidity;
            if (!rebuilt) {
                inst.Interfaces[static_cast<std::size_t>(c.address)] = inst.Interfaces[static_cast<std::size_t>(c.copyOf)];
                // The copy needs a different name, since the test later tells an edited name from
                // a kept one.
                inst.Interfaces[static_cast<std::size_t>(c.address)].Name = "Second built-in";
            }
            // The installation as a load leaves it (a new installation's built-in modules carry their output
            // range in their names, a loaded one's not).
            const std::vector<std::uint8_t> opened = EncodeInstallationFile(inst);
            // The bytes are loaded back into the same installation, so the harness's context goes
            // on pointing at it.
            QCOMPARE(LoadInstallationBytes(opened, inst, h.App), LoadStatus::Loaded);

            auto dlg = test::OpenTouchDef(h.Ctx, c.address);
            QLineEdit* name = dlg->TxtTouchDefName();
            QVERIFY2(name->isReadOnly() == rebuilt, qPrintable(what));
            name->setFocus();
            name->selectAll();
            // Typing goes through the keyboard on purpose: a read-only box ignores keys, while
            // setText would still change it.
            QTest::keyClicks(name, "Hall remote");
            dlg->Toets(0)->setFocus();
            if (Offered(dlg->CboTempZone())) Choose(*dlg->CboTempZone(), 1);
            if (Offered(dlg->CboAudioZone())) Choose(*dlg->CboAudioZone(), 0);
            if (Offered(dlg->ChkIR())) dlg->ChkIR()->click();
            for (int k = 0; k < 8; ++k) {
                if (dlg->Toets(k)->isHidden()) continue;
                const QString key = what + QStringLiteral(", key %1").arg(k);
                dlg->toets_Click(k);
                // A reference into the working copy, so the checks further down see the effect of
                // the picks made in between.
                const ButtonRec& stored = dlg->WorkInterface().Buttons[static_cast<std::size_t>(k)];
                auto* button = dlg->findChild<QCheckBox*>("ChkFuncBut");
                auto* remote = dlg->findChild<QCheckBox*>("ChkFuncRC");
                auto* invert = dlg->findChild<QCheckBox*>("ChkInvert");
                if (!button->isHidden()) {
                    QVERIFY2(button->isChecked() == ((stored.ShortKind & ButtonControlBit) != 0), qPrintable(key));
                    QVERIFY2(remote->isChecked() == ((stored.ShortKind & RemoteControlBit) != 0), qPrintable(key));
                }
                if (rebuilt) QVERIFY2(!Offered(button) && !Offered(remote), qPrintable(key));
                // What a load does not rebuild stays offered: the key's functions (all but the analog inputs,
                // whose keys are sensors) and the inverted input (shown for the digital inputs).
                const int type = dlg->WorkInterface().Type;
                // Analog inputs are passed over because their keys hold sensors, not free
                // functions.
                if (type != InterfaceType::AnalogInputs1And2) {
                    QVERIFY2(HasTab(*dlg, "9a") && HasTab(*dlg, "2a"), qPrintable(key));
                    for (const char* f : {"CboFunc_0", "CboFuncName_0", "CboFunc_1", "CboFuncName_1"})
                        QVERIFY2(Offered(dlg->findChild<QWidget*>(f)), qPrintable(key + QStringLiteral(": ") + f));
                }
                QVERIFY2(invert->isEnabled(), qPrintable(key));
                // The range test depends on the digital input types being numbered in one run.
                if (type >= InterfaceType::Inputs1To8 && type <= InterfaceType::Inputs25To32)
                    QVERIFY2(Offered(invert), qPrintable(key));
                // Each box still offered is flipped once, so its stored bit differs from before
                // and a load that rebuilt it would be noticed.
                for (QCheckBox* box : {button, remote, invert})
                    if (Offered(box)) box->click();
                if (auto* top = dlg->findChild<QLineEdit*>("TxtFuncEngrTOP"); Offered(top)) top->setText(QStringLiteral("Top %1").arg(k));
                if (auto* remark = dlg->findChild<QPlainTextEdit*>("TxtFuncComment"); Offered(remark))
                    remark->setPlainText(QStringLiteral("Remark %1").arg(k));
                if (auto* kinds = dlg->findChild<QComboBox*>("CboFunc_0"); Offered(kinds) && HasTab(*dlg, "9a")) {
                    Choose(*kinds, ElementKind::LocalMood);
                    auto* list = dlg->findChild<QListWidget*>("CboFuncName_0_List");
                    QVERIFY2(list->count() > 0, qPrintable(key));
                    list->setCurrentRow(0);
                    QVERIFY2((stored.ShortKind & KindBits) == ElementKind::LocalMood, qPrintable(key));
                }
                // Tab 4a holds the sensor of an input key. Choosing a kind of sensor makes the key
                // a sensor key at once, and the name can be typed after that.
                if (auto* sensors = dlg->findChild<QComboBox*>("CboSens"); Offered(sensors) && HasTab(*dlg, "4a")) {
                    Choose(*sensors, SensorType::Humidity);
                    QVERIFY2((stored.ShortKind & KindBits) == ElementKind::Sensor, qPrintable(key));
                    auto* sensorName = dlg->findChild<QLineEdit*>("TxtSensorName");
                    sensorName->setFocus();
                    sensorName->selectAll();
                    QTest::keyClicks(sensorName, QStringLiteral("Input %1").arg(k));
                    // Takes the focus out of the name box, which is when the text boxes of this
                    // editor take over what was typed.
                    dlg->Toets(k)->setFocus();
                }
            }
            if (c.model == ModelIndex::Quilla && c.address == 1) {
                SelectTab(*dlg, "7a");
                test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_builtin_inputs_options"));
            }
            dlg->OkButton()->click();
            QVERIFY2(EditAccepted(), qPrintable(what));
            // Proves that the round trip has something to keep: if no control had been offered,
            // the comparison at the end would pass without meaning anything.
            QVERIFY2(EncodeInstallationFile(inst) != opened, qPrintable(what + ": nothing was offered"));
            const std::string stored = inst.Interfaces[static_cast<std::size_t>(c.address)].Name.TrimmedString();
            // The typed name must be stored for a copy and must not be for a built-in interface;
            // comparing the two conditions covers both.
            QVERIFY2((stored == "Hall remote") == !rebuilt, qPrintable(what + ": " + QString::fromStdString(stored)));

            zeb::testing::ScratchFolder folder("builtInInterfaces");
            h.App.ConfigFileName = folder.Path("house.voz");
            QCOMPARE(SaveInstallationFile(inst, h.App).Status, SaveStatus::Saved);
            // A second harness of the same model loads the file, so nothing can come from memory
            // of the first. The model must match, because it decides which interfaces a load
            // rebuilds.
            test::Harness again(c.model);
            again.App.ConfigFileName = h.App.ConfigFileName;
            QCOMPARE(LoadInstallationFile(*again.Inst, again.App), LoadStatus::Loaded);
            // Had the editor offered something that a load sets again, the stored change would be
            // gone here and the two encodings would differ.
            QVERIFY2(EncodeInstallationFile(*again.Inst) == EncodeInstallationFile(inst),
                     qPrintable(what + ": " + QString::fromStdString(zeb::testing::InstallationDifference(inst, *again.Inst))));
        }
    }

    void theDispatchOpensTheEditorForKind100() {
        Sample s;
        RegisterInterfaceEditor(s.H.Ctx);
        QString opened;
        // Set before the dispatch is called, because that call returns only after the editor has
        // closed. Rejecting leaves the accepted flag false, as checked below.
        test::OnModal([&](QDialog& d) {
            opened = d.objectName();
            d.reject();
        });
        ShowElementEditor(s.Inst(), ElementKind::Interface, 6, EditAction::Edit);
        QCOMPARE(opened, QString("FrmTouchDef"));
        QVERIFY(!EditAccepted());
        // The registration is global and this class has no cleanup slot, so the test removes it
        // itself.
        ClearElementEditors();
    }
};

// Supplies main with an application object; the moc output follows because the Q_OBJECT class is
// defined in this source.
QTEST_MAIN(FrmTouchDefTest)
#include "FrmTouchDefTest.moc"
