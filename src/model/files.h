// Reading and writing whole files. A failure is told in the status line, with the file's name and
// the reason.
#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

namespace ravelin {

QString in_working_directory(const QString& file_name);

std::optional<QByteArray> read_file(const QString& path);

// The file is replaced whole or not at all: after a failure the old one is still there.
[[nodiscard]] bool write_file(const QString& path, const QByteArray& content);
[[nodiscard]] bool write_file_in_blocks(const QString& path, const QByteArrayList& blocks);

} // namespace ravelin
