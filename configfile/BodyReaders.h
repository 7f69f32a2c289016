#pragma once
// The body readers, one per format version. Each reads its version's body from the reader's current
// position (byte 5 of the file) into an installation that has been reset and given the file's model, and
// converts old records into current ones on the way. A reader never reads outside the file image: when the
// image ends early the reader is marked failed, and the loader refuses the file.

#include <string>
#include <vector>

#include "model/Installation.h"
#include "model/Prompter.h"
#include "model/RecordCodec.h"

namespace zeb {

struct BodyReadContext {
    ByteReader& In;
    Installation& Inst;
    const AppStateRec& App;            // IniBaudRate, IniLanguage and the program name
    std::vector<BoxRequest> Notices;   // boxes to show, in order, once the file has been accepted
};

void ReadBodyV10(BodyReadContext& c);
void ReadBodyV11(BodyReadContext& c);
void ReadBodyV24(BodyReadContext& c);
void ReadBodyV25(BodyReadContext& c);
void ReadBodyV26(BodyReadContext& c);
void ReadBodyV27(BodyReadContext& c);
void ReadBodyV28(BodyReadContext& c);
void ReadBodyV37(BodyReadContext& c);
void ReadBodyV38(BodyReadContext& c);
void ReadBodyV40(BodyReadContext& c);
void ReadBodyV60(BodyReadContext& c);
void ReadBodyV63(BodyReadContext& c);
void ReadBodyV64(BodyReadContext& c);

// The reader of a version, or nullptr when the version is not read.
using BodyReader = void (*)(BodyReadContext&);
BodyReader BodyReaderFor(int version);

}  // namespace zeb
