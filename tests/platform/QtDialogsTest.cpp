#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the file dialog once its event loop runs, as a user pressing Save or Cancel would.
void whenDialogShows(bool accept)
{
    QTimer::singleShot(0, [accept] {
        QDialog *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        accept ? dialog->accept() : dialog->reject();
    });
}

FileDialogSettings settingsFor(const QString &initialName)
{
    return {initialName, QStringLiteral("KOV"), QStringLiteral("Tallowby File"), QStringLiteral("KOV|*.kov"),
            false};
}

TEST(QtDialogsTest, SaveAddsTheDefaultExtensionAndGivesTheFullPath)
{
    QTemporaryDir dir;
    whenDialogShows(true);
    EXPECT_EQ(QtDialogs().saveFileName(settingsFor(dir.filePath(QStringLiteral("notes")))),
              dir.filePath(QStringLiteral("notes.KOV")));
}

TEST(QtDialogsTest, CancelledSaveGivesNoName)
{
    QTemporaryDir dir;
    whenDialogShows(false);
    EXPECT_EQ(QtDialogs().saveFileName(settingsFor(dir.filePath(QStringLiteral("notes")))), std::nullopt);
}

TEST(QtDialogsTest, OpenAcceptsANameThatDoesNotExist)
{
    // The program answers a missing file itself, in its own words.
    QTemporaryDir dir;
    whenDialogShows(true);
    EXPECT_EQ(QtDialogs().openFileName(settingsFor(dir.filePath(QStringLiteral("missing.kov")))),
              dir.filePath(QStringLiteral("missing.kov")));
}

} // namespace
