/*
 * Plays a user's random actions on the main window and carries the same change into the session's
 * model, so that the two can be compared afterwards. An action that writes first brings up a view
 * holding its control, works on an EditedText copy of the model's field alongside the real box,
 * then stores the copy back. An action whose command asks something queues the answer in the fake
 * dialogs before triggering the command. New and Open replace the whole model, after the prompt
 * about unsaved changes has been planned.
 */
#include "session/MainWindowActions.h"

#include "core/document/DefaultTexts.h"
#include "fakes/Controls.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "session/ActionLog.h"
#include "session/ClipboardActions.h"
#include "session/EditedText.h"
#include "session/GraphActions.h"
#include "session/ItemListActions.h"
#include "session/Keyboard.h"
#include "session/ModalWindows.h"
#include "session/RandomSource.h"
#include "session/SessionContext.h"
#include "session/Sliders.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <iterator>
#include <vector>

namespace {

constexpr int sectionTextLimit = 2000;
constexpr int titleTypingLimit = 30;
// Counted in characters of the raw answer, before blanks at the ends are removed.
constexpr int companyLimit = 32;

} // namespace

// A section whose box has not been made yet counts as not shown. isHidden() asks about the box's
// own state, so the result does not depend on the window being visible on the screen.
int MainWindowActions::shownSection() const
{
    for (int section = 1; section <= 6; ++section)
        if (const LimitedTextBox *box = madeSectionBox(m_context.main(), section); box && !box->isHidden())
            return section;
    return 0;
}

