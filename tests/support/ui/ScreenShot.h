#pragma once
// Renders a window into build/screens/<name>.png so that its look can be reviewed after a test run.
// Used by the window tests only (header-only: the support library stays plain C++).

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zeb::test {

// The folder the window tests write their renderings to (made when missing).
inline QString ScreensDir() {
#ifdef ZEB_SCREENS_DIR
    const QString dir = QStringLiteral(ZEB_SCREENS_DIR);
#else
    const QString dir = QDir::current().absoluteFilePath(QStringLiteral("screens"));
#endif
    QDir().mkpath(dir);
    return dir;
}

// Lays the widget out, renders it whole (also when it is not shown) and writes <name>.png. True when the
// file was written.
inline bool SaveScreen(QWidget& widget, const QString& name) {
    widget.ensurePolished();
    if (!widget.isVisible()) widget.adjustSize();
    QApplication::processEvents();
    const QPixmap pixmap = widget.grab();
    return !pixmap.isNull() && pixmap.save(QDir(ScreensDir()).filePath(name + QStringLiteral(".png")));
}

}  // namespace zeb::test
