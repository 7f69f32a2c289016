// The printed report composed on the recording canvas: section order, headers and page counter, page
// breaks, entry layouts and formats, cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/ValueKinds.h"
#include "printing/RecordingCanvas.h"
#include "printing/Report.h"
#include "tests/support/ConfigFixtures.h"
#include "texts/FieldText.h"

namespace zeb {
namespace {

using testing::MakeEmptyInstallation;
using testing::MakeRichInstallation;

// Gives each test a fresh installation and a source that points at it. A test changes inst, calls
// Run with section keys and a recording canvas, then reads the canvas's pages as lists of placed
// items. Coordinates start at -15 both ways, and text on a page of height h must end at -15 + h -
// 5.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyLanguage(TableMode{});
        // The separator outlives a test: the output rows test leaves it at a comma. Setting it
        // here keeps values such as "127.5 s" on the options sheet the same whatever test ran
        // before.
        SetDecimalSeparator(".");
        inst = MakeEmptyInstallation(0);
        // Points at the member, so what a test writes into inst after SetUp, even a whole new
        // installation assigned to it, is what the run prints.
        source.Inst = &inst;
        source.FileName = "/home/installer/house.voz";
        source.DateText = "Thursday, 17 December 2026";
    }

    // Turns the section keys into tick marks by their index, so the order of the list has no
    // effect on the run. The index is used unchecked: a key has to be one that ReportSectionIndex
    // knows. Without a cancel argument the run gets an empty function.
    ReportOutcome Run(std::initializer_list<const char*> sections, RecordingCanvas& canvas,
                      std::function<bool()> cancel = {}) {
        ReportSelection ticked{};
        for (const char* s : sections) ticked[static_cast<std::size_t>(ReportSectionIndex(s))] = true;
        return RunReport(canvas, source, ticked, cancel);
    }

    Installation inst;
    ReportSource source;
};

// Gives the first text item equal to text, or null. The pointer leads into page, so the canvas
// holding that page has to outlive it.
const ReportItem* Find(const ReportPage& page, const std::string& text) {
    for (const ReportItem& i : page)
        if (i.What == ReportItem::Kind::Text && i.Text == text) return &i;
    return nullptr;
}

// As Find, for texts whose tail varies, such as "Pg. 3". rfind with position 0 tests the start of
// the string only.
const ReportItem* FindPrefix(const ReportPage& page, const std::string& prefix) {
    for (const ReportItem& i : page)
        if (i.What == ReportItem::Kind::Text && i.Text.rfind(prefix, 0) == 0) return &i;
    return nullptr;
}

// The page's title: the 16 pt text inside the box.
std::string Title(const ReportPage& page) {
    for (const ReportItem& i : page)
        if (i.What == ReportItem::Kind::Text && i.Font.Size == 16) return i.Text;
    return {};
}

// The texts below the header (the column headings excluded), top to bottom.
std::vector<const ReportItem*> Body(const ReportPage& page) {
    // Lies above everything a page holds, so on a page without a rectangle each text that is not
    // underlined would count as body. With several rectangles the last one drawn sets the limit.
    double top = -1000;
    for (const ReportItem& i : page)
        if (i.What == ReportItem::Kind::Rectangle) top = i.Y + i.H;
    std::vector<const ReportItem*> out;
    // Items stay in the order they were drawn; nothing sorts them by Y. The tests index into this
    // list, so a changed drawing order shows up as a wrong text at an index.
    for (const ReportItem& i : page)
        if (i.What == ReportItem::Kind::Text && i.Y > top && !i.Font.Underline) out.push_back(&i);
    return out;
}

void Name(NameText& t, const char* s) { t = s; }

