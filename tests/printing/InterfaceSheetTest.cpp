// The interface sheets composed on the recording canvas: the type families (keys, headings, zone items,
// engraving labels, the lines below the remarks), the data block, remarks, flag and sensor lines, and
// sheets that continue on a further page.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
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

constexpr double PictureW = 60, PictureH = 80;  // every picture of these tests
// The picture is centred in an area 85 mm square that starts 19 mm down the page: Xp = (85 - 60) /
// 2 = 12.5 and Yp = 2.5 + 19 = 21.5.
constexpr double Xp = (85 - PictureW) / 2, Yp = (85 - PictureH) / 2 + 19;

// SetUp runs before each test and resets the language and the decimal separator, which live
// outside the fixture, then builds a blank installation. A test fills interfaces with Make,
// composes the sheets with Print and searches the recorded items.
class InterfaceSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyLanguage(TableMode{});
        SetDecimalSeparator(".");
        inst = testing::MakeEmptyInstallation(0);
        for (auto& i : inst.Interfaces) i = InterfaceRec{};  // no built-in interfaces
        source.Inst = &inst;
        source.FileName = "house.voz";
        source.DateText = "today";
        source.PanelPictureSize = [](int type) -> std::optional<PictureSize> {
            if (type == 3) return std::nullopt;
            return PictureSize{PictureW, PictureH};
        };
    }

    // An interface of a type with engravings "T<k>"/"B<k>" on every key.
    InterfaceRec& Make(int slot, int type, const char* name = "Panel") {
        // The result refers to the record inside inst, so what a test sets on it afterwards is
        // printed too. The slot counts from 0, and an interface needs a name to get a sheet.
        InterfaceRec& r = inst.Interfaces[static_cast<std::size_t>(slot)];
        r.Name = NameText(name);
        r.Type = static_cast<Byte>(type);
        for (int k = 0; k < 8; ++k) {
            r.Buttons[static_cast<std::size_t>(k)].EngravingTop = Text<7>("T" + std::to_string(k));
            r.Buttons[static_cast<std::size_t>(k)].EngravingBottom = Text<7>("B" + std::to_string(k));
        }
        return r;
    }

    const std::vector<ReportPage>& Print(RecordingCanvas& canvas) {
        ReportSelection ticked{};
        // Only the interfaces section is ticked, so the pages a test counts are interface sheets
        // and nothing else. The returned pages belong to the canvas, which must outlive them.
        ticked[static_cast<std::size_t>(ReportSectionIndex("interfaces"))] = true;
        EXPECT_EQ(RunReport(canvas, source, ticked), ReportOutcome::Printed);
        return canvas.Pages();
    }

    Installation inst;
    ReportSource source;
};

std::vector<const ReportItem*> Where(const ReportPage& page, const std::function<bool(const ReportItem&)>& pred) {
    // The pointers lead into the page and keep its recording order, so tests can take entry k as
    // key k; they are valid only as long as the canvas.
    std::vector<const ReportItem*> out;
    for (const ReportItem& i : page)
        if (pred(i)) out.push_back(&i);
    return out;
}

// Key headings are told apart by their font, size 10 and underlined; another item printed in that
// font would be counted as a key.
std::vector<const ReportItem*> Headings(const ReportPage& page) {
    return Where(page, [](const ReportItem& i) {
        return i.What == ReportItem::Kind::Text && i.Font.Size == 10 && i.Font.Underline;
    });
}

const ReportItem* Find(const ReportPage& page, const std::string& text) {
    // The whole text must match, padding included. Names in the data block are filled up to 50
    // characters, so searching for "Hall" finds the title and not the stored name. Null means the
    // text was not printed.
    for (const ReportItem& i : page)
        if (i.What == ReportItem::Kind::Text && i.Text == text) return &i;
    return nullptr;
}