// Views are reached through the main view, so going from section 3 to section 5 takes two clicks:
// return, then the button of section 5. Asking for 0 with no text view open does nothing.
void MainWindowActions::openView(int section)
{
    MainWindow &main = m_context.main();
    if (main.isTextViewOpen()) {
        m_context.log.add("  RETURN");
        QTest::mouseClick(control<QPushButton>(main, "Command1"), Qt::LeftButton);
    }
    if (section == 0)
        return;
    // Command1 serves both ways: in a text view it returns, in the main view it opens section 1.
    // The return above must therefore come first, or this click would leave the view instead of
    // opening one.
    QPushButton *button =
        section == 1 ? control<QPushButton>(main, "Command1") : sectionButton(main, section);
    m_context.log.add("  click " + button->objectName().toStdString());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Draws a random number only when no text view is open, so a view already open is kept for several
// actions in a row.
int MainWindowActions::someTextView()
{
    if (shownSection() == 0)
        openView(m_context.random.between(1, 6));
    // Asks the window again instead of handing back the number drawn, so callers index the model
    // by the section really on show.
    return shownSection();
}

void MainWindowActions::switchView()
{
    m_context.log.add("switch view");
    // The draw may be the section already open, which is then left and opened again.
    openView(m_context.random.between(0, 6));
}

// The view must be settled first, because the section decides both the model field and the box.
// The field is a reference into the model, and the typist changes only the copy, so the last line
// is what brings the edit into the model.
void MainWindowActions::editSectionText()
{
    m_context.log.add("write in a section");
    const int section = someTextView();
    std::string &field = m_context.model.sectionText(section);
    EditedText text(field, sectionTextLimit);
    m_context.typist.edit(*sectionBox(m_context.main(), section), text);
    field = text.text();
}

void MainWindowActions::useClipboard()
{
    m_context.log.add("Edit menu on a section");
    MainWindow &main = m_context.main();
    const int section = someTextView();
    std::string &field = m_context.model.sectionText(section);
    EditedText text(field, sectionTextLimit);
    // The four menu actions are matched by position: select all, copy, cut, paste. Cut and Paste
    // change the text, hence the store back into the model afterwards.
    ClipboardActions::use(m_context, *sectionBox(main, section), text,
                          {control<QAction>(main, "menuselectall"), control<QAction>(main, "menucopy"),
                           control<QAction>(main, "menucut"), control<QAction>(main, "menupaste")});
    field = text.text();
}

// The title box belongs to view 1 and is made when that view first opens, so the view has to be
// opened before the box is looked up.
void MainWindowActions::editTitle()
{
    m_context.log.add("write the title");
    if (shownSection() != 1)
        openView(1);
    EditedText title(m_context.model.projecttitle, titleTypingLimit);
    m_context.typist.edit(*control<EightBitLineEdit>(m_context.main(), "Text7"), title);
    m_context.model.projecttitle = title.text();
}

// One scroll bar, HScroll2, serves the section views; the section on show decides which confidence
// in the model goes with it.
void MainWindowActions::moveSectionSlider()
{
    m_context.log.add("section confidence");
    const int section = someTextView();
    Sliders::move(m_context.random, m_context.log, *control<QScrollBar>(m_context.main(), "HScroll2"),
                  m_context.model.confidence(section));
}

void MainWindowActions::moveRatingSlider()
{
    m_context.log.add("project rating");
    Sliders::move(m_context.random, m_context.log, *control<QScrollBar>(m_context.main(), "HScroll1"),
                  m_context.model.rating);
}

void MainWindowActions::chooseColour()
{
    // The menu indexes used are not continuous: 14 follows 7.
    const std::vector<int> items = {0, 1, 2, 3, 4, 5, 6, 7, 14};
    const int item = m_context.random.pick(items);
    m_context.log.add("Background Color " + std::to_string(item));
    control<QAction>(m_context.main(), ("menucolor2(" + std::to_string(item) + ")").c_str())->trigger();
    // The document counts colours from 1 and the menu from 0: item 0 is stored as 1, item 14 as
    // 15.
    m_context.model.backcolor = item + 1;
}

// Of 100 draws, 0 to 9 give a null answer, 10 to 14 four blanks, 15 to 84 a text of 1 to 30
// characters, and 85 to 99 one of 33 to 45, which is over the limit and must be cut.
void MainWindowActions::enterCompany()
{
    RandomSource &random = m_context.random;
    const int choice = random.below(100);
    QString answer;
    if (choice < 10)
        answer = QString();
    else if (choice < 15)
        answer = QStringLiteral("    ");
    else
        answer = Keyboard::randomText(random, Keyboard::Box::SingleLine,
                                      choice < 85 ? random.between(1, 30) : random.between(33, 45));
    // One answer in five gets blanks around it, the null one included, which then becomes five
    // blanks.
    if (random.chance(20))
        answer = QStringLiteral("  ") + answer + QStringLiteral("   ");
    m_context.log.add("Company Name " + Keyboard::readable(answer));
    m_context.dialogs().inputAnswers.push_back(answer);
    control<QAction>(m_context.main(), "menucompany")->trigger();
    // An answer with nothing but blanks leaves the company as it was.
    if (DocumentModel::withoutBlanksAtEnds(Keyboard::fileForm(answer)).empty())
        return;
    // The cut comes before the trimming, so leading blanks use up part of the limit: two blanks
    // and 33 letters are cut to 32 characters, which leaves 30 letters.
    m_context.model.company =
        DocumentModel::withoutBlanksAtEnds(Keyboard::fileForm(answer.left(companyLimit)));
}

// The command may find nothing and open no window; then it just runs and the editor callback is
// not called. A modal window of another kind is reported as a failure.
void MainWindowActions::search(QAction *command)
{
    ModalWindows::whileOpen<ItemListEditor>([command] { command->trigger(); },
                                            [this](ItemListEditor &editor) { m_itemLists.work(editor); });
}

// Draws below 70 search for a piece of existing text, those below 15 in capitals; 70 to 89 search
// for a random name, and 90 to 99 leave the answer null. With nothing written yet, draws below 70
// fall through to the random name.
void MainWindowActions::findFirst()
{
    RandomSource &random = m_context.random;
    DocumentModel &model = m_context.model;
    // These point into the model's own strings, so the model must not change until the piece has
    // been cut out.
    std::vector<const std::string *> texts;
    for (const std::string &text : model.sectionTexts)
        if (!text.empty())
            texts.push_back(&text);
    for (const DocumentModel::ItemList &list : model.lists)
        for (int item = 0; item < list.count; ++item)
            if (!list.items[std::size_t(item)].text.empty())
                texts.push_back(&list.items[std::size_t(item)].text);
    QString answer;
    const int choice = random.below(100);
    if (choice < 70 && !texts.empty()) {
        // A piece of what is written, so that the search finds something.
        const std::string &text = *random.pick(texts);
        // The start lies inside the text, so the piece has at least one character; substr stops at
        // the end. From "abc", start 2 and length 5 give "c".
        const int start = random.below(int(text.size()));
        answer = Keyboard::controlForm(text.substr(std::size_t(start), std::size_t(random.between(1, 5))));
        if (choice < 15)
            answer = answer.toUpper();
    } else if (choice < 90) {
        answer = Keyboard::randomName(random, random.between(1, 6));
    }
    m_context.log.add("Find first " + Keyboard::readable(answer));
    m_context.dialogs().inputAnswers.push_back(answer);
    search(control<QAction>(m_context.main(), "menufind"));
}

void MainWindowActions::findNext()
{
    m_context.log.add("Find Next");
    search(control<QAction>(m_context.main(), "menufindnext"));
}

// Must run before the command is triggered, since it queues the answers the command will use. An
// unchanged document brings no prompt, so nothing is queued. Otherwise draws 0 to 4 mean Cancel, 5
// to 9 Esc, 10 to 39 Yes and 40 to 99 No.
bool MainWindowActions::answerSavePrompt(const char *command)
{
    if (!m_context.state().document.isChanged()) {
        m_context.log.add(command);
        return true;
    }
    const int choice = m_context.random.below(100);
    // Esc or the close box answers nothing: the command ends as Cancel ends it.
    const MessageAnswer answer = choice < 5    ? MessageAnswer::Cancel
                                 : choice < 10 ? MessageAnswer::NoButton
                                 : choice < 40 ? MessageAnswer::Yes
                                               : MessageAnswer::No;
    m_context.dialogs().messageAnswers.push_back(answer);
    if (answer != MessageAnswer::Yes) {
        const char *said = answer == MessageAnswer::No       ? ", No"
                           : answer == MessageAnswer::Cancel ? ", Cancel"
                                                             : ", Esc";
        m_context.log.add(std::string(command) + said);
        // Of the three answers handled here, only No lets the command go on.
        return answer == MessageAnswer::No;
    }
    QString file = QString::fromStdString(m_context.state().document.fileName());
    if (file == QLatin1String(DefaultTexts::untitled)) {
        file = m_context.newFileName(QStringLiteral("asked"));
        m_context.dialogs().saveAnswers.push_back(file);
    }
    m_context.log.add(std::string(command) + ", Yes, saved as " + file.toStdString());
    m_graph.documentSaved();
    // Records the model while it still describes the document being saved; the caller replaces it
    // afterwards.
    m_context.savedFiles[file] = m_context.model;
    return true;
}

// Swapping the model makes it differ from the one before the action, which performOne would take
// for an edit. changeLeftUnmarked prevents that, and the demand left by earlier edits is dropped
// with the old document.
void MainWindowActions::documentReplaced(const DocumentModel &document)
{
    m_context.model = document;
    m_context.changeLeftUnmarked = true;
    m_context.mustBeMarkedChanged = false;
    m_graph.documentReplaced();
}

void MainWindowActions::newDocument()
{
    const bool goesOn = answerSavePrompt("New");
    // Triggered even when the user cancels, because the prompt has to take the queued answer; only
    // the model's replacement depends on goesOn.
    control<QAction>(m_context.main(), "menunew")->trigger();
    if (goesOn)
        documentReplaced(DocumentModel());
}

void MainWindowActions::openSavedFile()
{
    if (m_context.savedFiles.empty())
        return;
    // The iterator is held across answerSavePrompt, which may add an entry, so savedFiles must be
    // a container whose iterators survive insertion. If Yes saves onto this very file, the entry
    // already holds the newer model when it is read below.
    auto file = m_context.savedFiles.begin();
    std::advance(file, m_context.random.below(int(m_context.savedFiles.size())));
    const bool goesOn = answerSavePrompt("Open");
    m_context.log.add("  " + file->first.toStdString());
    // A cancelled prompt ends the command before it asks for a file, and an answer left in the
    // queue would fail the check after the action.
    if (goesOn)
        m_context.dialogs().openAnswers.push_back(file->first);
    control<QAction>(m_context.main(), "MENUOPEN")->trigger();
    if (goesOn)
        documentReplaced(file->second.asRead());
}
