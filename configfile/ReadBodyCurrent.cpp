#include "configfile/BodyReaders.h"
#include "configfile/CurrentSections.h"

namespace zeb {

namespace {

void ReadCurrentSections(BodyReadContext& c, bool withRooms) {
    ForEachCurrentSection(c.Inst, withRooms, [&](const char*, auto records) {
        for (auto& r : records) Decode(c.In, r);
    });
}

}  // namespace

void ReadBodyV63(BodyReadContext& c) { ReadCurrentSections(c, false); }
void ReadBodyV64(BodyReadContext& c) { ReadCurrentSections(c, true); }

BodyReader BodyReaderFor(int version) {
    switch (version) {
        case 63: return ReadBodyV63;
        case 64: return ReadBodyV64;
        default: return nullptr;
    }
}

}  // namespace zeb
