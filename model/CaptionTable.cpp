/*
 * Turns a built-in text table into the caption settings of a window. The table is parsed once, at
 * first use through Table(), into windows with entries in table order; a bad line is noted as a
 * fault and reading goes on. Entries keep text numbers, not texts: FormCaptions() picks the
 * entries for a window and kind, and Resolve() and BuildValue() look the texts up at each call, so
 * a change of language needs no new parse. The parsed table is shared by the public functions and
 * stays unchanged afterwards.
 */
#include "model/CaptionTable.h"

#include <cctype>
#include <map>
#include <sstream>

#include "model/NameTables.h"
#include "model/Strings.h"

namespace zeb {

namespace {

// The table, one setting per line:
//   @Window                 starts the list of a window
//   caption = value         the window's title
//   Name = value            a control's caption; Name(i) for index i of a control array
//   Name.tab(i) = value     caption of tab i (from 0)
//   Name.tip(n) = value     tool tip of toolbar button n (from 1); Name.button(n) its caption
//   Name.image(n)           toolbar button n gets image n; Name.imagelist = Control
//   ?k setting              belongs to the variant for kind k; consecutive variant lines form one group
// Values: a number is that string-table text, "n:" adds a colon; Mk is ModelNames k, Kk is KindNames k;
// parts are joined by one blank; a quoted text is appended as it stands.
constexpr const char* table = R"(
@FrmBrindel
MnuFile = 600
MnuFileNew = 601
MnuFileNewNew(0) = 32 M0
MnuFileNewNew(1) = 32 M1
MnuFileNewNew(3) = 32 M3
MnuFileNewNew(4) = 32 M4
MnuFileOpen = 604
MnuFileSave = 605
MnuFileSaveAs = 606
MnuFilePrint = 607
MnuFilePrinterSetup = 608
MnuFileExit = 609
MnuEdit = 610
MnuEditOutput = 60
MnuEditOutputList(0) = 560
MnuEditOutputList(1) = 61
MnuEditOutputList(2) = 62
MnuEditOutputList(3) = 212
MnuEditTouchpanel = 63
MnuEditTouchpanelList(0) = 206
MnuEditTouchpanelList(1) = 64
MnuEditTouchpanelList(2) = 65
MnuEditTouchpanelList(3) = 66
MnuEditFnc = 204
MnuEditRooms = 1069
MnuCommunication = 615
MnuCommunicationTransmit = 616
MnuOptions = 617
MnuOptionsOptions = 618
View = 82
MnuHelp = 619
MnuHelpIndex = 620
MnuHelpAbout = 621
Tlb.tip(2) = 604
Tlb.tip(3) = 605
Tlb.tip(4) = 607
Tlb.tip(6) = 60
Tlb.tip(7) = 63
Tlb.tip(8) = 204
Tlb.tip(9) = 1069
Tlb.tip(11) = 616
Tlb.tip(13) = 618
Tlb.tip(14) = 82
Tlb.imagelist = ImageList1
Tlb.image(1)
Tlb.image(2)
Tlb.image(3)
Tlb.image(4)
Tlb.image(6)
Tlb.image(7)
Tlb.image(8)
Tlb.image(9)
Tlb.image(11)
Tlb.image(13)
Tlb.image(14)

@FrmSelectAct
fraSelectA = 550:
CmdNewSystem(0) = 32 M0
CmdNewSystem(1) = 32 M1
CmdNewSystem(3) = 32 M3
CmdNewSystem(4) = 32 M4
cmdOpenF = 553

@FrmOptions
caption = 500
cmdOk = 37
cmdCancel = 31
TabOption.tab(0) = 1035
TabOption.tab(1) = 14
TabOption.tab(2) = 120
FraUser(1) = 94:
LblName(1) = 16:
LblAddress(1) = 504:
FraUser(2) = 95:
LblName(2) = 16:
LblAddress(2) = 504:
FraSystem = 503:
OptSystem(0) = M0
OptSystem(1) = M1
OptSystem(3) = M3
OptSystem(4) = M4
FraLanguage = 501:
FraSpecial = 518:
LblDelay = 520:
LblLongPress(0) = 944
LblLongPress(1) = 926
FraSocial = 927
LblActieDelay = 928
LblService = 924
FraWorkdays = 524:
ChkWorkday(0) = 525
ChkWorkday(1) = 526
ChkWorkday(2) = 527
ChkWorkday(3) = 528
ChkWorkday(4) = 529
ChkWorkday(5) = 530
ChkWorkday(6) = 531
CmdNewStart = 32
CmdEditStart = 610
CmdNewService = 32
CmdEditService = 610
LblStart = 959
ChkSummerAuto = 981
FraTemp = 511
LblHeat = 96:
LblCool = 97:
LblDeltaWarmCool = 516:
LblFreeze = 517:
FraAnalog = 98
LblAnalog = 99:
FraOther = 208
LblLight = 940:
LblHum = 941:

@FrmName
?15 caption = 1001:
?0 caption = 212
fraName = 16:
cmdOk = 30
cmdCancel = 31

@FrmRoom
?101 caption = 1058
fraName = 16:
cmdOk = 30
cmdCancel = 31
LblAudio = 708:
LblSens = 709:
FraData = 17

@FrmCom
caption = 615
cmdSendOK = 30
cmdSendCancel = 31
lblProgress = 674:
FraCom = 1031:
ChkModem = 974
ChkTimeSet = 1010
FraModem = 975
LblModem = 976
LblInitString = 977
LblTelNr = 1009
ChkCallBack = 978
LblCallBack = 1046
CmdPrgModem = 979
CmdRcv = 980

@FrmList
lblGroup = 3:
cmdListOK = 30
cmdListNew = 32
cmdListEdit = 610
cmdListCopy = 34
cmdListDelete = 36
?1 caption = 1032
?2 caption = 1033
?2 fraListSelect = 1034:
?3 caption = 560 204
?3 fraListSelect = 1021:
?4 caption = 560 1069
?4 fraListSelect = 21:
FraTest = 998
CmdOn = 999
CmdOff = 1000
LblState = 456

@FrmOutput
caption = 780
FraAddress = 706:
fraName = 16
FraTypes = 1036:
FraNameOut = 1037
cmdOk = 30
cmdCancel = 31
TabOut.tab(0) = 14
LblRoom = 1059
LblLoad = 1038
LblOutpName = 16
LblPower = 783:
LblRamp = 784:
LblPulse = 1068

@FrmCond
caption = 13
cmdOk = 30
cmdCancel = 31
LblName = 16
lblGroup = 20
FraSelection = 1021:
fraFormule = 936
cmdAdd = 35
cmdDelete = 36

@FrmDispmsg
caption = 154
cmdOk = 30
cmdCancel = 31
fraName = 205 16:
fraFormule = 17:
LblLine(1) = 801 " 1:"
LblLine(2) = 801 " 2:"
OptAlarm(0) = 802
OptAlarm(1) = 803:
LblBeeps = 83:

@FrmGenMood
cmdOk = 30
cmdCancel = 31
fraFunction = 1020:
LblRoom = 1059
LblLoad = 1038
LblOutpName = 16
caption = 740
fraOutput.tab(0) = 210
fraOutput.tab(1) = 211
fraOutput.tab(2) = 741
chkUncoupled(0) = 401
chkUncoupled(1) = 401
fragroup = 20:
fraName = 1020:
cmdAdd = 35
cmdDelete = 36

@FrmLocMood
cmdOk = 30
cmdCancel = 31
fraFunction = 1032:
fraOutput = 1022:
LblFunction = 20:
cmdAdd = 35
cmdDelete = 36
LblOnNiveau(1) = 455
LblOnNiveau(2) = 456
LblDelay(1) = 457
LblDelay(2) = 458
lblTotalLabel(1) = 452
lblTotalLabel(2) = 453
fraName = 1020:
LblRoom = 1059
LblLoad = 1038
LblOutpName = 16
?8 caption = 450
?8 chkToggle = 454
?9 caption = 459
?9 chkToggle = 460

@FrmOneFunction
cmdOk = 30
cmdCancel = 31
fraName = 1020:
LblRoom = 1059
LblLoad = 1038
LblOutpName = 16
LblFunction = 20:
fraOutput = 1022:
?11 caption = 751
?5 caption = 753
?12 caption = 756
CmdNew = 32
CmdEdit = 610

@FrmTwoFunction
cmdOk = 30
cmdCancel = 31
LblFunction(1) = 20:
LblFunction(2) = 20:
fraFunction = 1020:
CmdNewCond = 32
CmdEditCond = 610
CmdNew(1) = 32
CmdEdit(1) = 610
CmdNew(2) = 32
CmdEdit(2) = 610
LblRoom = 1059
LblLoad = 1038
LblOutpName = 16
?7 caption = 755
?7 fraOutput(1) = 1023:
?7 fraOutput(2) = 1024:
?7 LblCond = 960
?6 caption = 754
?6 fraOutput(1) = 1025:
?6 fraOutput(2) = 1026:
?4 caption = 86
?4 fraOutput(1) = 1027
?4 fraOutput(2) = 1028
?4 LblCond = 89
?3 caption = 90
?3 fraOutput(1) = 1029
?3 fraOutput(2) = 1030
?3 LblCond = 93

@FrmTouchDef
caption = 704
fraTPdata = 705:
LblName = 16:
LblRoom = 1059:
LblAddress = 706:
ChkIR = 707
LblAudiozone = 708:
LblTempZone = 709:
FraTypes = 1016:
LblFunc(0) = 1019:
LblFuncName(0) = 1020:
CmdNewFunction(0) = 32
CmdCopyFunction(0) = 34
CmdEditFunction(0) = 610
LblFunc(1) = 1019:
LblFuncName(1) = 1020:
CmdNewFunction(1) = 32
CmdCopyFunction(1) = 34
CmdEditFunction(1) = 610
LblPreviewType(0) = 922
LblPreviewType(1) = 923
LblButton = 19:
ChkFuncRC = 710
ChkFuncBut = 711
ChkInvert = 931
LblEngraving = 712:
LblFncComment = 713:
LblSensorName = 1017:
LblSensorType = 1018:
LblCompensatie = 714:
LblHeat = 715 210:
LblCool = 716 210:
LblDagT = 717:
LblNachtT = 718:
LblAnalog = 942
LblLightFnc = 205:
LblLightOn(0) = 932:
LblLightOn(1) = 933:
LblAudName = 708:
LblAudVQXSystem = 719:
LblAudVQXZone = 720:
cmdTouchDefOK = 30
cmdTouchDefCancel = 31
LblTelto = 519:
LblSecName = 972:
LblSecNr = 973:

@FrmPrint
caption = 934
FraPrint = 935
cmdCancel = 31
cmdOk = 30
lblOutput = 202:
ChkOut(1) = 60
ChkOut(2) = 1013
ChkOut(3) = 1014
ChkOut(4) = 1015
LblInput = 200:
ChkInt(1) = 63
ChkInt(2) = 705
LblFunction = 204:
ChkFnc(5) = K5
ChkFnc(6) = K6
ChkFnc(7) = K7
ChkFnc(8) = K8
ChkFnc(9) = K9
ChkFnc(10) = K10
ChkFnc(11) = K11
ChkFnc(54) = K54
ChkFnc(60) = K60
ChkFnc(3) = K3
ChkFnc(4) = K4
ChkFnc(15) = K15
ChkOption = 14

@FrmPrinting
caption = 913
LblPrint = 913 " ..."
cmdCancel = 31

@FrmKlokken
mmuFile = 600
mmuFileOpenVOZ = 991
mmuFileNew = 601
mmuFileOpenCLK = 604
mmuFileSave = 605
mmuFileSaveAs = 606
mmuClose = 37
mmuEdit = 610
mmuNieuw(0) = 1003
mmuNieuw(1) = 1005
mmuNieuw(2) = 1006
mmuNieuw(3) = 1007
mmuNieuw(4) = 1004
mmuEditNew = 32
mmuEditProp = 610
mmuDelete = 36
Tlb.button(1) = 32
Tlb.button(2) = 980
Tlb.button(3) = 616
Tlb.button(4) = 604
Tlb.button(5) = 605
Tlb.button(6) = 607
Tlb.button(8) = 983
Tlb.button(9) = 984
Tlb.button(10) = 985
Tlb.button(11) = 986
Tlb.button(12) = 987
CmdAdd = 992 35
CmdDelete = 992 36
CmdEdit = 992 610
CmdTest = 992 998
mmuComGet = 980
mmuComSend = 616
mnuhelp = 619
mnuHelpIndex = 620
mnuHelpAbout = 621

@FrmClkEdit
caption = 982
LblTabel = 1002
LblFnc = 1019:
LblLd = 1020:
LblLvl = 50
LblTijd = 989
LblDate = 990
LblRepeat = 988
CmdOK = 30
CmdCancel = 31
OptTabel(0) = 983
OptTabel(1) = 984
OptTabel(2) = 985
OptTabel(3) = 986
OptTabel(4) = 987

@FrmSelectClkAct
cmdOpenF = 995
CmdLoad(0) = 996
CmdNew(1) = 997
)";

// One piece of a value, kept unresolved until BuildValue() runs. number is a string-table number
// or an index into a name table, depending on kind; fixed is filled for quoted text alone.
struct ValuePart {
    enum Kind { Text, Model, KindName, Fixed } kind;
    int number = 0;
    std::string fixed;
};

// One table line after parsing. A line fills either parts and colon, or literal for an image list,
// or neither for a button image, whose index says it all.
struct Entry {
    std::optional<int> variant;  // kind of the variant this entry belongs to
    std::string control;
    // Stays -1 when the line has no brackets; ParseTarget() and ObjectName() both rely on a
    // negative value meaning that.
    int index = -1;
    CaptionTarget target = CaptionTarget::Caption;
    std::vector<ValuePart> parts;
    bool colon = false;
    std::string literal;  // image-list control name
};

struct Window {
    std::string name;
    std::vector<Entry> entries;
};

// Faults stand beside the windows, so a damaged line costs at most its own setting and the rest of
// the table stays usable.
struct Parsed {
    std::vector<Window> windows;
    std::vector<std::string> faults;
};

// Accepts plain digits without a sign. The limit of six characters keeps the value at 999999 or
// less, so std::stoi cannot overflow or throw here. On failure out is left as it was, which lets
// ParseValue() try one token in several ways.
bool ParseNumber(const std::string& s, int& out) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoi(s);
    return true;
}

