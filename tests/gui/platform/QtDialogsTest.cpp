#include "gui/platform/QtDialogs.h"
#include "CaseName.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Answers the file dialog once its event loop runs, as a user pressing Save or Cancel would.
void whenDialogShows(bool accept)
{
    // The timer only becomes due when an event loop runs, and the next one to run is the dialog's
    // own. That is why this is called before the dialog is opened.
    QTimer::singleShot(0, [accept] {
        // Held as a QDialog because accept() is public there but protected in QFileDialog; the
        // call is virtual, so the file dialog's own handling of the typed name still runs.
        QDialog *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        accept ? dialog->accept() : dialog->reject();
    });
}

// How a user leaves a message box.
enum class Leaving { Esc, CloseBox, Yes, No, Cancel, Enter };

struct BoxCase
{
    const char *name;
    MessageButtons buttons;
    Leaving leaving;
    MessageAnswer expected;
};

// Queues one answer to the next message box. Like whenDialogShows, it must be called before the
// call that opens the box.
void whenBoxShows(Leaving leaving)
{
    QTimer::singleShot(0, [leaving] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        switch (leaving) {
        case Leaving::Esc:
            // Sent as a key press to the box itself, so the box's own handling of Escape decides
            // what happens; no button is named here.
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Leaving::CloseBox:
            box->close();
            break;
        // Return names no button either, so the answer shows which one the box takes as its
        // default: Yes for a YesNo box.
        case Leaving::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Leaving::Yes:
        case Leaving::No:
        case Leaving::Cancel: {
            const auto standard = leaving == Leaving::Yes  ? QMessageBox::Yes
                                  : leaving == Leaving::No ? QMessageBox::No
                                                           : QMessageBox::Cancel;
            // button() gives null when the box was built without that standard button. The check
            // turns a wrong set of buttons into a test failure instead of a call through a null
            // pointer.
            ASSERT_NE(box->button(standard), nullptr);
            box->button(standard)->click();
            break;
        }
        }
    });
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase>
{
};

// The answer has to tell a pressed button from a box that was merely closed. A caller can then
// treat NoButton as no decision, which is different from No.
TEST_P(MessageBoxTest, OnlyAButtonAnswersAQuestion)
{
    whenBoxShows(GetParam().leaving);
    EXPECT_EQ(QtDialogs().message(QStringLiteral("Data has changed.\r\nSave   plan.kov ?"),
                                  MessageIcon::Exclamation, GetParam().buttons),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    ::testing::Values(
        BoxCase{"YesNoEscape", MessageButtons::YesNo, Leaving::Esc, MessageAnswer::NoButton},
        BoxCase{"YesNoCloseBox", MessageButtons::YesNo, Leaving::CloseBox, MessageAnswer::NoButton},
        BoxCase{"YesNoYesButton", MessageButtons::YesNo, Leaving::Yes, MessageAnswer::Yes},
        BoxCase{"YesNoNoButton", MessageButtons::YesNo, Leaving::No, MessageAnswer::No},
        BoxCase{"YesNoEnter", MessageButtons::YesNo, Leaving::Enter, MessageAnswer::Yes},
        BoxCase{"YesNoCancelEscape", MessageButtons::YesNoCancel, Leaving::Esc, MessageAnswer::NoButton},
        BoxCase{"YesNoCancelCloseBox", MessageButtons::YesNoCancel, Leaving::CloseBox,
                MessageAnswer::NoButton},
        BoxCase{"YesNoCancelCancelButton", MessageButtons::YesNoCancel, Leaving::Cancel,
                MessageAnswer::Cancel},
        BoxCase{"YesNoCancelNoButton", MessageButtons::YesNoCancel, Leaving::No, MessageAnswer::No},
        BoxCase{"OkEscape", MessageButtons::Ok, Leaving::Esc, MessageAnswer::Ok},
        BoxCase{"OkCloseBox", MessageButtons::Ok, Leaving::CloseBox, MessageAnswer::Ok}),
    CaseName());

TEST(QtDialogsTest, AQuestionShowsOnlyItsOwnButtons)
{
    // Reads the buttons while the box is on screen, since visibility can only be judged then.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QStringList shown;
        // The search covers all descendants of the box, so it also finds buttons that are present
        // but hidden. Only the visible ones count as shown.
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            if (button->isVisible())
                shown << button->text().remove(QLatin1Char('&'));
        // Button order differs between desktop styles, so the names are sorted before comparing.
        // The mnemonic mark is already gone by then: "&Yes" has become "Yes".
        shown.sort();
        EXPECT_EQ(shown, QStringList({"No", "Yes"}));
        // Ends the modal loop; without it message() would not return. The answer No is checked
        // below.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(QtDialogs().message(QStringLiteral("Save?"), MessageIcon::Exclamation, MessageButtons::YesNo),
              MessageAnswer::No);
}

