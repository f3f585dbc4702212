#include "gui/document/RecoveryKeeper.h"

#include "core/history/History.h"
#include "gui/document/Document.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A copy is due a second after the edits pause, and edits that never pause get theirs half a
// minute after the first of them; once a copy is written, the half minute counts afresh.
TEST(RecoveryKeeperTest, EditsWithoutAPauseGetACopyHalfAMinuteAfterTheFirst)
{
    History history;
    Document document(history);
    std::chrono::milliseconds now = 5s;
    RecoveryKeeper keeper(document, [&now] { return now; });
    document.setChanged(true);
    EXPECT_EQ(keeper.nextCopyDue(), std::nullopt);

    keeper.documentChanged();
    EXPECT_EQ(keeper.nextCopyDue(), 6s);
    for (now = 5500ms; now < 35s; now += 500ms) {
        keeper.documentChanged();
        EXPECT_EQ(keeper.nextCopyDue(), std::min<std::chrono::milliseconds>(now + 1s, 35s)) << now.count();
    }

    keeper.keepIfChanged();
    EXPECT_EQ(keeper.nextCopyDue(), std::nullopt);
    now = 40s;
    keeper.documentChanged();
    now = 69500ms;
    keeper.documentChanged();
    EXPECT_EQ(keeper.nextCopyDue(), 70s);
}

// Nothing unsaved, nothing to copy.
TEST(RecoveryKeeperTest, AnUnchangedDocumentWaitsForNoCopy)
{
    History history;
    Document document(history);
    RecoveryKeeper keeper(document, [] { return 1s; });
    keeper.documentChanged();
    EXPECT_EQ(keeper.nextCopyDue(), std::nullopt);
}

} // namespace