TEST_F(ReportTest, SectionsComeInTheirOrderEachOnNewPagesWithHeaderAndPageCounter) {
    Name(inst.Modules[5].Name, "Relays hall");
    inst.Modules[5].Type = ModuleType::RelayA;
    inst.Modules[5].Base = 0;
    Name(inst.NotConnected[3].Name, "Spare");
    Name(inst.Interfaces[6].Name, "Hall panel");
    inst.Interfaces[6].Type = InterfaceType::Panel8;
    Name(inst.Flags[0].Name, "Night");
    Name(inst.Conditions[1].Name, "Dark");
    RecordingCanvas canvas;
    // Ticked in a scrambled order: the run prints them in its own.
    ASSERT_EQ(Run({"options", "flags", "conditions", "timed", "interfacelist", "notconnected", "relays", "modules"},
                  canvas),
              ReportOutcome::Printed);
    ASSERT_TRUE(canvas.Ended());
    const auto& pages = canvas.Pages();
    std::vector<std::string> titles;
    for (const auto& p : pages) titles.push_back(Title(p));
    // Eight titles for eight ticked boxes: equality also proves that no section ran on to a second
    // page, so the fixed page indexes used further down (0 modules, 3 interfaces, 4 timed
    // functions) hold.
    EXPECT_EQ(titles, (std::vector<std::string>{"Relay modules & Dimmer modules", "Relays", "Not connected",
                                                "Touch panels, Inputs & Others", "Timed function", "Condition",
                                                "Flags", "Option"}));
    for (std::size_t n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE(n);
        const ReportPage& p = pages[n];
        const ReportItem* maker = Find(p, "MORVANIX domotic systems");
        ASSERT_NE(maker, nullptr);
        EXPECT_DOUBLE_EQ(maker->Y, -12);
        EXPECT_TRUE(maker->Font.Bold && maker->Font.Underline);
        // The counter runs on across sections: the fourth page is "Pg. 4" although it is the first
        // of its own section.
        EXPECT_NE(Find(p, "Pg. " + std::to_string(n + 1)), nullptr);
        EXPECT_NE(Find(p, "Filename: /home/installer/house.voz"), nullptr);
        EXPECT_NE(Find(p, "System: MAGNORA"), nullptr);
        EXPECT_NE(Find(p, "Date: Thursday, 17 December 2026"), nullptr);
        // "Pg. n" and the date end at the right limit (200 - 20 = 180).
        const ReportItem* pg = FindPrefix(p, "Pg. ");
        // Right alignment is tested as start plus width: a longer page number moves X to the left
        // and leaves the sum at 180.
        EXPECT_NEAR(pg->X + pg->W, 180, 1e-9);
    }
    // A ticked kind without elements still prints its header page; a module line's number.
    EXPECT_TRUE(Body(pages[4]).empty());
    // The lists print the table index itself: module slot 5 is "O05" and interface slot 6 is
    // "I06". Relay and dimmer outputs are counted from 1 instead.
    EXPECT_NE(Find(pages[0], "O05"), nullptr);
    EXPECT_NE(Find(pages[3], "I06"), nullptr);
}

// A run without sections still finishes normally: the document is ended without a single page, and
// the outcome is neither cancelled nor failed.
TEST_F(ReportTest, NoTickedBoxGivesAnEmptyDocument) {
    RecordingCanvas canvas;
    EXPECT_EQ(Run({}, canvas), ReportOutcome::Printed);
    EXPECT_TRUE(canvas.Ended());
    EXPECT_TRUE(canvas.Pages().empty());
}

TEST_F(ReportTest, CancelBetweenEntriesOrSectionsLeavesNoOutput) {
    for (int i = 0; i < 30; ++i) Name(inst.Flags[static_cast<std::size_t>(i)].Name, "Flag");
    // Each count picks the question that is answered with yes: 0 the one before the flags section,
    // 1 the one before the first flag, 5 the one before the fifth and 30 the one before the
    // thirtieth.
    for (int after : {0, 1, 5, 29, 30}) {
        SCOPED_TRACE(after);
        RecordingCanvas canvas;
        int asked = 0;
        // Asked once before each section, once before each entry and once at the end.
        const auto outcome = Run({"flags", "options"}, canvas, [&] { return ++asked > after; });
        EXPECT_EQ(outcome, ReportOutcome::Cancelled);
        EXPECT_TRUE(canvas.Killed());
        EXPECT_FALSE(canvas.Ended());
        // With a count of 30, twenty-nine flags were drawn before the run stopped, so an empty
        // page list shows that composed pages are dropped too.
        EXPECT_TRUE(canvas.Pages().empty());
    }
}