// Settings shared by the file dialog tests: upper case default extension, lower case filter
// pattern. The difference lets a test see which of the two a result came from. The closing false
// turns the replace question off; the test about replacing switches it on itself.
FileDialogSettings settingsFor(const QString &initialName)
{
    return {initialName, QStringLiteral("KOV"), QStringLiteral("Tallowby File"), QStringLiteral("KOV|*.kov"),
            false};
}

// "notes" has no extension, so the default one is added exactly as spelled in the settings: the
// result ends in ".KOV", not in the ".kov" of the filter.
TEST(QtDialogsTest, SaveAddsTheDefaultExtensionAndGivesTheFullPath)
{
    QTemporaryDir dir;
    whenDialogShows(true);
    EXPECT_EQ(QtDialogs().saveFileName(settingsFor(dir.filePath(QStringLiteral("notes")))),
              dir.filePath(QStringLiteral("notes.KOV")));
}

// Cancelling must give no value at all, not an empty name and not the name that was suggested.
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
    // Accepting must close the dialog although no such file exists. A dialog that insisted on an
    // existing file would stay open here.
    whenDialogShows(true);
    EXPECT_EQ(QtDialogs().openFileName(settingsFor(dir.filePath(QStringLiteral("missing.kov")))),
              dir.filePath(QStringLiteral("missing.kov")));
}

// The dialog as it shows: the desktop's own where it has one (the tests ask for Qt's), the
// filter named as the program names it, every letter case of the extension listed.
TEST(QtDialogsTest, FilterShowsAsTheProgramNamesItAndMatchesEveryLetterCase)
{
    // Four files, three of which have the extension in differing letter case; other.txt is there
    // to prove that the filter leaves something out.
    QTemporaryDir dir;
    for (const char *name : {"PLAN.KOV", "notes.kov", "Mixed.KoV", "other.txt"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    // detailsHidden starts with the value that fails, so the test cannot pass on it unless the
    // timer has really read the dialog.
    bool native = true, detailsHidden = false;
    QStringList filters, listed;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The option is read, not the look of the window: unset means that QtDialogs itself did
        // not refuse the desktop's dialog, even though the widgets searched for below are those of
        // Qt's own.
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        detailsHidden = dialog->testOption(QFileDialog::HideNameFilterDetails);
        // The object names are those Qt gives the parts of its own dialog. A native dialog has no
        // such children, and the lookup would give null.
        const auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i)
            filters << types->itemText(i);
        const auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // Qt's file model reads the folder in the background, so the list may be empty or partial
        // at first. The check rebuilds the listing from nothing on each try and holds once exactly
        // three rows are there.
        const auto visibleFiles = [&] {
            listed.clear();
            // Rows are counted below the view's root index, which stands for the folder on show;
            // the top of the model is the file system itself.
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                listed << view->model()->index(row, 0, root).data().toString();
            listed.sort();
            return listed.size() == 3;
        };
        // Keeps events running between tries, which the model needs in order to deliver its rows,
        // and gives up after a time limit.
        EXPECT_TRUE(QTest::qWaitFor(visibleFiles));
        dialog->reject();
    });
    // The pattern is passed as the name, in upper case, and must still list all three spellings.
    // The dialog was rejected, so the returned name is of no interest.
    QtDialogs().openFileName(settingsFor(dir.filePath(QStringLiteral("*.KOV"))));
    EXPECT_TRUE(native);
    EXPECT_TRUE(detailsHidden);
    EXPECT_EQ(filters, QStringList{QStringLiteral("KOV (*.kov)")});
    // The sort goes by character code, where capitals precede small letters; hence "PLAN.KOV"
    // comes before "notes.kov".
    EXPECT_EQ(listed, (QStringList{"Mixed.KoV", "PLAN.KOV", "notes.kov"}));
}

