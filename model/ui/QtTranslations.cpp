/*
 * Keeps Qt's own texts, such as those of its standard dialogs, in the program's language.
 * FollowLanguageWithQtTranslations registers ApplyQtTranslations as the language change handler
 * and runs it once for the current language; each run replaces the one translator held by
 * Installed.
 */
#include "model/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "model/Strings.h"

namespace zeb {

namespace {

// Owns the active translator, because installTranslator does not take ownership and the object has
// to outlive its use by the application.
std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QStringList QtCatalogueNames(int languageOffset) {
    switch (languageOffset) {
        case 5000: return {"qtbase_he"};
        case 10000: return {"qtbase_nl"};
        case 20000: return {"qtbase_fr"};
        case 30000: return {"qtbase_de"};
        case 40000: return {"qtbase_es"};
        case 50000: return {"qtbase_it"};
        // Qt carries the Portuguese of Brazil only; it is the nearest there is.
        case 60000: return {"qtbase_pt", "qtbase_pt_PT", "qtbase_pt_BR"};
        default: return {};
    }
}

bool ApplyQtTranslations(int languageOffset) {
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    // An offset without catalogue names counts as success: Qt's built-in texts are used and no
    // file is needed.
    bool ok = true;
    const QStringList names = QtCatalogueNames(languageOffset);
    if (!names.isEmpty()) {
        ok = false;
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The names are tried in order and the first that loads wins. For 60000, if only
        // qtbase_pt_BR can be loaded, the third attempt succeeds; if none can, the result is false
        // and no translator is installed.
        for (const QString& name : names) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(name, folder)) {
                QCoreApplication::installTranslator(translator.get());
                Installed() = std::move(translator);
                ok = true;
                break;
            }
        }
    }
    // Set explicitly, so that a right-to-left catalogue does not mirror the windows.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return ok;
}

void FollowLanguageWithQtTranslations() {
    SetLanguageChangeHandler([](int offset) { ApplyQtTranslations(offset); });
    ApplyQtTranslations(LanguageOffset());
}

}  // namespace zeb
