#pragma once
// A numbered list of pictures on a window, as a toolbar takes its button images from. Pictures are
// numbered from 1. A window gives it the objectName its caption table names (for example "ImageList1").

#include <QIcon>
#include <QList>
#include <QObject>

namespace zeb {

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr) : QObject(parent) {}

    void Add(const QIcon& icon) { images_.append(icon); }
    int Count() const { return static_cast<int>(images_.size()); }
    // Picture number n (from 1); an empty icon outside 1..Count().
    QIcon Image(int n) const { return n >= 1 && n <= Count() ? images_.at(n - 1) : QIcon(); }

private:
    QList<QIcon> images_;
};

}  // namespace zeb
