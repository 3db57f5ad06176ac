#pragma once
// Icons and type names for the entries of a folder view, decided by the entry's kind and
// name alone. Qt's own provider guesses a file's type from its first bytes, and a special
// file whose read never returns (/proc/kmsg with nothing logged) then holds the folder
// view's worker for good; the window waits on that worker when it closes.

#include <QFileIconProvider>

namespace platform {

class NameOnlyFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace platform
