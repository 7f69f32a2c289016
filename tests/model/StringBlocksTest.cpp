// The seven translated blocks of the string table, read from the source tree and held against the
// English block: same ids, same caption structure, names and units untouched, texts that fit their
// code page and the fields they are stored in, and GetText handing out exactly these texts.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/CodePage.h"
#include "model/Prompter.h"
#include "model/Strings.h"

using namespace zeb;

namespace {

struct Language {
    const char* file;
    int offset;
    CodePage page;
};

const Language kTranslations[] = {
    {"he.txt", 5000, CodePage::Windows1255},  {"nl.txt", 10000, CodePage::Windows1252},
    {"fr.txt", 20000, CodePage::Windows1252}, {"de.txt", 30000, CodePage::Windows1252},
    {"es.txt", 40000, CodePage::Windows1252}, {"it.txt", 50000, CodePage::Windows1252},
    {"pt.txt", 60000, CodePage::Windows1252},
};

using Block = std::map<int, std::string>;

std::filesystem::path StringsFolder() {
    // ZEB_TEST_DATA is <source tree>/tests/data (which need not exist itself).
    const char* data = std::getenv("ZEB_TEST_DATA");
    auto testData = std::filesystem::path(data ? data : "tests/data").lexically_normal();
    if (!testData.has_filename()) testData = testData.parent_path();
    return testData.parent_path().parent_path() / "resources" / "strings";
}

// Reads a block file: `<id><TAB><text>` lines with the escapes \n \r \t \\ \s; blank and # lines skipped.
// Anything malformed is reported as a test failure naming file and line.
Block ReadBlock(const std::string& file) {
    Block block;
    const auto path = StringsFolder() / file;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path << " cannot be read";
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        const auto where = file + ":" + std::to_string(lineNo);
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 ||
            line.substr(0, tab).find_first_not_of("0123456789") != std::string::npos) {
            ADD_FAILURE() << where << ": not <id><TAB><text>";
            continue;
        }
        std::string text;
        for (std::size_t i = tab + 1; i < line.size(); ++i) {
            if (line[i] == '\t' || line[i] == '\r') ADD_FAILURE() << where << ": raw control character";
            if (line[i] != '\\') {
                text += line[i];
                continue;
            }
            const char e = i + 1 < line.size() ? line[++i] : '\0';
            switch (e) {
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 's': text += ' '; break;
                case '\\': text += '\\'; break;
                default: ADD_FAILURE() << where << ": unknown escape";
            }
        }
        if (line.back() == ' ' || (tab + 1 < line.size() && line[tab + 1] == ' '))
            ADD_FAILURE() << where << ": a blank at the edge must be written \\s";
        const int id = std::stoi(line.substr(0, tab));
        if (!block.emplace(id, text).second) ADD_FAILURE() << where << ": id " << id << " twice";
    }
    return block;
}

const Block& English() {
    static const Block block = ReadBlock("en.txt");
    return block;
}

const Block& Translation(const Language& language) {
    static std::map<std::string, Block> blocks;
    auto it = blocks.find(language.file);
    if (it == blocks.end()) it = blocks.emplace(language.file, ReadBlock(language.file)).first;
    return it->second;
}

// Access-key markers: single ampersands (the key) and doubled ones (a shown ampersand).
struct Ampersands {
    int single = 0;
    int doubled = 0;
};

Ampersands CountAmpersands(const std::string& s) {
    Ampersands a;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') continue;
        if (i + 1 < s.size() && s[i + 1] == '&') {
            ++a.doubled;
            ++i;
        } else {
            ++a.single;
        }
    }
    return a;
}

int Count(const std::string& s, char c) {
    int n = 0;
    for (char x : s) n += x == c;
    return n;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Characters, not bytes: the fields of the installation hold one byte per character.
std::size_t CharacterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string AsciiLower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool HasHebrewLetter(const std::string& s) {
    // U+05D0..U+05EA encode as D7 90..D7 AA.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xD7 && static_cast<unsigned char>(s[i + 1]) >= 0x90 &&
            static_cast<unsigned char>(s[i + 1]) <= 0xAA)
            return true;
    return false;
}