// Strips blanks alone, not tabs; a text of nothing but blanks becomes empty, which Parse() then
// skips as an empty line.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Parses "Name", "Name(i)", "Name.kind(i)", "Name.imagelist", "caption".
bool ParseTarget(const std::string& t, Entry& e) {
    // The window title has no control, so e.control stays empty and the name checks below are not
    // reached.
    if (t == "caption") {
        e.target = CaptionTarget::WindowTitle;
        return true;
    }
    std::string name = t;
    std::string member;
    if (const auto dot = t.find('.'); dot != std::string::npos) {
        name = t.substr(0, dot);
        member = t.substr(dot + 1);
    }
    // The brackets belong to the last piece: in "MnuFileNewNew(3)" they follow the name, in
    // "Tlb.tip(2)" the member. Both end up without them, and the number goes to e.index.
    std::string* withIndex = member.empty() ? &name : &member;
    if (const auto open = withIndex->find('('); open != std::string::npos) {
        if (withIndex->back() != ')') return false;
        // For "tip(2)" the bracket opens at 3 and the size is 6, so one character from position 4
        // is read: "2". Empty brackets fail in ParseNumber().
        if (!ParseNumber(withIndex->substr(open + 1, withIndex->size() - open - 2), e.index)) return false;
        withIndex->erase(open);
    }
    if (name.empty()) return false;
    // This also refuses brackets before a dot: in "A(1).tip(2)" the name is still "A(1)" here,
    // because the index was cut from the member alone.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    e.control = name;
    if (member.empty()) e.target = CaptionTarget::Caption;
    else if (member == "tab") e.target = CaptionTarget::TabCaption;
    else if (member == "tip") e.target = CaptionTarget::ButtonToolTip;
    else if (member == "button") e.target = CaptionTarget::ButtonCaption;
    else if (member == "image") e.target = CaptionTarget::ButtonImage;
    else if (member == "imagelist") e.target = CaptionTarget::ImageList;
    else return false;
    // A tab or a toolbar button cannot be named without its number, while for a plain caption the
    // index is optional. Whether the number counts from 0 or 1 is not checked here.
    const bool needsIndex = e.target == CaptionTarget::TabCaption || e.target == CaptionTarget::ButtonToolTip ||
                            e.target == CaptionTarget::ButtonCaption || e.target == CaptionTarget::ButtonImage;
    if (needsIndex && e.index < 0) return false;
    if (e.target == CaptionTarget::ImageList && e.index >= 0) return false;
    return true;
}

