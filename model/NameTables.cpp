/*
 * Fills the program-wide name tables, which are read by numeric code. Constant lists pair a code
 * with a text id or a fixed abbreviation, and ApplyLanguage runs them through small template
 * helpers that write each text into the slot its code indexes. Id-based texts are fetched through
 * GetText during that call, so after a language change the tables keep the earlier strings until
 * ApplyLanguage runs again. Before the first call every slot is an empty string.
 */
#include "model/NameTables.h"

#include "model/Strings.h"

namespace zeb {

std::array<std::string, 255> KindNames;
std::array<std::string, 255> KindAbbrev;
std::array<std::string, 255> TypeNames;
std::array<std::string, 255> TypeAbbrev;
std::array<std::string, 255> GroupNames;
std::array<std::string, 7> ClockRegimeNames;
std::array<std::string, 11> SensorTypeNames;
std::array<std::string, 11> ModelNames;
std::array<std::string, 3> ServiceNames;
std::array<std::string, 255> DeviceTypeNames;
std::array<std::string, 11> RepeatUnitNames;

namespace {

// The code is used directly as an array index with no range check, so it must stay below the size
// of the table it is meant for.
struct Named {
    int code;
    int textId;
};

struct Abbrev {
    int code;
    const char* text;
};

// KindNames: element kind code -> text id.
constexpr Named kindNames[] = {
    {0, 100},   {1, 101},   {2, 102},   {3, 75},    {4, 76},    {5, 105},   {6, 106},   {7, 107},
    {8, 108},   {9, 109},   {10, 110},  {11, 111},  {12, 112},  {14, 114},  {15, 77},   {16, 167},
    {18, 169},  {19, 170},  {20, 120},  {21, 121},  {22, 122},  {23, 123},  {24, 124},  {25, 125},
    {26, 126},  {28, 78},   {30, 130},  {31, 131},  {32, 132},  {33, 133},  {34, 134},  {35, 176},
    {36, 136},  {37, 137},  {38, 138},  {39, 139},  {40, 140},  {41, 141},  {42, 142},  {43, 177},
    {44, 144},  {45, 171},  {46, 172},  {47, 173},  {48, 174},  {49, 175},  {51, 151},  {52, 152},
    {53, 153},  {54, 154},  {55, 1012}, {60, 160},  {61, 971},  {65, 165},  {66, 166},  {67, 14},
    {101, 1059}, {102, 1038}, {103, 1067},
};

// Every text is three characters, which is why "RM " and "LD " carry a trailing blank. Codes 28
// and 67 are in kindNames but not here, so their KindAbbrev slots stay empty.
constexpr Abbrev kindAbbrev[] = {
    {0, "NO"},    {1, "REL"},   {2, "DIM"},   {3, "PRS"},   {4, "IFE"},   {5, "TMD"},   {6, "MTR"},
    {7, "FAN"},   {8, "LMD"},   {9, "TLM"},   {10, "GMD"},  {11, "TRA"},  {12, "MOD"},  {14, "REG"},
    {15, "FLG"},  {16, "DUD"},  {18, "DUP"},  {19, "DDO"},  {20, "SEN"},  {21, "TMP"},  {22, "TMP"},
    {23, "TMP"},  {24, "TMP"},  {25, "TMP"},  {26, "TMP"},  {30, "LCD"},  {31, "AZN"},  {32, "AUD"},
    {33, "AUD"},  {34, "AUD"},  {35, "AUD"},  {36, "AUD"},  {37, "AUD"},  {38, "AUD"},  {39, "AUD"},
    {40, "AUD"},  {41, "AUD"},  {42, "AUD"},  {43, "AUD"},  {44, "AUD"},  {45, "AUD"},  {46, "AUD"},
    {47, "AUD"},  {48, "AUD"},  {49, "AUD"},  {51, "BZR"},  {52, "KEY"},  {53, "SER"},  {54, "MSG"},
    {55, "U/D"},  {60, "CON"},  {61, "SEC"},  {65, "TMP"},  {66, "AUD"},  {101, "RM "}, {102, "LD "},
    {103, "MOT"},
};

// TypeNames: interface or module type code -> text id.
constexpr Named typeNames[] = {
    {1, 251},   {2, 252},   {4, 254},   {5, 255},   {6, 256},   {8, 258},   {9, 259},   {10, 260},
    {11, 261},  {12, 262},  {13, 263},  {14, 264},  {15, 265},  {16, 266},  {17, 267},  {18, 268},
    {19, 269},  {20, 270},  {21, 271},  {22, 272},  {23, 273},  {24, 274},  {25, 275},  {26, 276},
    {27, 277},  {28, 278},  {29, 279},  {101, 67},  {102, 68},  {103, 69},  {111, 70},  {112, 71},
    {113, 72},  {114, 945}, {131, 74},  {140, 84},  {151, 73},  {201, 1065},
};

// Covers exactly the codes of typeNames; a type added to one list needs an entry in the other to
// have both a name and an abbreviation.
constexpr Abbrev typeAbbrev[] = {
    {1, "REM"},   {2, "KP2"},   {4, "KP4"},   {5, "LCD"},   {6, "ITA"},   {8, "KP8"},   {9, "DIG"},
    {10, "DIG"},  {11, "ANA"},  {12, "ANA"},  {13, "TEL"},  {14, "VQ9"},  {15, "RC5"},  {16, "INT"},
    {17, "SIN"},  {18, "SIN"},  {19, "SIN"},  {20, "SIN"},  {21, "SIN"},  {22, "BEO"},  {23, "B&O"},
    {24, "GAL"},  {25, "CHR"},  {26, "VFD"},  {27, "BOS"},  {28, "BOS"},  {29, "PLX"},  {101, "SOU"},
    {102, "SOU"}, {103, "SOU"}, {111, "RNO"}, {112, "RCO"}, {113, "SSR"}, {114, "SSD"}, {131, "DIM"},
    {140, "VLK"}, {151, "ROB"}, {201, "MOB"},
};

// Codes 1 and 21 deliberately read the same text id, so both groups show the same name.
constexpr Named groupNames[] = {
    {1, 206}, {2, 61}, {3, 62}, {4, 1066}, {21, 206}, {22, 64}, {23, 65}, {24, 66},
};

// Both array sizes are deduced, so a list can grow without a count to update. Slots whose code is
// not listed are left untouched.
template <std::size_t N, std::size_t M>
void Fill(std::array<std::string, N>& table, const Named (&entries)[M]) {
    for (const Named& e : entries) table[e.code] = GetText(e.textId);
}

// Chosen over the other Fill by the element type of the list; these texts are copied as they stand
// and do not depend on the language.
template <std::size_t N, std::size_t M>
void Fill(std::array<std::string, N>& table, const Abbrev (&entries)[M]) {
    for (const Abbrev& e : entries) table[e.code] = e.text;
}

// Relies on consecutive text ids: slot i gets firstTextId + i. With 281 and 6, ids 281 to 286 land
// in slots 0 to 5. The count must not exceed the table size, as nothing checks it.
template <std::size_t N>
void FillRun(std::array<std::string, N>& table, int firstTextId, int count) {
    for (int i = 0; i < count; ++i) table[i] = GetText(firstTextId + i);
}

// Left-aligned in a slot of exactly RepeatUnitNameLength characters (a character being one Unicode
// character of the UTF-8 text), padded with blanks, cut at the slot length.
std::string FixedSlot(const std::string& text) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < RepeatUnitNameLength;) {
        std::size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 sequence tells its length, so a multi-byte character is copied
        // whole and counts as one towards the slot.
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        // append stops at the end of the text, so a sequence cut short there copies only the bytes
        // that exist.
        out.append(text, i, len);
        i += len;
        ++chars;
    }
    // The loop stops at RepeatUnitNameLength, so the subtraction cannot wrap. A text of 12
    // characters gets 38 blanks.
    out.append(RepeatUnitNameLength - chars, ' ');
    return out;
}

}  // namespace

void ApplyLanguage(TableMode) {
    for (int m = 0; m < ModelIndex::Count; ++m) ModelNames[m] = FixedModelNames[m];
    FillRun(ClockRegimeNames, 281, 6);
    Fill(TypeNames, typeNames);
    Fill(KindNames, kindNames);
    FillRun(SensorTypeNames, 311, 6);
    Fill(TypeAbbrev, typeAbbrev);
    Fill(KindAbbrev, kindAbbrev);
    Fill(GroupNames, groupNames);
    FillRun(ServiceNames, 917, 2);
    FillRun(DeviceTypeNames, 785, 7);
    // The text for device type 7 lies outside the run 785 to 791 that fills slots 0 to 6, so it is
    // fetched on its own.
    DeviceTypeNames[7] = GetText(1070);
    // Only slots 0 to 7 are padded to the fixed width; slots 8 to 10 stay empty strings.
    for (int k = 0; k < 8; ++k) RepeatUnitNames[k] = FixedSlot(GetText(1047 + k));
}

}  // namespace zeb
