/*
 * Runs QtDialogs with real Qt dialogs and answers them from zero timers. The dialog calls block in
 * an event loop of their own, so the answer has to be queued before the call. It then fires inside
 * that loop, where the dialog is the active modal widget. The file dialog tests check the returned
 * name, and the message test measures the box while it is still open.
 */
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the file dialog once its event loop runs, as a user pressing Save or Cancel would.
void whenDialogShows(bool accept)
{
    QTimer::singleShot(0, [accept] {
        // Held as a QDialog because accept() is protected in QFileDialog but public in its base.
        // The cast gives null if some other widget is modal.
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
    // The name has no extension, so the default is added just as the settings spell it: notes
    // becomes notes.KOV.
    EXPECT_EQ(QtDialogs().saveFileName(settingsFor(dir.filePath(QStringLiteral("notes")))),
              dir.filePath(QStringLiteral("notes.KOV")));
}

TEST(QtDialogsTest, CancelledSaveGivesNoName)
{
    QTemporaryDir dir;
    whenDialogShows(false);
    // nullopt sets a cancel apart from a name, even an empty one.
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

TEST(QtDialogsTest, ALongRunWithoutBlanksIsWrappedWholeInsideTheScreen)
{
    // The 880 letters hold no blank, so wrapping between words alone could not fit them in.
    const QString command =
        QStringLiteral("Run this Program: /opt/") + QString(880, u'x') + QStringLiteral("/Edit Plan.TXT");
    QString shownText;
    QRect box;
    bool fits = false;
    QTimer::singleShot(0, [&] {
        auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(message, nullptr);
        const auto *label = message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shownText = label->text();
        box = message->frameGeometry();
        // Lays the text out again at the label's width, with height to spare. A run that cannot be
        // broken would come out wider than the label, and cut-off lines would need more height
        // than it has.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                               Qt::TextWordWrap, label->text());
        fits = needed.width() <= label->width() && needed.height() <= label->height();
        message->accept();
    });
    QtDialogs().message(command, MessageIcon::Question, MessageButtons::YesNoCancel);
    // The break opportunities are the window's own: every character is still there, in order.
    EXPECT_EQ(QString(shownText).remove(QChar(0x200B)), command);
    EXPECT_TRUE(fits);
    EXPECT_TRUE(QApplication::primaryScreen()->geometry().contains(box));
}

} // namespace
