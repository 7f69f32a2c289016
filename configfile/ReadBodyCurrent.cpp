/*
 * Reads the bodies that follow the current section list and picks the body reader for a file
 * version. Section counts come from the installation's ModelLimits, so the model must be set
 * before a body is read.
 */
#include "configfile/BodyReaders.h"
#include "configfile/CurrentSections.h"

namespace zeb {

namespace {

void ReadCurrentSections(BodyReadContext& c, bool withRooms) {
    ForEachCurrentSection(c.Inst, withRooms, [&](const char*, auto records) {
        DecodeAll(c.In, records);
    });
}

}  // namespace

// Version 63 ends before the rooms, so inst.Rooms keeps what it held.
void ReadBodyV63(BodyReadContext& c) { ReadCurrentSections(c, false); }
void ReadBodyV64(BodyReadContext& c) { ReadCurrentSections(c, true); }

BodyReader BodyReaderFor(int version) {
    switch (version) {
        case 10: return ReadBodyV10;
        case 11: return ReadBodyV11;
        case 24: return ReadBodyV24;
        case 25: return ReadBodyV25;
        case 26: return ReadBodyV26;
        case 27: return ReadBodyV27;
        case 28: return ReadBodyV28;
        case 37: return ReadBodyV37;
        case 38: return ReadBodyV38;
        case 40: return ReadBodyV40;
        case 60: return ReadBodyV60;
        case 63: return ReadBodyV63;
        case 64: return ReadBodyV64;
        // Versions in the gaps, such as 12 or 39, have no reader either.
        default: return nullptr;
    }
}

}  // namespace zeb
