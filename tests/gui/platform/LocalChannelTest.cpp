#include "gui/platform/LocalChannel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>

namespace {

using Kind = HandOverMessage::Kind;

class LocalChannelTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (int socket : raw)
            ::close(socket);
    }

    QString path() const { return folder.filePath(QStringLiteral("channel")); }

    sockaddr_un address() const
    {
        const QByteArray name = QFile::encodeName(path());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        return address;
    }

    // A client that connects and then sends what it likes, or nothing.
    int connectRaw()
    {
        const sockaddr_un to = address();
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr *>(&to), sizeof to), 0);
        raw.push_back(socket);
        return socket;
    }

    // Whether the channel has closed this client's connection, waiting a while for it to.
    static bool closedByChannel(int socket, int waitMs)
    {
        return QTest::qWaitFor(
            [socket] {
                char byte;
                const ssize_t count = ::recv(socket, &byte, 1, MSG_DONTWAIT);
                return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            },
            waitMs);
    }

    // A later start waits for the channel's answer, which this thread's event loop must give, here
    // from `deafMs` on.
    bool send(const HandOverMessage &message, unsigned long deafMs = 0)
    {
        auto sent = std::async(std::launch::async, [this, message] {
            return LocalChannel::send(path(), message, QDeadlineTimer(5000));
        });
        QThread::msleep(deafMs);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000))
            << "no answer from the channel";
        return sent.get();
    }

    QTemporaryDir folder;
    std::vector<int> raw;
};

TEST_F(LocalChannelTest, NobodyListeningTakesNoMessage)
{
    EXPECT_FALSE(LocalChannel::send(path(), HandOverMessage{}, QDeadlineTimer(5000)));
}

TEST_F(LocalChannelTest, EachConnectionGivesItsMessageAndHearsItWasTaken)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    QSignalSpy received(&channel, &LocalChannel::messageReceived);
    const HandOverMessage open{Kind::Open, "/home/me/plan with blanks\n.kov "};
    EXPECT_TRUE(send(open));
    EXPECT_TRUE(send(HandOverMessage{}));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0][0].value<HandOverMessage>(), open);
    EXPECT_EQ(received[1][0].value<HandOverMessage>(), HandOverMessage{});
}

TEST_F(LocalChannelTest, OnlyTheUserMayConnect)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    struct stat status
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"channel"});
}

// A killed run leaves its socket file behind with nobody answering: the next run takes it over.
TEST_F(LocalChannelTest, AChannelLeftBehindIsTakenOver)
{
    const int leftBehind = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un at = address();
    ASSERT_EQ(::bind(leftBehind, reinterpret_cast<const sockaddr *>(&at), sizeof at), 0);
    ::close(leftBehind);
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_FALSE(LocalChannel::send(path(), HandOverMessage{}, QDeadlineTimer(5000)));

    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    EXPECT_TRUE(send(HandOverMessage{}));
}

// Connections that end without a message, send no message or far too much are dropped unanswered,
// and the channel goes on.
TEST_F(LocalChannelTest, WhatIsNoMessageIsDroppedUnanswered)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    QSignalSpy received(&channel, &LocalChannel::messageReceived);

    const int cut = connectRaw();
    ASSERT_EQ(::send(cut, "open /no/end", 12, 0), 12);
    ::shutdown(cut, SHUT_WR);
    EXPECT_TRUE(closedByChannel(cut, 5000));

    const int unknown = connectRaw();
    ASSERT_EQ(::send(unknown, "hello", 6, 0), 6);
    EXPECT_TRUE(closedByChannel(unknown, 5000));

    const int flooding = connectRaw();
    const QByteArray flood(100 * 1024, 'x');
    qsizetype sent = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const ssize_t count = ::send(flooding, flood.constData() + sent, std::size_t(flood.size() - sent),
                                         MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count > 0)
                sent += count;
            return sent == flood.size() || (count < 0 && errno != EAGAIN);
        },
        5000));
    EXPECT_TRUE(closedByChannel(flooding, 5000));

    EXPECT_TRUE(send(HandOverMessage{}));
    EXPECT_EQ(received.size(), 1);
}

TEST_F(LocalChannelTest, ASilentConnectionIsDroppedAfterAFewSeconds)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    const int silent = connectRaw();
    EXPECT_FALSE(closedByChannel(silent, LocalChannel::silenceLimitMs / 2));
    EXPECT_TRUE(closedByChannel(silent, LocalChannel::silenceLimitMs + 3000));
}

// At the cap the oldest unfinished connection makes room, so a real start is never kept out.
TEST_F(LocalChannelTest, AtTheCapTheOldestSilentConnectionMakesRoom)
{
    LocalChannel channel(4);
    ASSERT_TRUE(channel.listen(path()));
    std::vector<int> silent;
    for (int i = 0; i < 4; ++i) {
        silent.push_back(connectRaw());
        QTest::qWait(20);
    }
    EXPECT_TRUE(send(HandOverMessage{Kind::Open, "/home/me/plan.kov"}));
    EXPECT_TRUE(closedByChannel(silent[0], 1000));
    EXPECT_FALSE(closedByChannel(silent[1], 100));
    EXPECT_FALSE(closedByChannel(silent[3], 100));
}

// The system holds only so many connections that the channel has not accepted yet: a start that
// finds them full asks again until its deadline.
TEST_F(LocalChannelTest, AStartThatFindsTheQueueFullAsksAgain)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    // No event is handled before the start below has found them full, so the channel accepts none
    // of these till then.
    const sockaddr_un to = address();
    bool full = false;
    for (int i = 0; i < 1000 && !full; ++i) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        raw.push_back(socket);
        full = ::connect(socket, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0 && errno == EAGAIN;
    }
    ASSERT_TRUE(full);
    EXPECT_TRUE(send(HandOverMessage{}, 300));
}

// An accept that fails for want of a descriptor closes the channel, and removes its socket file:
// the channel listens again.
TEST_F(LocalChannelTest, AChannelThatClosedItselfListensAgain)
{
    LocalChannel channel;
    ASSERT_TRUE(channel.listen(path()));
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit saved = limit;
    // The client takes the lowest free descriptor, so with the limit just above it no accept can
    // find one.
    const sockaddr_un to = address();
    const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    raw.push_back(client);
    limit.rlim_cur = rlim_t(client) + 1;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    ::connect(client, reinterpret_cast<const sockaddr *>(&to), sizeof to);
    const bool closed = QTest::qWaitFor([&] { return !QFile::exists(path()); }, 3000);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path()); }, 5000));
    EXPECT_TRUE(send(HandOverMessage{}));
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
