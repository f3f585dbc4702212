#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// What may stand at a lock file's name after a crash, a full disk or a hostile neighbour: things
// QLockFile would wait on for ever, read without end or never take.
namespace OddLockFiles {

struct Case
{
    const char *name;
    // Puts the thing at the path; false when it could not.
    std::function<bool(const QString &path)> make;
};

inline void PrintTo(const Case &test, std::ostream *out)
{
    *out << test.name;
}

// Left by a run long gone: older than any lock still being written.
inline bool leftLongAgo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

inline std::vector<Case> all()
{
    return {
        {"Fifo",
         [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"LinkToDevZero", [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"Garbage", [](const QString &path) { return leftLongAgo(path, "\x01\x02garbage\xFF\n"); }},
        {"Empty", [](const QString &path) { return leftLongAgo(path, {}); }},
        {"HundredMegabytes",
         [](const QString &path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024);
         }},
        {"EmptyDirectory", [](const QString &path) { return QDir().mkdir(path); }},
        {"DanglingLink",
         [](const QString &path) { return QFile::link(path + QStringLiteral(".nowhere"), path); }},
        {"DeadProcessOnAnotherHost",
         [](const QString &path) { return leftLongAgo(path, "999999\ntallowby\nsomewhere-else.example\n"); }},
    };
}

inline std::string nameOf(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

} // namespace OddLockFiles