class StringBlocksTest : public ::testing::Test {
protected:
    void TearDown() override { SetLanguageOffset(0); }
};

}  // namespace

TEST_F(StringBlocksTest, EveryBlockHasExactlyTheEnglishIds) {
    const Block& en = English();
    ASSERT_EQ(en.size(), 459u);
    for (const auto& language : kTranslations) {
        const Block& block = Translation(language);
        std::vector<int> missing, extra;
        for (const auto& [id, text] : en)
            if (!block.count(id)) missing.push_back(id);
        for (const auto& [id, text] : block)
            if (!en.count(id)) extra.push_back(id);
        EXPECT_TRUE(missing.empty()) << language.file << " lacks " << missing.size() << " ids, first "
                                     << (missing.empty() ? 0 : missing.front());
        EXPECT_TRUE(extra.empty()) << language.file << " has " << extra.size() << " ids English lacks, first "
                                   << (extra.empty() ? 0 : extra.front());
        for (const auto& [id, text] : block) EXPECT_FALSE(text.empty()) << language.file << " " << id;
    }
}

TEST_F(StringBlocksTest, CaptionStructureFollowsEnglish) {
    for (const auto& language : kTranslations) {
        for (const auto& [id, t] : Translation(language)) {
            const auto it = English().find(id);
            if (it == English().end()) continue;
            const std::string& e = it->second;
            const auto where = std::string(language.file) + " " + std::to_string(id) + " \"" + t + "\"";
            EXPECT_EQ(CountAmpersands(t).single, CountAmpersands(e).single) << where;
            EXPECT_EQ(CountAmpersands(t).doubled, CountAmpersands(e).doubled) << where;
            EXPECT_EQ(Count(t, '\n'), Count(e, '\n')) << where;
            EXPECT_EQ(Count(t, '\r'), Count(e, '\r')) << where;
            EXPECT_EQ(EndsWith(t, " "), EndsWith(e, " ")) << where << ": trailing blank";
            EXPECT_EQ(t.front() == ' ', e.front() == ' ') << where << ": leading blank";
            // Captions get a colon appended by the program; a text that brings its own keeps it, and
            // menu items that open a dialog keep their dots.
            EXPECT_EQ(EndsWith(t, ":"), EndsWith(e, ":")) << where << ": final colon";
            EXPECT_EQ(EndsWith(t, "..."), EndsWith(e, "...")) << where << ": final dots";
        }
    }
}

TEST_F(StringBlocksTest, NamesUnitsAndUntranslatedWordsStayAsTheyAre) {
    // Product and model names, units and versions: wherever English has one, every block has it too.
    const char* const fixed[] = {"BRINDEL", "QUILLA", "CARRIAN", "PALVEX", "GALAXY", "BOSE", "LIFESTYLE 40/50",
                                 "VARLNK", "VQ900", "Morvanix", "Italy", "RM8-", "RC5/ESI", "VFD", "LCD",
                                 "B&O", "BEO", "ZEB", "V2.32", "V2.15", "\xC2\xB0" "C", "Zozodudi", "Dialpoint"};
    for (const auto& language : kTranslations) {
        const Block& block = Translation(language);
        for (const auto& [id, e] : English()) {
            const auto it = block.find(id);
            if (it == block.end()) continue;
            for (const char* word : fixed) {
                if (e.find(word) == std::string::npos) continue;
                EXPECT_NE(it->second.find(word), std::string::npos)
                    << language.file << " " << id << " lost \"" << word << "\": " << it->second;
            }
        }
        for (int id : {30, 975, 983}) EXPECT_EQ(block.at(id), English().at(id)) << language.file << " " << id;
    }
    // The six fully translated blocks really are translated (not an English copy).
    for (const auto& language : kTranslations) {
        if (language.offset == 5000) continue;
        for (int id : {31, 901, 902, 1061, 1063})
            EXPECT_NE(Translation(language).at(id), English().at(id)) << language.file << " " << id;
    }
}