TEST_F(ReportTest, FirstEntryAfterAHeaderNeverBreaksAndLaterEntriesThatDoNotFitDo) {
    for (int i = 0; i < 3; ++i) {
        ConditionRec& c = inst.Conditions[static_cast<std::size_t>(i)];
        Name(c.Name, "Cond");
        for (int j = 0; j < 5; ++j) {
            c.TermKind[static_cast<std::size_t>(j)] = ElementKind::Flag;
            c.TermOperator[static_cast<std::size_t>(j)] = 0x13;
        }
    }
    // The terms leave their element number as the empty installation has it; the expected "Night"
    // shows that it leads to flag 0.
    Name(inst.Flags[0].Name, "Night");
    // Just room for the header and the first entry's title on a page.
    RecordingCanvas probe;
    ASSERT_EQ(Run({"conditions"}, probe), ReportOutcome::Printed);
    const ReportItem* title = Body(probe.Pages()[0]).at(0);
    // Text may go down to -15 + height - 5, which here is the title's bottom + 2 (22 - 20). The
    // terms below the title cannot fit, yet breaking before a first entry would not help, as a
    // fresh page offers no more room.
    RecordingCanvas canvas(200, title->Y + title->H + 20 + 2);
    ASSERT_EQ(Run({"conditions"}, canvas), ReportOutcome::Printed);
    const auto& pages = canvas.Pages();
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& p : pages) {
        EXPECT_EQ(Title(p), "Condition");
        // One whole entry per page: its title, then terms and logic lines.
        const auto body = Body(p);
        // One title, five terms of three texts (name, operator, value) and four logic lines
        // between them make 20. Indexes 1 to 3 are therefore the first term and 4 is the first
        // "AND".
        ASSERT_EQ(body.size(), 1u + 5 * 3 + 4);
        EXPECT_EQ(body[0]->Text.substr(0, 3), title->Text.substr(0, 3));
        EXPECT_EQ(body[1]->Text, "Night");
        EXPECT_EQ(body[2]->Text, " >= ");
        EXPECT_EQ(body[4]->Text, "AND");
        EXPECT_DOUBLE_EQ(body[4]->X, 20);
    }
}

TEST_F(ReportTest, NoTextOfAFullInstallationRunsPastTheBottomLimit) {
    inst = MakeRichInstallation(0);
    // Long general moods too: every relay and dimmer coupled.
    for (auto& m : inst.GeneralMoods) {
        m.RelayState.fill(255);
        m.DimmerState.fill(128);
    }
    RecordingCanvas canvas(200, 200);
    ReportSelection all{};
    all.fill(true);
    ASSERT_EQ(RunReport(canvas, source, all), ReportOutcome::Printed);
    const double bottom = -15 + 200 - 5;
    std::size_t texts = 0;
    for (const auto& p : canvas.Pages())
        for (const ReportItem& i : p) {
            if (i.What != ReportItem::Kind::Text) continue;
            ++texts;
            ASSERT_LE(i.Y + i.H, bottom + 1e-9) << i.Text;
            ASSERT_GE(i.X, -15) << i.Text;
        }
    // Guards against a hollow pass: the limits are checked inside the loop, so a run that printed
    // little or nothing would meet them without proving anything.
    EXPECT_GT(canvas.Pages().size(), 50u);
    EXPECT_GT(texts, 5000u);
}

