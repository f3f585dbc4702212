#include "session/ActionLog.h"
#include "session/RandomSource.h"
#include "session/SessionActions.h"
#include "session/SessionContext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Thousands of random actions in the real main window and its windows. Every few hundred the
// document is saved and opened in a fresh window, and every field of the file must be what the
// user made it. A failure names its seed; setting TALLOWBY_SESSION_SEED to it replays the
// session, and TALLOWBY_SESSION_ACTIONS makes it longer or shorter.
constexpr std::uint64_t defaultSeed = 4848;
constexpr int defaultActions = 3000;
constexpr int shortestStretch = 150;
constexpr int longestStretch = 350;

std::uint64_t fromEnvironment(const char *name, std::uint64_t fallback)
{
    bool given = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&given);
    return given ? value : fallback;
}

TEST(LongSessionTest, TheSavedFileHoldsExactlyWhatTheUserDid)
{
    const std::uint64_t seed = fromEnvironment("TALLOWBY_SESSION_SEED", defaultSeed);
    const int actions = int(fromEnvironment("TALLOWBY_SESSION_ACTIONS", defaultActions));
    const std::string replay = "session seed " + std::to_string(seed) +
                               " (replay with TALLOWBY_SESSION_SEED=" + std::to_string(seed) + ")";
    SCOPED_TRACE(replay);
    // Printed first, so that even a crash tells how to replay it.
    std::cout << replay << ", " << actions << " actions" << std::endl;

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RandomSource random(seed);
    ActionLog log;
    SessionContext context(random, log, folder.path());
    SessionActions session(context);
    int nextSave = random.between(shortestStretch, longestStretch);
    for (int action = 1; action <= actions && !::testing::Test::HasFailure(); ++action) {
        log.startAction(action);
        session.performOne();
        if (!::testing::Test::HasFailure() && (action == nextSave || action == actions)) {
            session.saveAndReopen();
            nextSave += random.between(shortestStretch, longestStretch);
        }
    }
    if (::testing::Test::HasFailure())
        ADD_FAILURE() << "the session's last steps:\n" << log.recent();
}

} // namespace
