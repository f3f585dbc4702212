/*
 * Checks the window for editing the review line shown in the main window. Unlike the owner's name,
 * a new review is kept only on OK or Exit, while Escape and the close box drop it.
 */
#include "gui/dialogs/ReviewDialog.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/TextEntryClosing.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The text the main window starts with. It is compared character by character, so its spelling and
// its run of blanks have to stay exactly as they are.
const QString oldReview =
    "\"Productive uses for this program are unkown\"             -recent product review";

struct ReviewCase
{
    const char *description;
    QString typed; // replaces the selected review; empty leaves it
    Closing closing;
    QString review;
    bool changed;
};

class ReviewDialogTest : public ::testing::TestWithParam<ReviewCase>
{
protected:
    void SetUp() override
    {
        form = std::make_unique<ReviewDialog>(main, fake.platform);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    ProgramState state;
    FakePlatform fake;
    MainWindow main{state, fake.platform};
    std::unique_ptr<ReviewDialog> form;
};

TEST_F(ReviewDialogTest, OpensWithTheReviewSelected)
{
    // With the old review selected, typing replaces it completely.
    EXPECT_EQ(control<EightBitLineEdit>(*form, "Text1")->selectedText(), oldReview);
    EXPECT_TRUE(control<EightBitLineEdit>(*form, "Text1")->hasFocus());
}

TEST_P(ReviewDialogTest, OnlyOkAndExitStoreTheReview)
{
    const ReviewCase &c = GetParam();
    // An empty string sends no keys, so the old review stays in the box.
    QTest::keyClicks(control<EightBitLineEdit>(*form, "Text1"), c.typed);
    closeTextEntry(*form, c.closing);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(control<QLabel>(main, "Label10")->text(), c.review);
    EXPECT_EQ(state.document.isChanged(), c.changed);
}

// Accepting the same text again with OK must not mark the document as changed.
INSTANTIATE_TEST_SUITE_P(
    ReviewDialog, ReviewDialogTest,
    ::testing::Values(
        ReviewCase{"NewReviewOk", "Works on Mondays", Closing::Ok, "Works on Mondays", true},
        ReviewCase{"NewReviewExit", "Works on Mondays", Closing::Exit, "Works on Mondays", true},
        ReviewCase{"SameReviewOk", "", Closing::Ok, oldReview, false},
        ReviewCase{"NewReviewCloseBox", "Works on Mondays", Closing::CloseBox, oldReview, false},
        ReviewCase{"NewReviewEscaped", "Works on Mondays", Closing::Escape, oldReview, false}),
    [](const ::testing::TestParamInfo<ReviewCase> &test) { return test.param.description; });

} // namespace