TEST_F(StringBlocksTest, HebrewTranslatesSeventyNineTextsAmongThemSixtyToNinetyNine) {
    const Block& he = Translation(kTranslations[0]);
    ASSERT_EQ(kTranslations[0].offset, 5000);
    int differing = 0;
    for (const auto& [id, e] : English()) {
        const auto it = he.find(id);
        if (it == he.end()) continue;
        if (it->second == e) {
            EXPECT_FALSE(id >= 60 && id <= 99) << "text " << id << " is not translated";
            continue;
        }
        ++differing;
        EXPECT_TRUE(HasHebrewLetter(it->second)) << "text " << id << " differs without Hebrew: " << it->second;
    }
    EXPECT_EQ(differing, 79);
}

TEST_F(StringBlocksTest, TextsFitTheirCodePageAndTheFieldsThatStoreThem) {
    for (const auto& [id, e] : English()) {
        EXPECT_TRUE(FitsCodePage(e, CodePage::Windows1252)) << "en " << id;
        EXPECT_TRUE(FitsCodePage(e, CodePage::Windows1255)) << "en " << id;
    }
    // Texts that become element names when an element is created or reset: 50 characters for module,
    // interface and name-table fields, 25 for room names.
    std::vector<int> fiftyWide = {67, 68, 69, 70, 71, 72, 73, 74, 84, 945, 1065};
    for (int id = 251; id <= 279; ++id) fiftyWide.push_back(id);
    for (int id = 1047; id <= 1054; ++id) fiftyWide.push_back(id);
    for (const auto& language : kTranslations) {
        const Block& block = Translation(language);
        for (const auto& [id, t] : block)
            EXPECT_TRUE(FitsCodePage(t, language.page)) << language.file << " " << id << ": " << t;
        for (int id : fiftyWide)
            if (block.count(id)) {
                EXPECT_LE(CharacterCount(block.at(id)), 50u) << language.file << " " << id;
            }
        EXPECT_LE(CharacterCount(block.at(220)) + 2, 50u) << language.file;  // "Touch panels" + " k"
        for (int id = 1060; id <= 1064; ++id) EXPECT_LE(CharacterCount(block.at(id)), 25u) << language.file << " " << id;

        // A typed level word must read as one value only: the On words, the Off words and the
        // Uncoupled word of a language never coincide, and none reads as a number.
        std::set<std::string> on, off;
        for (int id : {402, 404, 1044}) on.insert(AsciiLower(block.at(id)));
        for (int id : {403, 405, 1045}) off.insert(AsciiLower(block.at(id)));
        const std::string uncoupled = AsciiLower(block.at(401));
        for (const auto& w : on) {
            EXPECT_EQ(off.count(w), 0u) << language.file << " " << w;
            EXPECT_NE(w, uncoupled) << language.file;
        }
        EXPECT_EQ(off.count(uncoupled), 0u) << language.file;
        for (int id : {401, 402, 403, 404, 405, 1044, 1045})
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(block.at(id).front()))) << language.file << " " << id;
    }
}

TEST_F(StringBlocksTest, GetTextReturnsEachBlocksTextAtItsOffset) {
    RecordingPrompter rec;
    ScopedPrompter scope{rec};
    SetLanguageOffset(0);
    for (const auto& [id, e] : English()) EXPECT_EQ(GetText(id), e) << "en " << id;
    for (const auto& language : kTranslations) {
        SetLanguageOffset(language.offset);
        ASSERT_EQ(LanguageOffset(), language.offset);
        for (const auto& [id, t] : Translation(language)) EXPECT_EQ(GetText(id), t) << language.file << " " << id;
    }
    EXPECT_TRUE(rec.Boxes.empty());
}