// The texts printed on the line of an item, left to right, joined.
std::string LineOf(const ReportPage& page, const ReportItem* anchor) {
    std::string s;
    // Y is compared exactly, and the pieces are joined in recording order without a gap, which is
    // why an expected line can read "Heat: NoneCool: None".
    for (const ReportItem& i : page)
        if (i.What == ReportItem::Kind::Text && i.Y == anchor->Y && i.X >= anchor->X) s += i.Text;
    return s;
}

TEST_F(InterfaceSheetTest, TypeFamilies) {
    // What a group of types has in common on its sheet: keys is the number of headings, zoneItems
    // covers the audio and the sensor zone together, and labelSize is the font size of the
    // engravings drawn on the picture.
    struct Family {
        std::vector<int> types;
        int keys;
        bool zoneItems;
        int labelSize;  // 0: no labels on the picture
        const char* lines;  // "function", "sensor", "none"
    };
    const std::vector<Family> families = {
        {{2, 4, 8}, 8, true, 5, "function"},
        {{9, 10}, 8, true, 8, "function"},
        {{11}, 8, false, 0, "sensor"},
        {{12}, 4, false, 0, "sensor"},
        {{21}, 2, false, 0, "sensor"},
        {{17, 18, 19, 20}, 8, false, 0, "function"},
        {{14}, 6, true, 0, "none"},
        {{15}, 1, true, 0, "none"},
        {{22, 24, 27}, 8, true, 0, "none"},
        {{29}, 1, true, 0, "function"},
        {{1, 5, 6, 13, 16, 23, 25, 26, 28}, 8, true, 0, "function"},
    };
    inst.Sensors[0].Name = NameText("Hall sensor");
    inst.Sensors[0].Type = SensorType::Humidity;
    for (const Family& f : families)
        for (int type : f.types) {
            SCOPED_TRACE(type);
            // Make overwrites only the name, type and engravings, so the slots are emptied to keep
            // the former type's settings out of this sheet.
            for (auto& i : inst.Interfaces) i = InterfaceRec{};
            InterfaceRec& r = Make(0, type);
            // An analogue input prints its sensor line only for a sensor that exists. Sensor
            // numbers count from 1, so this is inst.Sensors[0].
            for (auto& b : r.Buttons) b.ShortNumber = 1;  // sensor 1 on the analogue inputs
            RecordingCanvas canvas;
            const auto& pages = Print(canvas);
            ASSERT_EQ(pages.size(), 1u);
            const ReportPage& p = pages[0];

            const auto headings = Headings(p);
            ASSERT_EQ(static_cast<int>(headings.size()), f.keys);
            for (int k = 0; k < f.keys; ++k) {
                const ReportItem* h = headings[static_cast<std::size_t>(k)];
                EXPECT_DOUBLE_EQ(h->X, 0);
                EXPECT_DOUBLE_EQ(h->Y, 105 + 19 * k);
                std::string expected;
                // From here to the end of the loop body headings means this map and hides the list
                // of printed headings, so h has to be taken first. The number beside each text is
                // that of the first input: type 20 starts at 25, so its last key, k = 7, reads 32.
                const std::map<int, std::pair<const char*, int>> headings = {
                    {11, {"Analog input number ", 1}},  {12, {"Analog input number ", 1}},
                    {21, {"Analog input number ", 1}},  {9, {"Digital input number ", 1}},
                    {10, {"Digital input number ", 1}}, {17, {"Digital input number ", 1}},
                    {18, {"Digital input number ", 9}}, {19, {"Digital input number ", 17}},
                    {20, {"Digital input number ", 25}}};
                const auto it = headings.find(type);
                expected = it == headings.end() ? "Button number " + std::to_string(k + 1)
                                                : it->second.first + std::to_string(k + it->second.second);
                EXPECT_EQ(h->Text, expected);
            }

            EXPECT_EQ(Find(p, "Audio zone: ") != nullptr, f.zoneItems);
            EXPECT_EQ(Find(p, "Sensor zone: ") != nullptr, f.zoneItems);

            const auto labels = Where(p, [](const ReportItem& i) {
                return i.What == ReportItem::Kind::Text && i.Font.Name == "Courier";
            });
            // Eight keys with a top and a bottom engraving make 16 labels. Courier marks them,
            // since the engravings are printed a second time beside the keys in another font.
            EXPECT_EQ(labels.size(), f.labelSize ? 16u : 0u);
            for (const ReportItem* l : labels) EXPECT_EQ(l->Font.Size, f.labelSize);

            const auto shorts = Where(p, [](const ReportItem& i) { return i.Text == "Short: "; });
            const auto sensors = Where(p, [](const ReportItem& i) { return i.Text == "Sensor: "; });
            const std::string lines = f.lines;
            EXPECT_EQ(static_cast<int>(shorts.size()), lines == "function" ? f.keys : 0);
            EXPECT_EQ(static_cast<int>(sensors.size()), lines == "sensor" ? f.keys : 0);
            for (const ReportItem* s : shorts) EXPECT_DOUBLE_EQ(s->X, 10);

            const auto pictures = Where(p, [](const ReportItem& i) { return i.What == ReportItem::Kind::Picture; });
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(pictures[0]->Picture, type);
            EXPECT_DOUBLE_EQ(pictures[0]->X, Xp);
            EXPECT_DOUBLE_EQ(pictures[0]->Y, Yp);
        }
}

