/*
 * Exercises LocalChannel over real Unix sockets in a temporary folder. A listening channel reports
 * lines through lineReceived, and the tests run the event loop with qWaitFor until they arrive.
 * connectRaw() stands in for clients that do not send a proper line, which sendLine() could not
 * imitate. The other tests follow the socket file itself: its permissions, its takeover after a
 * crash and its removal on closing.
 */
#include "platform/LocalChannel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

class LocalChannelTest : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("channel")); }

    sockaddr_un address() const
    {
        const QByteArray name = QFile::encodeName(path());
        // Zeroed because memcpy brings no terminating null. The path has to be shorter than
        // sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        return address;
    }

    // A client that connects and sends bytes of its own, line or not.
    int connectRaw() const
    {
        const sockaddr_un to = address();
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The connection succeeds once it is queued at the listener, so no event loop has to run
        // here. The caller owns the descriptor and closes it.
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr *>(&to), sizeof to), 0);
        return socket;
    }

    QTemporaryDir folder;
};

TEST_F(LocalChannelTest, NobodyListeningTakesNoLine)
{
    EXPECT_FALSE(LocalChannel::sendLine(path(), "activate"));
}

TEST_F(LocalChannelTest, EachConnectionGivesItsLineWithoutTheLineBreak)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    QSignalSpy received(&channel, &LocalChannel::lineReceived);
    // The blank at the end belongs to the line and must survive: only the line break is taken off.
    EXPECT_TRUE(LocalChannel::sendLine(path(), "open /home/me/plan with blanks .kov "));
    EXPECT_TRUE(LocalChannel::sendLine(path(), "activate"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received[0][0].toByteArray(), "open /home/me/plan with blanks .kov ");
    EXPECT_EQ(received[1][0].toByteArray(), "activate");
}

TEST_F(LocalChannelTest, OnlyTheUserMayConnect)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // Connecting to a Unix socket needs write permission on its file, so 0600 keeps other ordinary
    // users out.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Nothing is left beside it from making it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{"channel"});
}

// A crashed run leaves its socket file behind with nobody answering: the next run takes it over.
TEST_F(LocalChannelTest, AChannelLeftBehindIsTakenOver)
{
    {
        // Closing a channel removes its file, so this block leaves a free path and the leftover
        // has to be made by hand. bind() would fail if the file were still there.
        LocalChannel crashed;
        ASSERT_TRUE(crashed.listen(path()));
    }
    // Binding creates the socket file and closing the descriptor does not remove it. As listen()
    // is never called, connections to it are refused.
    const int leftBehind = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un at = address();
    ASSERT_EQ(::bind(leftBehind, reinterpret_cast<const sockaddr *>(&at), sizeof at), 0);
    ::close(leftBehind);
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_FALSE(LocalChannel::sendLine(path(), "activate"));

    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    QSignalSpy received(&channel, &LocalChannel::lineReceived);
    EXPECT_TRUE(LocalChannel::sendLine(path(), "activate"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 5000));
}

// Connections that end without a line, or send far too much, are dropped and the channel goes on.
TEST_F(LocalChannelTest, ConnectionsWithoutALineAreDropped)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    QSignalSpy received(&channel, &LocalChannel::lineReceived);

    const int silent = connectRaw();
    ASSERT_EQ(::send(silent, "no line break", 13, 0), 13);
    ::close(silent);

    const int flooding = connectRaw();
    // 100 KiB without a single line break.
    const QByteArray flood(100 * 1024, 'x');
    qsizetype sent = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // A blocking send could stall the event loop that this thread has to keep running, so each
        // try sends only what fits. MSG_NOSIGNAL turns writing to a dropped connection into an
        // error instead of a fatal SIGPIPE.
        const ssize_t count = ::send(flooding, flood.constData() + sent, std::size_t(flood.size() - sent),
                                     MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0)
            sent += count;
        // EAGAIN only means the buffer is full for now, so the wait goes on. Another error means
        // the connection has been dropped, which ends the flood as well as having sent it all.
        return sent == flood.size() || (count < 0 && errno != EAGAIN);
    }, 5000));
    ::close(flooding);

    EXPECT_TRUE(LocalChannel::sendLine(path(), "activate"));
    // The single line is the last client's, so neither connection before it produced one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 5000));
    EXPECT_EQ(received[0][0].toByteArray(), "activate");
}

TEST_F(LocalChannelTest, ClosingRemovesTheChannel)
{
    {
        LocalChannel channel;
        ASSERT_TRUE(channel.listen(path()));
        EXPECT_TRUE(QFile::exists(path()));
    }
    EXPECT_FALSE(QFile::exists(path()));
}

} // namespace