TEST_F(ReportTest, GeneralMoodContinuesWithTheHeaderAndItsHeadingRepeated) {
    GeneralMoodRec& m = inst.GeneralMoods[4];
    Name(m.Name, "Leaving");
    m.RelayState.fill(3);
    m.DimmerState.fill(3);
    // Relays 1 to 60 print an "On" line each; index 0, left at 3, prints none, and the total of 61
    // depends on that. At a height of 150 text ends at 130, so the lines spill over to further
    // pages.
    for (int r = 1; r <= 60; ++r) m.RelayState[static_cast<std::size_t>(r)] = 255;
    m.Extras[0] = {ElementKind::Flag, 0, 255};
    RecordingCanvas canvas(200, 150);
    ASSERT_EQ(Run({"generalmoods"}, canvas), ReportOutcome::Printed);
    const auto& pages = canvas.Pages();
    ASSERT_GE(pages.size(), 2u);
    std::size_t relayLines = 0;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Title(pages[n]), "General mood");
        const auto body = Body(pages[n]);
        ASSERT_GE(body.size(), 2u);
        // The heading: number at x 0 and name at x 10, 12 pt on the first page, 11 pt on the others.
        EXPECT_EQ(body[0]->Text, " 04");
        EXPECT_EQ(body[1]->Text, "Leaving");
        EXPECT_DOUBLE_EQ(body[1]->X, 10);
        EXPECT_EQ(body[1]->Font.Size, n == 0 ? 12 : 11);
        // Counts by the state column, 8 pt at x 15. The sum runs over all pages, so a relay lost
        // or printed twice at a break changes the total.
        for (const ReportItem* i : body)
            if (i->Font.Size == 8 && i->X == 15 && i->Text == "On") ++relayLines;
    }
    EXPECT_EQ(relayLines, 61u);  // 60 relays and the extra function
    EXPECT_NE(Find(pages.back(), "Extra functions"), nullptr);
}

TEST_F(ReportTest, ModuleListBreaksAtTheBottomAndRepeatsItsHeadings) {
    // Twelve modules with a gap: slots 2 to 4 stay as the empty installation has them and must not
    // appear among the numbers. A height of 90 puts the bottom limit at 70, which forces a break.
    for (int i : {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        Name(inst.Modules[static_cast<std::size_t>(i)].Name, "Module");
        inst.Modules[static_cast<std::size_t>(i)].Type = ModuleType::RelayA;
    }
    RecordingCanvas canvas(200, 90);
    ASSERT_EQ(Run({"modules"}, canvas), ReportOutcome::Printed);
    const auto& pages = canvas.Pages();
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::string> numbers;
    for (const auto& p : pages) {
        EXPECT_EQ(Title(p), "Relay modules & Dimmer modules");
        const ReportItem* no = Find(p, "No.");
        ASSERT_NE(no, nullptr);
        EXPECT_TRUE(no->Font.Underline);
        EXPECT_DOUBLE_EQ(Find(p, "Name")->X, 21);
        for (const ReportItem* i : Body(p)) {
            // The number column stands at x 0, so this collects one text per module line over all
            // pages. Comparing the whole list then finds a module lost, doubled or moved at a
            // break.
            if (i->X == 0) numbers.push_back(i->Text);
            EXPECT_LE(i->Y + i->H, -15 + 90 - 5 + 1e-9);
        }
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"O00", "O01", "O05", "O06", "O07", "O08", "O09", "O10", "O11",
                                                 "O12", "O13", "O14"}));
}

TEST_F(ReportTest, OutputRowsPlaceNumberNameRampPowerAndType) {
    inst.Modules[2].Name = NameText("Dimmers");
    inst.Modules[2].Type = ModuleType::Dimmer8;
    inst.Modules[2].Base = 0;
    // Outputs are numbered from 1 on top of their module's Base: 0 + slot 4 + 1 prints as " 05".
    OutputRec& o = inst.Modules[2].Outputs[4];
    o.Name = NameText("Lounge");
    // Held in half seconds: 3 prints as "1.5 s", or "1,5 s" in the round with the comma.
    o.Time = 3;
    o.Power = 150;
    o.Icon = DeviceType::Light;
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        SetDecimalSeparator(separator);
        RecordingCanvas canvas;
        ASSERT_EQ(Run({"dimmers"}, canvas), ReportOutcome::Printed);
        const auto body = Body(canvas.Pages()[0]);
        ASSERT_EQ(body.size(), 5u);
        EXPECT_EQ(body[0]->Text, " 05");
        EXPECT_DOUBLE_EQ(body[0]->X, 0);
        EXPECT_EQ(body[1]->Text, "Lounge");
        EXPECT_DOUBLE_EQ(body[1]->X, 10);
        EXPECT_EQ(body[2]->Text, std::string("1") + separator + "5 s");
        // Ramp, power and type are right-aligned and end at 135, 157 and 180. Their X changes with
        // the width of the text, so only the right edge can be compared with a fixed number.
        EXPECT_NEAR(body[2]->X + body[2]->W, 180 - 45, 1e-9);
        EXPECT_EQ(body[3]->Text, "150 VA");
        EXPECT_NEAR(body[3]->X + body[3]->W, 180 - 23, 1e-9);
        EXPECT_EQ(body[4]->Text, "Light");
        EXPECT_NEAR(body[4]->X + body[4]->W, 180, 1e-9);
        for (const ReportItem* i : body) EXPECT_EQ(i->Font.Size, 12);
        // Column headings of the dimmer pages.
        EXPECT_DOUBLE_EQ(Find(canvas.Pages()[0], "Rampspeed")->X, 119);
    }
}