TEST_F(InterfaceSheetTest, EngravingLabelsOnThePicture) {
    // Offsets from the picture's corner for the type with a key grid: three columns and three
    // rows, the last row without its middle key. Key 5 lies at 12.5 + 29 = 41.5 across and 21.5 +
    // 41 = 62.5 down.
    const double gridX[8] = {10, 19.5, 29, 10, 19.5, 29, 10, 29};
    const double gridY[8] = {29, 29, 29, 41, 41, 41, 53, 53};
    for (int type : {2, 9}) {
        SCOPED_TRACE(type);
        for (auto& i : inst.Interfaces) i = InterfaceRec{};
        Make(0, type);
        inst.Interfaces[0].Buttons[5].EngravingTop.Clear();  // a blank engraving draws nothing
        RecordingCanvas canvas;
        const ReportPage& p = Print(canvas)[0];
        for (int k = 0; k < 8; ++k) {
            const double x = type == 2 ? Xp + gridX[k] : Xp + 15;
            // Type 9 has a single column with keys 6.375 apart: key 7 lies 22 + 44.625 = 66.625
            // below the picture's top.
            const double y = type == 2 ? Yp + gridY[k] : Yp + 22 + 6.375 * k;
            const auto top = Where(p, [&](const ReportItem& i) {
                return i.Font.Name == "Courier" && RTrim(i.Text) == "T" + std::to_string(k);
            });
            const auto bottom = Where(p, [&](const ReportItem& i) {
                return i.Font.Name == "Courier" && RTrim(i.Text) == "B" + std::to_string(k);
            });
            ASSERT_EQ(bottom.size(), 1u);
            EXPECT_DOUBLE_EQ(bottom[0]->X, x);
            // The bottom label hangs one text height below the top one's place, and stays there
            // when the top engraving is blank, as for key 5.
            EXPECT_DOUBLE_EQ(bottom[0]->Y, y + bottom[0]->H);
            if (k == 5) {
                EXPECT_TRUE(top.empty());
                continue;
            }
            ASSERT_EQ(top.size(), 1u);
            EXPECT_DOUBLE_EQ(top[0]->X, x);
            EXPECT_DOUBLE_EQ(top[0]->Y, y);
        }
    }
}

