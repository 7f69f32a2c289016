#pragma once
// The toolkit's own texts (the standard buttons of message boxes and button boxes, the file, print and
// printer dialogs) in the program's language. Qt's translation catalogues are installed by the system
// package that carries them; a language whose catalogue is missing keeps the English texts.
//
// The layout stays left to right in every language, Hebrew included: the windows place panel pictures,
// key buttons, grids and the week view at fixed coordinates that a mirrored layout would scramble, while
// Hebrew texts still read right to left inside their controls.

#include <QString>
#include <QStringList>

namespace zeb {

// The catalogue names tried for a language offset, best first ("qtbase_fr"); empty for English and for an
// offset that is no language.
QStringList QtCatalogueNames(int languageOffset);

// Installs the toolkit's translation for the language (removing the previous one); English removes it.
// True when a catalogue was installed, or none was needed.
bool ApplyQtTranslations(int languageOffset);

// Makes the toolkit's texts follow every language change of the program from now on, starting with the
// current language. Each program calls it once after its application object exists.
void FollowLanguageWithQtTranslations();

}  // namespace zeb