// "notes" typed where notes.KOV exists becomes notes.KOV only after the dialog: the question
// about replacing it must be about that name. No shows the dialog again, Yes takes the name.
TEST(QtDialogsTest, ReplacingANameTheExtensionCompletesIsAskedFirst)
{
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("notes.KOV"))).open(QIODevice::WriteOnly);
    FileDialogSettings settings = settingsFor(dir.filePath(QStringLiteral("notes")));
    settings.confirmOverwrite = true;
    for (const bool replace : {false, true}) {
        QStringList questions;
        int dialogsShown = 0;
        // Answers still due when the dialog has gone die with this round, not in a later test.
        QObject round;
        std::function<void()> answerNext;
        answerNext = [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (QDialog *dialog = qobject_cast<QFileDialog *>(modal)) {
                // Accepted the first time; after a No the second showing is cancelled.
                ++dialogsShown == 1 ? dialog->accept() : dialog->reject();
            } else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
                questions << question->text();
                // Enter keeps the file: replacing it must be chosen.
                EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
                question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                QTimer::singleShot(10, &round, answerNext);
                return;
            }
            if (questions.size() < 2 && dialogsShown < 3)
                QTimer::singleShot(10, &round, answerNext);
        };
        QTimer::singleShot(0, &round, answerNext);
        const std::optional<QString> name = QtDialogs().saveFileName(settings);
        EXPECT_EQ(questions,
                  QStringList{QStringLiteral("notes.KOV already exists.\nDo you want to replace it?")});
        if (replace) {
            EXPECT_EQ(name, dir.filePath(QStringLiteral("notes.KOV")));
            EXPECT_EQ(dialogsShown, 1);
        } else {
            EXPECT_EQ(name, std::nullopt);
            EXPECT_EQ(dialogsShown, 2);
        }
    }
}

// The input box gives what the user left in it on OK, and nothing at all when it is cancelled, however
// it is left: the default text shown in it is no answer.
TEST(QtDialogsTest, ACancelledInputBoxGivesAnEmptyText)
{
    for (const Leaving leaving : {Leaving::Esc, Leaving::CloseBox, Leaving::Enter}) {
        QTimer::singleShot(0, [leaving] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (leaving == Leaving::CloseBox)
                box->close();
            else
                QTest::keyClick(box, leaving == Leaving::Esc ? Qt::Key_Escape : Qt::Key_Return);
        });
        const QString answer =
            QtDialogs().input(QStringLiteral("Your company name"), QStringLiteral("Your company name"),
                              QStringLiteral("Corvane"));
        EXPECT_EQ(answer, leaving == Leaving::Enter ? QStringLiteral("Corvane") : QString()) << int(leaving);
    }
}

// What an input box shows when it is up, and the size a box newly made for the same texts takes.
struct ShownInputBox
{
    QInputDialog *box = nullptr;
    QString title;
    QString label;
    QString text;
    QString selected;
    bool textFocused = false;
    QSize size;
};

ShownInputBox whenInputBoxShows(const std::function<void(QInputDialog &)> &leave)
{
    ShownInputBox shown;
    QTimer::singleShot(0, [&shown, leave] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto *edit = box->findChild<QLineEdit *>();
        shown = {box,          box->windowTitle(),   box->findChild<QLabel *>()->text(),
                 edit->text(), edit->selectedText(), box->focusWidget() == edit,
                 box->size()};
        leave(*box);
    });
    return shown;
}