TEST_F(InterfaceSheetTest, DataBlockZonesAndTitle) {
    InterfaceRec& r = Make(12, 8, "   Kitchen panel");
    // The lowest bit enables infrared and the zone number sits above it: 1 is infrared with no
    // zone, while 2 * 3 is zone 3 without infrared, whose name stands in AudioZones[2].
    r.AudioZoneIr = 1;  // infrared, no audio zone
    r.SensorZone = 0;
    InterfaceRec& s = Make(40, 8, "Hall");  // beyond the model's interfaces: printed all the same
    s.AudioZoneIr = 2 * 3;
    s.SensorZone = 99;  // no such sensor
    inst.AudioZones[2].Name = NameText("Living audio");
    RecordingCanvas canvas;
    const auto& pages = Print(canvas);
    ASSERT_EQ(pages.size(), 2u);
    const ReportPage& p = pages[0];
    // Title trimmed, the name after its label as stored.
    EXPECT_NE(Find(p, "Kitchen panel"), nullptr);
    const ReportItem* name = Find(p, "   Kitchen panel" + std::string(34, ' '));
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->X, 95);
    const ReportItem* label = Find(p, "Name:");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->X, 90);
    EXPECT_TRUE(label->Font.Underline);
    EXPECT_NEAR(name->Y, label->Y + label->H + 1, 1e-9);
    EXPECT_NE(Find(p, "12"), nullptr);
    const ReportItem* ir = Find(p, "Main IR Enable");
    ASSERT_NE(ir, nullptr);
    EXPECT_TRUE(ir->Font.Underline);
    // The audio and the sensor zone both show None. The test on X counts the data block's column
    // only, since keys without a function print None as well.
    EXPECT_EQ(Where(p, [](const ReportItem& i) { return i.Text == "None" && i.X == 95; }).size(), 2u);

    const ReportPage& q = pages[1];
    EXPECT_NE(Find(q, "Hall"), nullptr);
    EXPECT_NE(Find(q, "40"), nullptr);
    EXPECT_EQ(Find(q, "Main IR Enable"), nullptr);
    EXPECT_NE(Find(q, "Living audio" + std::string(38, ' ')), nullptr);
    EXPECT_EQ(Where(q, [](const ReportItem& i) { return i.Text == "None" && i.X == 95; }).size(), 1u);
}

TEST_F(InterfaceSheetTest, NoNamedInterfaceNoSheet) {
    RecordingCanvas canvas;
    // Print also expects the outcome Printed, so a selection that yields no sheet is not an error.
    EXPECT_TRUE(Print(canvas).empty());
}

