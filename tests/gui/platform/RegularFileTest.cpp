/*
 * Checks that RegularFile opens and reads ordinary files only, and refuses pipes, devices and
 * folders without waiting on them. One parameterised test places a chosen kind of thing at a path
 * and tries one open mode on it; the remaining tests look at content, reading and isOther(). A
 * NamedPipe reports whether a reader had to wait, which is how a blocking open is noticed.
 */
#include "gui/platform/RegularFile.h"
#include "fakes/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

enum class Kind { Regular, Missing, Pipe, Device, Folder };

// One attempt: what stands at the path, how it is opened, and whether that must succeed. The name
// also becomes the name of the test case.
struct OpenCase
{
    const char *name;
    Kind kind;
    QIODevice::OpenMode mode;
    bool opens;
};

// GoogleTest finds this by its name and uses it in messages; otherwise it would print the raw
// bytes of the struct.
void PrintTo(const OpenCase &openCase, std::ostream *out)
{
    *out << openCase.name;
}

class RegularFileOpen : public ::testing::TestWithParam<OpenCase>
{
protected:
    // What stands at the name, made for the case; a device is reached through a link, as a user
    // could place one.
    QString make(Kind kind)
    {
        // The same file name serves each kind, so nothing but the thing itself can influence the
        // outcome.
        const QString path = dir.filePath(QStringLiteral("file"));
        switch (kind) {
        case Kind::Regular: {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // The file is closed, and its content written out, when the local goes out of scope at
            // the end of this case.
            file.write("kept");
            break;
        }
        case Kind::Missing:
            break;
        case Kind::Pipe:
            pipe = std::make_unique<NamedPipe>(path.toStdString());
            break;
        case Kind::Device:
            // A device that never runs out of data: a plain open would succeed and a full read
            // would not end.
            EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case Kind::Folder:
            EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("file")));
            break;
        }
        return path;
    }

    QTemporaryDir dir;
    // Null unless the case made a pipe. The fixture owns it so that it outlasts make() and is
    // still there when the test asks about waiting.
    std::unique_ptr<NamedPipe> pipe;
};

TEST_P(RegularFileOpen, OpensOnlyRegularFilesAndNeverWaits)
{
    const QString path = make(GetParam().kind);
    QFile file;
    // The result and the state of the file must agree: a refused path must not leave the QFile
    // open.
    EXPECT_EQ(RegularFile::open(file, path, GetParam().mode), GetParam().opens);
    EXPECT_EQ(file.isOpen(), GetParam().opens);
    if (pipe) {
        EXPECT_FALSE(pipe->readerWaited());
    }
}

const QIODevice::OpenMode read = QIODevice::ReadOnly;
const QIODevice::OpenMode write = QIODevice::WriteOnly;
const QIODevice::OpenMode update = QIODevice::ReadWrite;

// Writing creates a missing file unless ExistingOnly is added. Pipes and devices are tried in all
// three directions, since opening a pipe for reading, for writing or for both can behave
// differently.
INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileOpen,
                         ::testing::ValuesIn(std::vector<OpenCase>{
                             {"ReadRegular", Kind::Regular, read, true},
                             {"ReadMissing", Kind::Missing, read, false},
                             {"ReadPipe", Kind::Pipe, read, false},
                             {"ReadDevice", Kind::Device, read, false},
                             {"ReadFolder", Kind::Folder, read, false},
                             {"WriteRegular", Kind::Regular, write, true},
                             {"WriteMissingCreates", Kind::Missing, write, true},
                             {"WriteMissingExistingOnly", Kind::Missing, write | QIODevice::ExistingOnly,
                              false},
                             {"WritePipe", Kind::Pipe, write, false},
                             {"WriteDevice", Kind::Device, write, false},
                             {"WriteFolder", Kind::Folder, write, false},
                             {"UpdatePipe", Kind::Pipe, update, false},
                             {"UpdateDevice", Kind::Device, update, false},
                             {"UpdateRegular", Kind::Regular, update, true},
                         }),
                         [](const auto &test) { return std::string(test.param.name); });

class RegularFileTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(RegularFileTest, KeepsOrCutsTheContentAsAsked)
{
    QFile made(path("f"));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write("abcdef");
    made.close();

    QFile file;
    // ReadWrite keeps the content and starts at its beginning, so "XY" replaces "ab" and "abcdef"
    // becomes "XYcdef".
    ASSERT_TRUE(RegularFile::open(file, path("f"), QIODevice::ReadWrite));
    file.write("XY");
    file.close();
    EXPECT_EQ(RegularFile::read(path("f")), QByteArray("XYcdef"));
    // The second argument limits the read: 3 gives the first three bytes.
    EXPECT_EQ(RegularFile::read(path("f"), 3), QByteArray("XYc"));

    // Append keeps what is there and writes after it, whereas Truncate further down empties the
    // file first and leaves just "z".
    ASSERT_TRUE(RegularFile::open(file, path("f"), QIODevice::WriteOnly | QIODevice::Append));
    file.write("!");
    file.close();
    EXPECT_EQ(RegularFile::read(path("f")), QByteArray("XYcdef!"));

    ASSERT_TRUE(RegularFile::open(file, path("f"), QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("z");
    file.close();
    EXPECT_EQ(RegularFile::read(path("f")), QByteArray("z"));

    // NewOnly demands that the file does not exist yet, and by now it does.
    EXPECT_FALSE(RegularFile::open(file, path("f"), QIODevice::WriteOnly | QIODevice::NewOnly));
}

TEST_F(RegularFileTest, ReadGivesNothingForAnythingButARegularFile)
{
    NamedPipe pipe(path("pipe").toStdString());
    // Needed because a missing path also reads as nothing; if the pipe had not been made, the
    // check on it would prove nothing.
    ASSERT_TRUE(pipe.made());
    EXPECT_FALSE(RegularFile::read(path("pipe")));
    EXPECT_FALSE(RegularFile::read(QStringLiteral("/dev/zero")));
    EXPECT_FALSE(RegularFile::read(path("missing")));
    EXPECT_FALSE(pipe.readerWaited());
}

// True for things that exist but are not regular files. Links are followed: one to a device counts
// as other, one to a plain file does not. A missing name is not other, since a rename there
// replaces nothing.
TEST_F(RegularFileTest, OtherIsWhatARenameMustNotReplace)
{
    NamedPipe pipe(path("pipe").toStdString());
    ASSERT_TRUE(pipe.made());
    QFile made(path("plain"));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path("device")));
    ASSERT_TRUE(QFile::link(path("plain"), path("link")));

    EXPECT_TRUE(RegularFile::isOther(path("pipe")));
    EXPECT_TRUE(RegularFile::isOther(path("device")));
    EXPECT_TRUE(RegularFile::isOther(dir.path()));
    EXPECT_FALSE(RegularFile::isOther(path("plain")));
    EXPECT_FALSE(RegularFile::isOther(path("link")));
    EXPECT_FALSE(RegularFile::isOther(path("missing")));
}

} // namespace
