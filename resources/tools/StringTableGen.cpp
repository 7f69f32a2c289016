// Build-time tool: compiles the language block files of resources/strings/ into a C++ table.
//
//   zeb_stringgen <strings folder> <output .cpp>
//
// Reads en.txt (required) and the seven other block files; a block file that does not exist yet is
// given the English wording for every id. Writes a sorted array of (entry number, UTF-8 text) pairs.
// Any malformed input stops the build with a message naming the file and line.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Block {
    const char* file;
    int offset;
};

constexpr Block blocks[] = {
    {"en.txt", 0},     {"he.txt", 5000},  {"nl.txt", 10000}, {"fr.txt", 20000},
    {"de.txt", 30000}, {"es.txt", 40000}, {"it.txt", 50000}, {"pt.txt", 60000},
};

constexpr int maxId = 4999;

bool ValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

bool Unescape(const std::string& in, std::string& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '\t') {
            error = "tab inside the text (write \\t)";
            return false;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 >= in.size()) {
            error = "backslash at the end of the line";
            return false;
        }
        switch (in[++i]) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 's': out += ' '; break;
            case '\\': out += '\\'; break;
            default:
                error = std::string("unknown escape \\") + in[i];
                return false;
        }
    }
    return true;
}

// Reads one block file into id -> text. Returns false (after printing why) on any fault.
bool ReadBlock(const std::filesystem::path& path, std::map<int, std::string>& texts) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path.string() << ": cannot be read\n";
        return false;
    }
    std::string line;
    int lineNo = 0;
    bool ok = true;
    auto fail = [&](const std::string& why) {
        std::cerr << path.string() << ":" << lineNo << ": " << why << "\n";
        ok = false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.empty() || line[0] == '#') continue;
        if (!ValidUtf8(line)) {
            fail("not valid UTF-8");
            continue;
        }
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            fail("expected <id><TAB><text>");
            continue;
        }
        const std::string idText = line.substr(0, tab);
        if (idText.size() > 5 || idText.find_first_not_of("0123456789") != std::string::npos) {
            fail("id is not a number: " + idText);
            continue;
        }
        const int id = std::stoi(idText);
        if (id < 1 || id > maxId) {
            fail("id out of range: " + idText);
            continue;
        }
        std::string text, error;
        if (!Unescape(line.substr(tab + 1), text, error)) {
            fail(error);
            continue;
        }
        if (!texts.emplace(id, text).second) fail("id listed twice: " + idText);
    }
    return ok;
}

void WriteLiteral(std::ostream& out, const std::string& s) {
    out << '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out << '\\' << ch;
        } else if (c < 0x20 || c >= 0x7F || c == '?') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out << buf;
        } else {
            out << ch;
        }
    }
    out << '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zeb_stringgen <strings folder> <output .cpp>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path output = argv[2];

    std::map<int, std::string> english;
    if (!ReadBlock(folder / "en.txt", english)) return 1;
    if (english.empty()) {
        std::cerr << (folder / "en.txt").string() << ": no entries\n";
        return 1;
    }

    std::map<int, std::string> table;  // entry number -> text
    bool ok = true;
    for (const Block& b : blocks) {
        std::map<int, std::string> texts;
        const auto path = folder / b.file;
        if (b.offset == 0) {
            texts = english;
        } else if (!std::filesystem::exists(path)) {
            texts = english;  // not written yet: the block carries the English wording
        } else {
            if (!ReadBlock(path, texts)) {
                ok = false;
                continue;
            }
            for (const auto& [id, text] : texts) {
                if (!english.count(id)) {
                    std::cerr << path.string() << ": id " << id << " is not in en.txt\n";
                    ok = false;
                }
            }
        }
        for (const auto& [id, text] : texts) table[id + b.offset] = text;
    }
    if (!ok) return 1;

    std::ostringstream out;
    out << "// Generated from resources/strings/*.txt by zeb_stringgen. Do not edit.\n"
        << "#include \"resources/StringTable.h\"\n\n"
        << "namespace zeb::resources {\n\nnamespace {\n\nconstexpr StringEntry entries[] = {\n";
    for (const auto& [number, text] : table) {
        out << "    {" << number << ", ";
        WriteLiteral(out, text);
        out << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
        << "std::span<const StringEntry> StringEntries() { return entries; }\n\n"
        << "}  // namespace zeb::resources\n";

    const auto temp = output.string() + ".tmp";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f << out.str();
        if (!f.flush()) {
            std::cerr << temp << ": cannot be written\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, output, ec);
    if (ec) {
        std::cerr << output.string() << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