TEST_F(InterfaceSheetTest, RemarksSplitAtTheFirstLineBreakWithoutLosingACharacter) {
    InterfaceRec& r = Make(0, 8);
    r.Buttons[0].Comment = NameText("first\r\nsecond");
    r.Buttons[1].Comment = NameText("alone\rbreak");
    r.Buttons[2].Comment = NameText("one line");
    r.Buttons[3].Comment = NameText("a\r\nb\r\nc");
    RecordingCanvas canvas;
    const ReportPage& p = Print(canvas)[0];
    // Collects the remark lines in the band of key k, which is 19 mm high: key 1 covers Y from 124
    // up to 143. Remarks are the italic text, and RTrim removes the padding.
    const auto italic = [&](int k) {
        std::vector<std::string> out;
        for (const ReportItem* i : Where(p, [&](const ReportItem& i) {
                 return i.Font.Italic && i.Y >= 105 + 19 * k && i.Y < 105 + 19 * (k + 1);
             }))
            out.push_back(RTrim(i->Text));
        return out;
    };
    // CR LF counts as one break, and a lone CR splits too. After the first break nothing is split
    // again: the second CR LF of key 3 becomes two spaces, one for each character.
    EXPECT_EQ(italic(0), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(italic(1), (std::vector<std::string>{"alone", "break"}));
    EXPECT_EQ(italic(2), (std::vector<std::string>{"one line"}));
    EXPECT_EQ(italic(3), (std::vector<std::string>{"a", "b  c"}));
    // The remarks start on the top engraving's line, 20 mm right of the engravings, on whole millimetres.
    for (int k = 0; k < 3; ++k) {
        const auto tops = Where(p, [&](const ReportItem& i) {
            return i.Font.Bold && i.Text == "T" + std::to_string(k) + "     ";
        });
        ASSERT_EQ(tops.size(), 1u);
        const ReportItem* top = tops[0];
        EXPECT_EQ(top->X, std::round(top->X));
        EXPECT_DOUBLE_EQ(top->Y, 105 + 19 * k + 0.5);
        const auto remark = Where(p, [&](const ReportItem& i) {
            // Whole millimetres, a half to the even neighbour: 105.5 gives 106, 124.5 gives 124.
            return i.Font.Italic && i.Y == std::nearbyint(top->Y) && std::abs(i.Y - top->Y) <= 0.5;
        });
        ASSERT_EQ(remark.size(), 1u);
        EXPECT_DOUBLE_EQ(remark[0]->X, top->X + 20);
    }
}

TEST_F(InterfaceSheetTest, FunctionAndFlagLines) {
    InterfaceRec& r = Make(0, 4);
    // The option bits share the kind fields with the function: button and remote control are set
    // in ShortKind, input inverted in LongKind, so key 1 uses both fields.
    r.Buttons[0].LongKind = InputInvertedBit;
    r.Buttons[1].ShortKind = ButtonControlBit | RemoteControlBit;
    r.Buttons[1].LongKind = InputInvertedBit;
    // An option bit added to a real function must not hide it: key 2 shows both the option and the
    // name of Flags[0], which its default number selects.
    r.Buttons[2].ShortKind = RemoteControlBit | ElementKind::Flag;
    inst.Flags[0].Name = NameText("Night");
    RecordingCanvas canvas;
    const ReportPage& p = Print(canvas)[0];
    const auto flagLine = [&](int k) {
        std::string s;
        for (const ReportItem* i : Where(p, [&](const ReportItem& i) {
                 return i.Font.Size == 7 && i.Y >= 105 + 19 * k && i.Y < 105 + 19 * (k + 1);
             }))
            s += i->Text;
        return s;
    };
    // The line starts with two spaces, keeps the order button, remote, inverted, and is still
    // printed as two spaces when no option is set.
    EXPECT_EQ(flagLine(0), "  Input Inverted");
    EXPECT_EQ(flagLine(1), "  Enable Button Control, Enable Remote Control, Input Inverted");
    EXPECT_EQ(flagLine(2), "  Enable Remote Control");
    EXPECT_EQ(flagLine(3), "  ");
    // A key without functions shows "None" after both labels; a function its full text.
    const auto shorts = Where(p, [](const ReportItem& i) { return i.Text == "Short: "; });
    ASSERT_EQ(shorts.size(), 8u);
    EXPECT_EQ(LineOf(p, shorts[0]), "Short: None");
    EXPECT_NE(LineOf(p, shorts[2]).find("Night"), std::string::npos);
    const auto longs = Where(p, [](const ReportItem& i) { return i.Text == "Long: "; });
    EXPECT_EQ(LineOf(p, longs[0]), "Long: None");
}

TEST_F(InterfaceSheetTest, SensorLines) {
    InterfaceRec& r = Make(0, 11);
    const auto sensor = [&](int n, const char* name, int type, int heat, int cool) {
        SensorRec& s = inst.Sensors[static_cast<std::size_t>(n - 1)];
        s.Name = NameText(name);
        s.Type = static_cast<Byte>(type);
        s.HeatOutput = static_cast<Byte>(heat);
        s.CoolOutput = static_cast<Byte>(cool);
        s.DayValue = 122;    // 21.0 degrees
        s.NightValue = 114;  // 17.0 degrees
    };
    // The three cases differ in length: a temperature sensor without outputs gives two lines, a
    // humidity sensor one, and a temperature sensor with an output a third line with the day and
    // night temperatures.
    sensor(1, "Living", SensorType::Temperature, 0, 0);
    sensor(2, "Bath", SensorType::Humidity, 0, 0);
    sensor(3, "Office", SensorType::Temperature, 0, 4);
    r.Buttons[0].ShortNumber = 1;
    r.Buttons[1].ShortNumber = 2;
    r.Buttons[2].ShortNumber = 3;
    r.Buttons[3].ShortNumber = 0;
    r.Buttons[4].ShortNumber = 40;  // no such sensor
    RecordingCanvas canvas;
    const ReportPage& p = Print(canvas)[0];
    const auto lines = [&](int k) {
        // A line is found by its first piece, plain size 9 text at X = 10 inside the key's band,
        // and LineOf adds the rest.
        std::vector<std::string> out;
        for (const ReportItem* i : Where(p, [&](const ReportItem& i) {
                 return i.Font.Size == 9 && !i.Font.Bold && !i.Font.Italic && i.X == 10 && i.Y >= 105 + 19 * k &&
                        i.Y < 105 + 19 * (k + 1);
             }))
            out.push_back(RTrim(LineOf(p, i)));
        return out;
    };
    EXPECT_EQ(lines(0), (std::vector<std::string>{"Sensor: Temperture sens.Name: Living", "Heat: NoneCool: None"}));
    EXPECT_EQ(lines(1), (std::vector<std::string>{"Sensor: Humitity sens.Name: Bath"}));
    ASSERT_EQ(lines(2).size(), 3u);
    EXPECT_EQ(lines(2)[2], "Day Temperature: 21.0 \u00B0CNight Temperature: 17.0 \u00B0C");
    EXPECT_TRUE(lines(3).empty());
    EXPECT_TRUE(lines(4).empty());
    EXPECT_DOUBLE_EQ(Find(p, "Name: ")->X, 60);
    EXPECT_DOUBLE_EQ(Find(p, "Cool: ")->X, 110);
}

TEST_F(InterfaceSheetTest, ASheetThatDoesNotFitContinuesOnANewPageWithItsHeader) {
    Make(0, 8, "Tall");
    Make(1, 12, "Short");
    RecordingCanvas canvas(200, 200);  // bottom limit at 180 - 15 = 165: bands 4 to 7 do not fit
    const auto& pages = Print(canvas);
    ASSERT_EQ(pages.size(), 3u);
    const double bottom = -15 + 200 - 5;
    std::vector<int> keysPerPage;
    for (const auto& p : pages) {
        keysPerPage.push_back(static_cast<int>(Headings(p).size()));
        for (const ReportItem& i : p)
            if (i.What == ReportItem::Kind::Text) {
                EXPECT_LE(i.Y + i.H, bottom + 1e-9) << i.Text;
            }
    }
    EXPECT_EQ(Find(pages[1], "Tall")->Font.Size, 16);
    // The bands that fit stay on the first page at their places, the others follow on the second.
    ASSERT_GT(keysPerPage[0], 0);
    ASSERT_LT(keysPerPage[0], 8);
    EXPECT_EQ(keysPerPage[0] + keysPerPage[1], 8);
    EXPECT_EQ(keysPerPage[2], 4);
    // On the second page the bands keep their 19 mm spacing and the numbering runs on, but the
    // first one starts higher than 105, its place on a first page.
    const auto h = Headings(pages[1]);
    for (std::size_t k = 1; k < h.size(); ++k) EXPECT_DOUBLE_EQ(h[k]->Y - h[k - 1]->Y, 19);
    EXPECT_EQ(h[0]->Text, "Button number " + std::to_string(keysPerPage[0] + 1));
    EXPECT_LT(h[0]->Y, 105);
    // Without the page break the next band would have reached below the bottom limit.
    EXPECT_GT(105 + 19 * keysPerPage[0] + 19, bottom);
}

}  // namespace
}  // namespace zeb
