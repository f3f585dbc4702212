#include "gui/platform/SafeSaveFile.h"

#include "core/document/DescriptorWriter.h"
#include "gui/platform/RegularFile.h"

#include <QDebug>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// QSaveFile words its own reasons when it cannot begin ("Existing file ... is not writable"); the
// system's are asked for the file and then its folder, which the new file is made in.
QString openFailure(const QSaveFile &file)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    const QByteArray folder = QFile::encodeName(QFileInfo(file.fileName()).absolutePath());
    if ((::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0) ||
        ::access(folder.constData(), W_OK | X_OK) != 0)
        return systemReason(errno);
    return file.errorString();
}

} // namespace

SafeSaveFile::SafeSaveFile(const QString &path) : m_file(path) {}

bool SafeSaveFile::fail(const QString &reason)
{
    m_failure = reason;
    m_file.cancelWriting();
    qWarning().noquote() << "could not write" << m_file.fileName() << "-" << reason;
    return false;
}

bool SafeSaveFile::open(QFileDevice::Permissions permissions)
{
    // The new file is renamed over the old one, which would replace a pipe or a device standing there.
    if (RegularFile::isOther(m_file.fileName()))
        return fail(QStringLiteral("Not a regular file"));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(openFailure(m_file));
    if (permissions && !m_file.setPermissions(permissions))
        return fail(m_file.errorString());
    return true;
}

bool SafeSaveFile::write(const char *data, qint64 size)
{
    // Straight to the descriptor: Qt's own write hides the reason of a write cut short.
    const int error = DescriptorWriter::writeAll(m_file.handle(), data, std::size_t(size));
    return error == 0 || fail(systemReason(error));
}

bool SafeSaveFile::commit()
{
    if (::fsync(m_file.handle()) != 0)
        return fail(systemReason(errno));
    errno = 0;
    if (m_file.commit())
        return true;
    // What is left to fail is closing and renaming; errorString() is no reason here.
    const int error = errno;
    return fail(error != 0 ? systemReason(error) : QStringLiteral("the file could not take its name"));
}

bool SafeSaveFile::replace(const QString &path, const QByteArray &bytes, QString &failure,
                           QFileDevice::Permissions permissions)
{
    SafeSaveFile file(path);
    if (file.open(permissions) && file.write(bytes.constData(), bytes.size()) && file.commit())
        return true;
    failure = file.failure();
    return false;
}