TEST_F(ReportTest, EntryLayoutsOfTheFunctionKinds) {
    Name(inst.Messages[1].Name, "Doorbell");
    inst.Messages[1].Interface = 5;
    // A field of 16 characters, printed with its padding: "Front door" has 10, so six spaces
    // follow it in the expected text.
    inst.Messages[1].Line1 = Text<16>("Front door");
    inst.Messages[1].Beeps = 3;
    // Interface is left unset here, and the entry is expected to print as an alarm on all LCD
    // interfaces instead of a message on one.
    Name(inst.Messages[2].Name, "Burglary");
    Name(inst.Fans[0].Name, "Bathroom fan");
    inst.Fans[0].Mode = 7;  // a mode the editor never stores
    Name(inst.ProcessFunctions[0].Name, "Watch");
    inst.ProcessFunctions[0].Effect = 9;
    Name(inst.TimedLocalMoods[0].Name, "Wake up");
    // Element kind, element number, state and seconds: 255 prints as "On" and 300 as "300 Sec".
    // Steps 0 to 2 stay empty and take no line, so these texts follow directly after the title and
    // a blank text.
    inst.TimedLocalMoods[0].Steps[3] = {ElementKind::Flag, 0, 255, 300};
    Name(inst.Flags[0].Name, "Night");
    RecordingCanvas canvas;
    ASSERT_EQ(Run({"fans", "timedlocalmoods", "messages", "processes"}, canvas), ReportOutcome::Printed);
    // Reads the canvas when it is called, so it is of use only after the run. The pages are 0
    // fans, 1 timed local moods, 2 messages and 3 process functions.
    const auto lines = [&](std::size_t page) {
        std::vector<std::string> out;
        for (const ReportItem* i : Body(canvas.Pages()[page])) out.push_back(i->Text);
        return out;
    };
    const auto& pages = canvas.Pages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(lines(0)[3], "Setting: ");
    EXPECT_EQ(lines(1)[1], "       ");
    EXPECT_EQ(lines(1)[2], "On");
    EXPECT_DOUBLE_EQ(Body(pages[1])[2]->X, 15);
    EXPECT_EQ(lines(1)[3], "300 Sec");
    EXPECT_DOUBLE_EQ(Body(pages[1])[3]->X, 25);
    EXPECT_DOUBLE_EQ(Body(pages[1])[4]->X, 35);
    const auto message = lines(2);
    EXPECT_EQ(message[1], "Message on interface 5");
    EXPECT_EQ(message[2], "Line 1: Front door      ");
    EXPECT_EQ(message[4], "Number of beeps: 3");
    // Indexes 0 to 4 are the first message (title, interface, two lines, beeps), so 5 is the title
    // of the second and 6 its first detail.
    EXPECT_EQ(message[6], "Alarm (on all LCD interfaces)");
    EXPECT_EQ(lines(3)[1], "Effect after activation: ON if TRUE & OFF if FALSE (all edges)");
    for (const ReportItem* i : Body(pages[2]))
        EXPECT_EQ(i->Font.Size, i->X == 0 ? 12 : 9) << i->Text;
}

