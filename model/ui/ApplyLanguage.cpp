/*
 * Walks the caption settings that FormCaptions returns for a window and writes each one into the
 * matching object under it. ApplyLanguage switches on the setting's target, finds the object by
 * name through FindControl or FindToolbarButton, and passes it to a setter that picks the Qt call
 * by the object's class. A toolbar's image list is passed on through a dynamic property: an
 * ImageList setting stores the list's name on the toolbar and a ButtonImage setting reads it back,
 * so the ImageList setting has to come first.
 */
#include "model/ui/ApplyLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include "model/CaptionTable.h"
#include "model/ui/ImageList.h"

namespace zeb {

namespace {

constexpr const char* imageListProperty = "zebImageList";

// An empty name must stop here, because findChild takes a null name as no filter and would return
// an unrelated child. The image list lookup in ApplyLanguage relies on this when the toolbar does
// not carry the property.
QObject* FindControl(QWidget& form, const QString& name) {
    if (name.isEmpty()) return nullptr;
    return form.findChild<QObject*>(name);
}

// Classes with a known setter are tried first, then a property called text or title (a QLineEdit
// is reached through text). A widget with neither gets the caption as its window title, and any
// other object stays unchanged.
void SetCaption(QObject* control, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(control)) action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control)) menu->setTitle(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (control->metaObject()->indexOfProperty("text") >= 0) control->setProperty("text", text);
    else if (control->metaObject()->indexOfProperty("title") >= 0) control->setProperty("title", text);
    else if (auto* widget = qobject_cast<QWidget*>(control)) widget->setWindowTitle(text);
}

// Tabs count from 0 here, unlike toolbar buttons. An index outside the existing tabs is ignored.
void SetTabCaption(QObject* control, int index, const QString& text) {
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        if (index >= 0 && index < tabs->count()) tabs->setTabText(index, text);
    } else if (auto* bar = qobject_cast<QTabBar*>(control)) {
        if (index >= 0 && index < bar->count()) bar->setTabText(index, text);
    }
}

// Toolbar button n (from 1) of the toolbar named `toolbar`.
QObject* FindToolbarButton(QWidget& form, const QString& toolbar, int n) {
    // A button with its own name wins over the position: for toolbar Tlb and n = 3, Tlb_3 is
    // looked for first, and only without it does actions.at(2) supply the button.
    if (QObject* named = FindControl(form, toolbar + "_" + QString::number(n))) return named;
    if (auto* bar = qobject_cast<QToolBar*>(FindControl(form, toolbar))) {
        const auto actions = bar->actions();
        if (n >= 1 && n <= actions.size()) return actions.at(n - 1);
    }
    return nullptr;
}

void SetButtonText(QObject* button, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(button)) action->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(button)) b->setText(text);
}

// Wider than the text and icon setters: any QWidget can take a tool tip, not only a
// QAbstractButton.
void SetButtonToolTip(QObject* button, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(button)) action->setToolTip(text);
    else if (auto* w = qobject_cast<QWidget*>(button)) w->setToolTip(text);
}

void SetButtonIcon(QObject* button, const QIcon& icon) {
    if (auto* action = qobject_cast<QAction*>(button)) action->setIcon(icon);
    else if (auto* b = qobject_cast<QAbstractButton*>(button)) b->setIcon(icon);
}

}  // namespace

void ApplyLanguage(QWidget& form, std::optional<int> kind) {
    const std::string windowName = form.objectName().toStdString();
    if (!HasCaptionTable(windowName)) return;
    for (const CaptionSetting& s : FormCaptions(windowName, kind)) {
        const QString text = QString::fromStdString(s.Text);
        const QString control = QString::fromStdString(s.Control);
        switch (s.Target) {
            case CaptionTarget::WindowTitle:
                form.setWindowTitle(text);
                break;
            case CaptionTarget::Caption:
                if (QObject* c = FindControl(form, QString::fromStdString(s.ObjectName()))) SetCaption(c, text);
                break;
            case CaptionTarget::TabCaption:
                if (QObject* c = FindControl(form, control)) SetTabCaption(c, s.Index, text);
                break;
            case CaptionTarget::ButtonCaption:
                if (QObject* b = FindToolbarButton(form, control, s.Index)) SetButtonText(b, text);
                break;
            case CaptionTarget::ButtonToolTip:
                if (QObject* b = FindToolbarButton(form, control, s.Index)) SetButtonToolTip(b, text);
                break;
            case CaptionTarget::ImageList:
                if (QObject* bar = FindControl(form, control))
                    bar->setProperty(imageListProperty, text);
                break;
            case CaptionTarget::ButtonImage: {
                QObject* bar = FindControl(form, control);
                // With no toolbar, no stored list name, or a name that belongs to something other
                // than an ImageList, images is null and the button keeps its present icon.
                auto* images =
                    bar ? qobject_cast<ImageList*>(FindControl(form, bar->property(imageListProperty).toString()))
                        : nullptr;
                if (!images) break;
                // Button and picture share one number, so button 4 takes picture 4. A number
                // beyond the list gives an empty icon, which replaces the one the button had.
                if (QObject* b = FindToolbarButton(form, control, s.Index)) SetButtonIcon(b, images->Image(s.Index));
                break;
            }
        }
    }
}

}  // namespace zeb
