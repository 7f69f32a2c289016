// The key-function tabs of the interface editor: the refresh hooks that toets_Click runs for the current
// key. The tab strip and its frames exist; the panels on them are built by the key-function work.
#include "editors/interfaces/FrmTouchDef.h"

namespace zeb {

void FrmTouchDef::BuildKeyTabs() {}
void FrmTouchDef::FillFunctionKindLists() {}
void FrmTouchDef::ToonTabbladen() {}
void FrmTouchDef::ToonShortToetsTabs() {}
void FrmTouchDef::ToonLongToetsTabs() {}
void FrmTouchDef::ToonSensorTabs() {}
void FrmTouchDef::ToonSecurityTabs() {}
void FrmTouchDef::ToonAudioTabs() {}
void FrmTouchDef::ShowKeyRemarks() {}

}  // namespace zeb
