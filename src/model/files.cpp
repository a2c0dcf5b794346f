#include "model/files.h"

#include "model/status_line.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace ravelin {
namespace {

// Qt 5 keeps the size of a byte array in an int.
constexpr qint64 largest_readable_file = 1 << 30;

std::nullopt_t cannot_read(const QString& path, const QString& reason) {
    report_failure("cannot read " + path + ": " + reason);
    return std::nullopt;
}

bool cannot_write(const QString& path, const QString& reason) {
    report_failure("cannot write " + path + ": " + reason);
    return false;
}

// Folders, and pipes and devices, which could block for ever.
bool is_special(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

} // namespace

QString in_working_directory(const QString& file_name) {
    return QDir::currentPath() + "/" + file_name;
}

std::optional<QByteArray> read_file(const QString& path) {
    if (is_special(path))
        return cannot_read(path, "it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannot_read(path, file.errorString());
    if (file.size() > largest_readable_file)
        return cannot_read(path, "it is too large");
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return cannot_read(path, file.errorString());
    return content;
}

bool write_file(const QString& path, const QByteArray& content) {
    return write_file_in_blocks(path, {content});
}

bool write_file_in_blocks(const QString& path, const QByteArrayList& blocks) {
    if (is_special(path))
        return cannot_write(path, "it is not a regular file");
    // Unbuffered, because commit() does not notice when writing out a buffer fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannot_write(path, file.errorString());
    // Qt gives no reason for a write that stops half-way.
    for (const QByteArray& block : blocks)
        if (file.write(block) != block.size())
            return cannot_write(path, qt_error_string(errno));
    return file.commit() || cannot_write(path, file.errorString());
}

} // namespace ravelin