// Splits the value into parts at blanks, with quoted text taken whole. "205 16:" gives two text
// parts and sets colon; 801 followed by a quoted " 1:" gives a text part and a fixed part, and the
// quoted colon is mere text. Parts stored before a failure remain in e, so the caller must drop
// the entry when this returns false.
bool ParseValue(const std::string& v, Entry& e) {
    std::size_t i = 0;
    while (i < v.size()) {
        if (v[i] == ' ') {
            ++i;
            continue;
        }
        // Reached when something other than a blank follows the colon: "715 210:" is accepted,
        // "715: 210" is not.
        if (e.colon) return false;  // the colon closes the value
        if (v[i] == '"') {
            const auto close = v.find('"', i + 1);
            if (close == std::string::npos) return false;
            e.parts.push_back({ValuePart::Fixed, 0, v.substr(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        auto end = v.find(' ', i);
        if (end == std::string::npos) end = v.size();
        std::string token = v.substr(i, end - i);
        i = end;
        // A colon standing alone leaves an empty token, which matches none of the forms below and
        // fails the value.
        if (!token.empty() && token.back() == ':') {
            e.colon = true;
            token.pop_back();
        }
        int n = 0;
        if (ParseNumber(token, n)) {
            // A bare number is not checked against the string table. The numbers after M and K are
            // bounded, at most 10 and 254, because BuildValue() indexes the name tables with them
            // without a further test.
            e.parts.push_back({ValuePart::Text, n, {}});
        } else if (token.size() > 1 && token[0] == 'M' && ParseNumber(token.substr(1), n) && n < 11) {
            e.parts.push_back({ValuePart::Model, n, {}});
        } else if (token.size() > 1 && token[0] == 'K' && ParseNumber(token.substr(1), n) && n < 255) {
            e.parts.push_back({ValuePart::KindName, n, {}});
        } else {
            return false;
        }
    }
    // An empty value is a fault, so a setting cannot blank a caption by leaving out its text.
    return !e.parts.empty();
}

// Reads the table line by line, each setting joining the window opened last. Faults that leave an
// entry without a usable target or value skip it; a value given to an image, or a missing
// image-list name, is noted but the entry is kept.
Parsed Parse() {
    Parsed p;
    std::istringstream in(table);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        line = Trim(line);
        if (line.empty()) continue;
        auto fault = [&](const std::string& why) { p.faults.push_back("line " + std::to_string(lineNo) + ": " + why); };
        if (line[0] == '@') {
            p.windows.push_back({line.substr(1), {}});
            continue;
        }
        if (p.windows.empty()) {
            fault("setting outside a window");
            continue;
        }
        Entry e;
        if (line[0] == '?') {
            const auto blank = line.find(' ');
            int k = 0;
            // For "?15 caption = 1001:" the blank is at 3, so the two characters from position 1
            // give 15. What follows the blank is then parsed like a plain setting.
            if (blank == std::string::npos || !ParseNumber(line.substr(1, blank - 1), k)) {
                fault("bad variant");
                continue;
            }
            e.variant = k;
            line = Trim(line.substr(blank));
        }
        const auto eq = line.find('=');
        // Without an equals sign eq is npos and substr() takes the whole line, which is how
        // "Tlb.image(1)" becomes a target.
        const std::string target = Trim(line.substr(0, eq));
        if (!ParseTarget(target, e)) {
            fault("bad target " + target);
            continue;
        }
        if (e.target == CaptionTarget::ButtonImage) {
            if (eq != std::string::npos) fault("an image takes no value");
        } else if (eq == std::string::npos) {
            fault("missing value");
            continue;
        } else if (e.target == CaptionTarget::ImageList) {
            // The name is stored as it stands: it names a control, not a text, so it bypasses
            // ParseValue() and does not change with the language.
            e.literal = Trim(line.substr(eq + 1));
            if (e.literal.empty()) fault("missing image list");
        } else if (!ParseValue(Trim(line.substr(eq + 1)), e)) {
            fault("bad value in " + line);
            continue;
        }
        p.windows.back().entries.push_back(std::move(e));
    }
    return p;
}

// The local static is initialised once, at the first call, and C++ makes that initialisation
// thread-safe. Callers may keep references into it, as it lives until the program ends.
const Parsed& Table() {
    static const Parsed parsed = Parse();
    return parsed;
}

// Joins the parts with the texts valid at this moment. "715 210:" gives text 715, a blank, text
// 210 and a colon.
std::string BuildValue(const Entry& e) {
    std::string out;
    bool first = true;
    for (const ValuePart& part : e.parts) {
        // Quoted text brings its own spacing: 801 with a quoted " 1:" gets one blank, not two.
        // Clearing first makes a numbered part after it start with a blank.
        if (part.kind == ValuePart::Fixed) {
            out += part.fixed;
            first = false;
            continue;
        }
        if (!first) out += ' ';
        first = false;
        switch (part.kind) {
            case ValuePart::Text: out += GetText(part.number); break;
            case ValuePart::Model: out += ModelNames[part.number]; break;
            case ValuePart::KindName: out += KindNames[part.number]; break;
            case ValuePart::Fixed: break;
        }
    }
    if (e.colon) out += ':';
    return out;
}

// Makes the setting handed to the caller. Text stays empty for a button image, where Index is both
// the button and its image.
CaptionSetting Resolve(const Entry& e) {
    CaptionSetting s;
    s.Control = e.control;
    s.Index = e.index;
    s.Target = e.target;
    if (e.target == CaptionTarget::ImageList) s.Text = e.literal;
    else if (e.target != CaptionTarget::ButtonImage) s.Text = BuildValue(e);
    return s;
}

}  // namespace

// Only members of a control array carry their index in the name: "MnuFileNewNew(3)" gives
// "MnuFileNewNew_3". For "Tlb.tip(2)" the object is the toolbar itself, so the result is "Tlb" and
// the caller uses Index to find the button.
std::string CaptionSetting::ObjectName() const {
    if (Index < 0 || Target != CaptionTarget::Caption) return Control;
    return Control + "_" + std::to_string(Index);
}

std::vector<std::string> CaptionTableFaults() { return Table().faults; }

bool HasCaptionTable(std::string_view windowName) {
    for (const Window& w : Table().windows)
        if (w.name == windowName) return true;
    return false;
}

std::vector<std::string> CaptionWindowNames() {
    std::vector<std::string> names;
    for (const Window& w : Table().windows) names.push_back(w.name);
    return names;
}

// Walks the window's entries in order, passing plain ones through and treating each unbroken run
// of variant lines as one group. The order of the result is the table's order, with variants
// standing where their group stood.
std::vector<CaptionSetting> FormCaptions(std::string_view windowName, std::optional<int> kind) {
    std::vector<CaptionSetting> out;
    for (const Window& w : Table().windows) {
        if (w.name != windowName) continue;
        const auto& entries = w.entries;
        // No step in the loop head: a plain entry advances i by one, a group moves it to the first
        // entry behind the group.
        for (std::size_t i = 0; i < entries.size();) {
            if (!entries[i].variant) {
                out.push_back(Resolve(entries[i]));
                ++i;
                continue;
            }
            // A group of variants: the first variant whose number equals kind is applied.
            std::size_t end = i;
            while (end < entries.size() && entries[end].variant) ++end;
            // Becomes kind if some line of the group carries that number, and stays empty
            // otherwise; the test of kind comes before it is dereferenced. An empty choice drops
            // the group but not the plain entries around it.
            std::optional<int> chosen;
            for (std::size_t j = i; j < end && kind && !chosen; ++j)
                if (*entries[j].variant == *kind) chosen = *kind;
            // All lines of the chosen number apply, not just the first. In FrmList kind 2 sets
            // both caption and fraListSelect, kind 1 the caption alone.
            if (chosen)
                for (std::size_t j = i; j < end; ++j)
                    if (*entries[j].variant == *chosen) out.push_back(Resolve(entries[j]));
            i = end;
        }
        // The first window of that name settles it; a second block under the same name would have
        // no effect.
        break;
    }
    return out;
}

}  // namespace zeb