// A motor driven by a motor-interface output (direction relay 255) prints that output, as the tree and the
// contents text show it; only a relay-driven motor prints its direction and power relays.
TEST_F(ReportTest, MotorEntriesNameTheOutputsThatDriveTheMotor) {
    inst.Rooms[1].Name = "Living";
    inst.Rooms[2].Name = "Garage";
    ModuleRec& relays = inst.Modules[3];
    Name(relays.Name, "Relays");
    relays.Type = ModuleType::RelayA;
    relays.Base = 0;
    // Relay 1 and motor output 1 both exist, since each kind of output is counted for itself.
    // Looking up motor output 1 among the relays would print "Kitchen", which the expected lines
    // do not contain.
    Name(relays.Outputs[0].Name, "Kitchen");
    Name(relays.Outputs[2].Name, "Garage up/down");
    relays.Outputs[2].Room = 2;
    Name(relays.Outputs[3].Name, "Garage power");
    relays.Outputs[3].Room = 2;
    ModuleRec& motors = inst.Modules[4];
    Name(motors.Name, "Motors");
    motors.Type = ModuleType::MotorInterface;
    motors.Base = 0;
    Name(motors.Outputs[0].Name, "Living shutter");
    motors.Outputs[0].Room = 1;
    motors.Outputs[0].Icon = DeviceType::Motor;
    Name(inst.Motors[0].Name, "Living shutter");
    inst.Motors[0].DirectionRelay = 255;
    // Counted among the motor-interface outputs because the direction relay is 255: 1 is slot 0 of
    // the module with Base 0.
    inst.Motors[0].PowerOutput = 1;
    inst.Motors[0].RunTime = 60;
    Name(inst.Motors[1].Name, "Garage door");
    // Relay numbers start at 1, so 3 and 4 are slots 2 and 3 of the relay module, "Garage up/down"
    // and "Garage power".
    inst.Motors[1].DirectionRelay = 3;
    inst.Motors[1].PowerOutput = 4;
    inst.Motors[1].RunTime = 25;
    RecordingCanvas canvas;
    ASSERT_EQ(Run({"motors"}, canvas), ReportOutcome::Printed);
    ASSERT_EQ(canvas.Pages().size(), 1u);
    std::vector<std::string> lines;
    for (const ReportItem* i : Body(canvas.Pages()[0])) lines.push_back(i->Text);
    // Room and type in a motor's title match those of the output that drives it, as the motor
    // records above set neither. The garage relays have no Icon set and print "Not visible".
    // Motors count from 0 but outputs from 1, and the run time closes the last line of an entry.
    const std::vector<std::string> expected = {
        "MTR  00 Living - Motor - Living shutter",
        "Motor: MOT  01 Living - Motor - Living shutter 60 Sec",
        "MTR  01 Garage - Not visible - Garage door",
        "Direction: REL  03 Garage - Not visible - Garage up/down",
        "Power: REL  04 Garage - Not visible - Garage power 25 Sec",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ReportTest, ZoneNumbersAndTypesOutsideTheirTablesPrintNoUnrelatedText) {
    Name(inst.Interfaces[3].Name, "Odd");
    inst.Interfaces[3].Type = InterfaceType::Panel4;
    inst.Interfaces[3].AudioZoneIr = 0xFF;  // zone 127 and infrared
    inst.Interfaces[3].SensorZone = 200;
    Name(inst.Interfaces[4].Name, "Kitchen");
    inst.Interfaces[4].Type = InterfaceType::Panel4;
    // The lowest bit is infrared and the bits above it are the zone: 7 gives zone 3, 0xFF gives
    // 127. Zones count from 1, so zone 3 is AudioZones[2].
    inst.Interfaces[4].AudioZoneIr = 7;  // infrared and zone 3
    Name(inst.AudioZones[2].Name, "Kitchen audio");
    inst.SystemSettings.HeatingType = 4;
    inst.SystemSettings.CoolingType = 2;
    RecordingCanvas canvas;
    ASSERT_EQ(Run({"interfacelist", "options"}, canvas), ReportOutcome::Printed);
    const auto& list = canvas.Pages()[0];
    // The items of the line that holds a text, left to right.
    const auto line = [&](const std::string& text) {
        std::vector<const ReportItem*> out;
        const ReportItem* anchor = FindPrefix(list, text);
        if (!anchor) return out;
        for (const ReportItem* i : Body(list))
            if (i->Y == anchor->Y) out.push_back(i);
        return out;
    };
    const auto odd = line(" Odd");
    ASSERT_EQ(odd.size(), 5u);
    EXPECT_EQ(odd[0]->Text, "I03");
    // Index 3 is the audio zone column at x 120 and index 4 the sensor zone column at x 150. Zone
    // numbers 127 and 200 both print as "None".
    EXPECT_EQ(odd[3]->Text, "None");
    EXPECT_DOUBLE_EQ(odd[3]->X, 120);
    EXPECT_EQ(odd[4]->Text, "None");
    EXPECT_DOUBLE_EQ(odd[4]->X, 150);
    const auto kitchen = line(" Kitchen");
    ASSERT_EQ(kitchen.size(), 5u);
    EXPECT_EQ(RTrim(kitchen[3]->Text), "Kitchen audio");
    const auto& options = canvas.Pages()[1];
    const ReportItem* heating = Find(options, "Type of heating system: ");
    ASSERT_NE(heating, nullptr);
    // The value follows on the same line and is empty.
    const auto items = Body(options);
    const auto it = std::find(items.begin(), items.end(), heating);
    ASSERT_NE(it + 1, items.end());
    // An empty value leaves no text item behind, so the item after the label has to lie on another
    // line. The check before this one makes sure there is such an item.
    EXPECT_NE((*(it + 1))->Y, heating->Y);
}

TEST_F(ReportTest, OptionsSheetValues) {
    SystemSettingsRec& s = inst.SystemSettings;
    // Six characters are copied, without the array's closing zero. The blanks around the code are
    // dropped in print, which leaves 'AB'.
    const char id[] = "  AB  ";
    for (int i = 0; i < 6; ++i) s.IdCodeChars[static_cast<std::size_t>(i)] = static_cast<Byte>(id[i]);
    // The sheet converts stored units: 10 prints as 20 mSec here, and below LongPress 255 prints
    // as 127.5 s, HeatCoolDelta 4 as 2.0, AnalogDelta 3 as 1.5 and FrostTemperature 90 as 5.0
    // degrees.
    s.RelayDelay = 10;
    // Starts at Monday. A day holding 1 is printed; Friday holds 2 and is left out just like the
    // days holding 0.
    s.Workdays = {1, 1, 0, 1, 2, 0, 1};
    s.LongPress = 255;
    s.HeatCoolDelta = 4;
    s.FrostTemperature = 90;
    s.AnalogDelta = 3;
    s.HeatingType = 1;
    s.CoolingType = 1;
    RecordingCanvas canvas;
    ASSERT_EQ(Run({"options"}, canvas), ReportOutcome::Printed);
    std::vector<std::string> lines;
    std::string line;
    double y = -1000;
    // Joins texts that share a Y, so a label and its value compare as one string. The start value
    // -1000 keeps the first item from storing an empty line, and the last line has no follower to
    // close it, hence the push after the loop.
    for (const ReportItem* i : Body(canvas.Pages()[0])) {
        if (i->Y != y && y != -1000) {
            lines.push_back(line);
            line.clear();
        }
        y = i->Y;
        line += i->Text;
    }
    lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Specials:", "ID code: 'AB'", "Relays delay: 20 mSec", "Workdays:", "Monday", "Tuesday",
                         "Thursday", "Sunday", "Inputs", "Direct inputs: LONG press : 127.5 s", "Service Options",
                         "Automatic start function: None", "No-Action Control ON/OFF: None",
                         "No-Action timer: 10u 00m", "Sensor", "Type of heating system: Floor heating",
                         "Type of cooling system (air conditioning): Unknown", "Delta Heat/Cool: 2.0 \u00B0C",
                         "Frost protection temp.: 5.0 \u00B0C", "Delta-T \u00B0C/10 Volt: 1.5 \u00B0C",
                         "Hysteresis light sensor: 5", "Hysteresis humidity sensor: 5"}));
}

}  // namespace
}  // namespace zeb
