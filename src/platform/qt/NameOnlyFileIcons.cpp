/*
 * Gives an icon by the entry's kind alone and a type name by its file name's extension, so no file
 * is opened.
 */
#include "platform/qt/NameOnlyFileIcons.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace platform {

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const {
    return icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const {
    if (info.isDir()) {
        return QStringLiteral("Folder");
    }
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
}

} // namespace platform