// A window's input box is kept between uses, and each opening still shows only its own texts,
// sized for them, with its text focused and all selected, however the last one was left: here
// with another text typed and the OK button pressed, which took the focus.
TEST(QtDialogsTest, AKeptInputBoxOpensAsANewOne)
{
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QtDialogs dialogs;
    const ShownInputBox first = whenInputBoxShows([](QInputDialog &box) {
        box.findChild<QLineEdit *>()->setText(QStringLiteral("Corvane Holdings"));
        QPushButton *ok = box.findChild<QPushButton *>();
        ok->setFocus();
        ok->click();
    });
    EXPECT_EQ(dialogs.input(QStringLiteral("Your company name, as every printed page will show it"),
                            QStringLiteral("Your company name"), QStringLiteral("Corvane")),
              QStringLiteral("Corvane Holdings"));
    // As the window manager gives the focus back.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    const ShownInputBox second = whenInputBoxShows([](QInputDialog &box) { box.reject(); });
    dialogs.input(QStringLiteral("Find"), QStringLiteral("Find"), QStringLiteral("plan"));

    QInputDialog fresh(&window);
    fresh.setWindowTitle(QStringLiteral("Find"));
    fresh.setLabelText(QStringLiteral("Find"));
    fresh.show();
    EXPECT_EQ(second.box, first.box);
    EXPECT_EQ(second.title, QStringLiteral("Find"));
    EXPECT_EQ(second.label, QStringLiteral("Find"));
    EXPECT_EQ(second.text, QStringLiteral("plan"));
    EXPECT_EQ(second.selected, QStringLiteral("plan"));
    EXPECT_TRUE(second.textFocused);
    EXPECT_EQ(second.size, fresh.size());
}

// A path with no blanks offers word wrap no place to break, so a plain label would run off the
// screen or be cut. The box must break it and still show every character.
TEST(QtDialogsTest, ALongRunWithoutBlanksIsWrappedWholeInsideTheScreen)
{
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
        // Measures the text as wrapped to the label's real width, with a height too large to
        // matter. A width above the label's means an unbroken run sticks out; a height above it
        // means lines are cut off at the bottom.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                               Qt::TextWordWrap, label->text());
        fits = needed.width() <= label->width() && needed.height() <= label->height();
        message->accept();
    });
    QtDialogs().message(command, MessageIcon::Question, MessageButtons::YesNoCancel);
    // The break opportunities are the window's own: every character is still there, in order.
    EXPECT_EQ(QString(shownText).remove(QChar(0x200B)), command);
    EXPECT_TRUE(fits);
    // Uses the frame geometry, so the title bar and borders have to be on the screen too, not just
    // the content.
    EXPECT_TRUE(QApplication::primaryScreen()->geometry().contains(box));
}

// The desktop's title bar shows the title in a bold font beside the window's icon, its three
// caption buttons and the gaps between them, together about five times as wide as the bar is
// high; a box narrower than that cuts the title down to "T...W".
TEST(QtDialogsTest, AShortMessageStillShowsItsWholeTitle)
{
    int width = 0;
    int needed = 0;
    // Starts as a value that the check below rejects, so a timer body that never reached the box
    // cannot go unnoticed.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QFont bold = box->font();
        bold.setBold(true);
        const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
        // The width wanted is the title in bold plus five bar heights. With a bar 30 pixels high,
        // 150 pixels are added to the title's own width.
        needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 5 * bar;
        width = box->width();
        icon = box->icon();
        box->accept();
    });
    QtDialogs().message(QStringLiteral("No item current"), MessageIcon::Information, MessageButtons::Ok);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_GE(width, needed);
}

// A pattern handed back by the dialog comes back to it as the filter of its list.
TEST(QtDialogsTest, AWildcardNameFiltersTheList)
{
    QTemporaryDir dir;
    QTimer::singleShot(0, [&dir] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Both sides are made absolute in the same way, so that only the folder is compared, not
        // how its path was written.
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        // The pattern must be the selected filter, and the folder before it must have been split
        // off: the filter starts with "plan*", not with a path.
        EXPECT_TRUE(dialog->selectedNameFilter().startsWith("plan*"))
            << dialog->selectedNameFilter().toStdString();
        dialog->reject();
    });
    QtDialogs().saveFileName(settingsFor(dir.filePath(QStringLiteral("plan*"))));
}

} // namespace
