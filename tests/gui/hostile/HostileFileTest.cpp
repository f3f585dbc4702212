/*
 * Builds damaged or extreme project files in memory and drives the real main window through them
 * with fake dialogs, clipboard, starter and printer. Builder functions return a record or raw
 * bytes, and a table of named cases feeds them to one long parameterised test. For each case the
 * fixture writes the bytes to a temporary folder, opens them through the menu, and then searches,
 * edits, prints, graphs, saves and reopens the same document, so later steps see what earlier ones
 * left. Modal windows block the command that opened them, so a polling helper inspects and closes
 * them from inside their own event loops. A second, smaller fixture checks that particular odd
 * values are kept as the file held them.
 */
#include "core/document/DefaultTexts.h"
#include "core/document/FieldText.h"
#include "core/document/ProjectRecord.h"
#include "core/graph/GraphRules.h"
#include "core/printing/PrintPages.h"
#include "fakes/Controls.h"
#include "fakes/FakePlatform.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/HistoryDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/document/Document.h"
#include "gui/document/ProgramState.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/PrinterChoice.h"
#include "gui/printing/PrintCommand.h"
#include "gui/views/ConfidenceChart.h"
#include "gui/views/HelpWindow.h"
#include "gui/views/NewsStoryWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using namespace std::string_literals;

// The default length of a built file. The cases for longer files append bytes after this many, so
// the record at the front stays whole.
constexpr int recordSize = ProjectRecord::fileSize;

// Writes the two leading bytes that let the program take a file as a project; the test stops at
// once if opening reports an invalid format. The caller must pass at least two bytes, since the
// indexes are not checked.
void markAsProject(Bytes &bytes)
{
    bytes[0] = 0xF0;
    bytes[1] = 0x12;
}

// The mark goes on after the fill, so filledWith(0xFF) yields F0 12 FF FF and so on: everything
// but the first two bytes is the fill.
Bytes filledWith(unsigned char byte, std::size_t size = recordSize)
{
    Bytes bytes(size, byte);
    markAsProject(bytes);
    return bytes;
}

// The raw output of mt19937 is the same everywhere; its distributions are not.
Bytes randomBytes(std::uint32_t seed, std::size_t size = recordSize)
{
    // A fixed seed gives the same file on each run, so a failing random case can be repeated from
    // its name. Only the low eight bits of each 32-bit output are used.
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (unsigned char &byte : bytes)
        byte = static_cast<unsigned char>(generator() & 0xFF);
    markAsProject(bytes);
    return bytes;
}

// Takes the record by value, so the caller's bytes stay as they were. The tail byte fills only
// what resize adds; a size below the record's length would cut the record instead.
Bytes withTail(Bytes record, std::size_t size, unsigned char tailByte)
{
    record.resize(size, tailByte);
    return record;
}

// Every item of both lists named and noted, whatever the counts say, so a count that reaches too
// far has something to read there too.
ProjectRecord withFullLists(std::int16_t first, std::int16_t second)
{
    ProjectRecord record;
    record.itemcount = {first, second};
    record.listflag = {first, second};
    for (int list = 0; list < ProjectRecord::listCount; ++list)
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
            // Numbers count from one, so list 0, item 2 is named "item 1.3". Each text is
            // different, which shows where a wrongly read item came from.
            const std::string number = std::to_string(list + 1) + "." + std::to_string(item + 1);
            record.itemname[list][item] = "item " + number;
            record.itemtext[list][item] = "note " + number + " about the harbour crane";
        }
    return record;
}

// Puts one value in the number fields while the list counts stay at 20, so a failure points to the
// numbers and not to the counts.
ProjectRecord withNumbers(std::int16_t value)
{
    ProjectRecord record = withFullLists(20, 20);
    record.rating = value;
    record.backcolor = value;
    for (int section = 1; section <= 8; ++section)
        record.confidence(section) = value;
    record.barheight.fill(value);
    record.sectiontext(1) = "a crane for the harbour";
    record.legendlabel = {"cost", "time", "risk"};
    return record;
}

// Neighbouring numbers at opposite extremes, so sums and differences overflow 16 bits.
ProjectRecord withMixedNumbers()
{
    ProjectRecord record = withFullLists(32767, -32768);
    record.rating = 32767;
    record.backcolor = -32768;
    // Odd sections get 32767 and even ones -32768. Sections 1 and 2 thus differ by 65535, which
    // does not fit 16 bits.
    for (int section = 1; section <= 8; ++section)
        record.confidence(section) = section % 2 ? 32767 : -32768;
    for (int bar = 0; bar < 9; ++bar)
        record.barheight[bar] = bar % 2 ? -32768 : 32767;
    record.legendlabel = {"up", "down", "sideways"};
    return record;
}

// Repeats the pattern over every text field to its full width.
ProjectRecord withTexts(const std::string &pattern)
{
    ProjectRecord record = withFullLists(20, 20);
    // Whole copies of the pattern are added until the width is reached, then the excess is cut.
    // The pattern "ab\r" in a field 11 wide grows to 12 bytes and loses the last one, ending in
    // "ab". An empty pattern would loop for ever.
    const auto fill = [&pattern](std::string &field, std::size_t width) {
        field.clear();
        while (field.size() < width)
            field += pattern;
        field.resize(width);
    };
    fill(record.yourname, 18);
    fill(record.sectiontext(1), 2000);
    fill(record.projecttitle, 150);
    for (int section = 2; section <= 6; ++section)
        fill(record.sectiontext(section), 2000);
    for (int section = 2; section <= 8; ++section)
        fill(record.sectionname(section), 11);
    fill(record.review, 80);
    fill(record.company, 32);
    for (int list = 0; list < ProjectRecord::listCount; ++list)
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
            fill(record.itemtext[list][item], ProjectRecord::itemTextWidth);
            fill(record.itemname[list][item], ProjectRecord::itemNameWidth);
        }
    for (std::string &label : record.vertlabel)
        fill(label, 10);
    for (std::string &label : record.horizlabel)
        fill(label, 10);
    for (std::string &label : record.legendlabel)
        fill(label, 25);
    fill(record.graphtitle, 40);
    return record;
}

// Each text field starts with a lone line feed and ends with a carriage return, so a field's last
// byte and the next field's first make a CR LF that belongs to neither.
ProjectRecord withSplitLineBreaks()
{
    // The s suffix makes a std::string of all five bytes; as a plain C string the pattern would
    // end at its zero byte.
    ProjectRecord record = withTexts("\n\xFF\0x\r"s);
    // Overwrites the first and last byte in place, so the width stays the same. The field must not
    // be empty, which holds because withTexts has just filled it.
    const auto edges = [](std::string &field) {
        field.front() = '\n';
        field.back() = '\r';
    };
    edges(record.yourname);
    edges(record.sectiontext(1));
    edges(record.projecttitle);
    for (int section = 2; section <= 6; ++section)
        edges(record.sectiontext(section));
    for (int section = 2; section <= 8; ++section)
        edges(record.sectionname(section));
    edges(record.review);
    edges(record.company);
    for (int list = 0; list < ProjectRecord::listCount; ++list)
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item) {
            edges(record.itemtext[list][item]);
            edges(record.itemname[list][item]);
        }
    edges(record.graphtitle);
    return record;
}

// Distinct words in every text, more than the word list takes.
ProjectRecord withManyWords()
{
    ProjectRecord record = withFullLists(20, 20);
    int counter = 0;
    // The counter is shared by all the fields, so words go on being new from one field to the
    // next. Each word takes five bytes with its separator, so a 2000-byte section holds 400 of
    // them.
    const auto fill = [&counter](std::string &field, std::size_t width) {
        field.clear();
        while (field.size() < width) {
            std::string word;
            // Writes the counter in base 26 with the lowest digit first: 0 gives "aaaa", 1 gives
            // "baaa" and 26 gives "abaa". Words repeat only after 456976 of them.
            for (int n = counter++, letter = 0; letter < 4; ++letter, n /= 26)
                word += char('a' + n % 26);
            // The counter has already moved on here, so the seventh word is the first to be
            // followed by a carriage return instead of a space.
            field += word + (counter % 7 ? " " : "\r");
        }
        field.resize(width);
    };
    fill(record.sectiontext(1), 2000);
    for (int section = 2; section <= 6; ++section)
        fill(record.sectiontext(section), 2000);
    for (int list = 0; list < ProjectRecord::listCount; ++list)
        for (int item = 0; item < ProjectRecord::itemsPerList; ++item)
            fill(record.itemtext[list][item], ProjectRecord::itemTextWidth);
    return record;
}

Bytes bytesOf(const ProjectRecord &record)
{
    return record.toBytes();
}

// Holds a function instead of the bytes, so listing the cases when the tests are registered builds
// no files; SetUp calls it for the case being run.
struct HostileCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest demands.
    std::string name;
    std::function<Bytes()> bytes;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name and not
// a dump of the object's bytes.
std::ostream &operator<<(std::ostream &out, const HostileCase &hostile)
{
    return out << hostile.name;
}

// The cases go from whole files of one byte or random bytes, through records with one kind of
// field driven to its limits, to files longer than a record. Patterns with zero bytes need the s
// suffix, or they would be cut at the first zero.
std::vector<HostileCase> hostileCases()
{
    return {
        {"AllBlanks", [] { return filledWith(' '); }},
        {"AllZero", [] { return filledWith(0x00); }},
        {"AllFF", [] { return filledWith(0xFF); }},
        {"Random1", [] { return randomBytes(1); }},
        {"Random4848", [] { return randomBytes(4848); }},
        {"Random29370", [] { return randomBytes(29370); }},
        {"CountsLowestHighest", [] { return bytesOf(withFullLists(-32768, 32767)); }},
        {"CountsHighestLowest", [] { return bytesOf(withFullLists(32767, -32768)); }},
        {"CountsOnePastAndMinusOne", [] { return bytesOf(withFullLists(21, -1)); }},
        {"CountsMinusOneAndOnePast", [] { return bytesOf(withFullLists(-1, 21)); }},
        {"NumbersLowest", [] { return bytesOf(withNumbers(-32768)); }},
        {"NumbersHighest", [] { return bytesOf(withNumbers(32767)); }},
        {"NumbersMinusOne", [] { return bytesOf(withNumbers(-1)); }},
        {"NumbersMixed", [] { return bytesOf(withMixedNumbers()); }},
        {"TextsZeroAndFF", [] { return bytesOf(withTexts("\0\xFF"s)); }},
        {"TextsLoneCR", [] { return bytesOf(withTexts("ab\r"s)); }},
        {"TextsLoneLF", [] { return bytesOf(withTexts("cd\n"s)); }},
        {"TextsLFCR", [] { return bytesOf(withTexts("\n\r"s)); }},
        {"TextsMixedBreaks", [] { return bytesOf(withTexts("\0\r\xFF\n\n\r&\t\f"s)); }},
        {"TextsManyWords", [] { return bytesOf(withManyWords()); }},
        {"TextsSplitLineBreaks", [] { return bytesOf(withSplitLineBreaks()); }},
        {"LongerFileRandom", [] { return randomBytes(40000, 40000); }},
        {"LongerFileAllFF", [] { return withTail(filledWith(0xFF), 40000, 0x00); }},
    };
}

// Stands in for the choice of system printer. The flag decides whether PrintCommand::run prints to
// the fake printer or asks for a PDF file, whatever is installed on the machine.
class FakePrinterChoice : public PrinterChoice
{
public:
    explicit FakePrinterChoice(bool present) : m_present(present) {}
    bool hasPrinter() override { return m_present; }
    int defaultPrinterLines() override { return 60; }

private:
    bool m_present;
};

// Every modal window a command opens is handed to the inspector for its class, once, and then
// closed. Modal windows run their own event loop, and a timer's slot is never entered again while
// it runs, so an inspector that opens a further modal window posts that step rather than running
// it.
class ModalWindows : public QObject
{
public:
    // Wait asks again at the next poll and does not count the window as shown. Close closes it
    // straight after the inspection. LeaveOpen lets the window act first, but a later poll that
    // still finds it as the active modal window closes it.
    enum class Next { Wait, Close, LeaveOpen };
    using Inspector = std::function<Next(QWidget &)>;

    // The timer runs in whichever event loop is active, so polling goes on while a command is
    // blocked in a modal window. The parent owns this object, and polling ends with it.
    explicit ModalWindows(QObject *parent) : QObject(parent)
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalWindows::poll);
        m_poll.start(5);
    }

    // Replaces an earlier inspector for the same window. Windows without an inspector are counted
    // and closed at the first poll that sees them.
    void inspect(const char *designName, Inspector inspector)
    {
        m_inspectors[designName] = std::move(inspector);
    }
    // Counts showings since the fixture was set up, so a check for exactly one holds only if the
    // command ran once in the whole test.
    int shown(const char *designName) const
    {
        const auto found = m_shown.find(designName);
        return found == m_shown.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is installed by poll on widgets only, which makes the cast valid. Forgetting
        // the window when it hides lets its next showing be inspected and counted again. Returning
        // false leaves the event to the window itself.
        if (event->type() == QEvent::Hide && m_seen.remove(static_cast<QWidget *>(watched)))
            watched->removeEventFilter(this);
        return false;
    }

private:
    void poll()
    {
        // With nested modal windows this is the innermost one, so a title window over an item
        // editor is dealt with first and the editor gets its turn afterwards.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!m_seen.contains(modal)) {
            const std::string designName = modal->objectName().toStdString();
            const auto inspector = m_inspectors.find(designName);
            Next next = Next::Close;
            // A window that never gets ready is closed all the same, and the test fails.
            if (inspector != m_inspectors.end() && ++m_waits < maxWaits)
                next = inspector->second(*modal);
            else if (m_waits >= maxWaits)
                ADD_FAILURE() << designName << " never got ready";
            if (next == Next::Wait)
                return;
            m_waits = 0;
            m_seen.insert(modal);
            // Drops the pointer when the window is destroyed; otherwise a new window built at the
            // same address would be taken for one already seen. The pointer serves only as a key
            // here and is not followed.
            connect(modal, &QObject::destroyed, this, [this, modal] { m_seen.remove(modal); });
            // A window kept built between openings is a new one at its next showing.
            modal->installEventFilter(this);
            ++m_shown[designName];
            if (next == Next::LeaveOpen)
                return;
        }
        // Reached straight after an inspection that answered Close, and again at each poll for a
        // seen window that is still open, so a window that refuses its first close is asked again.
        modal->close();
    }

    // At five milliseconds a poll, this gives a window about ten seconds to get ready before the
    // test fails.
    static constexpr int maxWaits = 2000;
    QTimer m_poll;
    std::map<std::string, Inspector> m_inspectors;
    std::map<std::string, int> m_shown;
    QSet<QWidget *> m_seen;
    int m_waits = 0;
};

// The generator sits behind a shared pointer, so copies of the returned function go on with one
// sequence instead of each starting it anew. Dividing by 2 to the power 32 gives values from 0 up
// to but not including 1.
StoryText::RandomDraw seededDraw(std::uint32_t seed)
{
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return double((*generator)()) / 4294967296.0; };
}

// Objects passed to deleteLater are not deleted by processEvents alone, so their events are sent
// explicitly first. The second call handles whatever those deletions posted.
void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Gives each case its own folder, program state, fakes and main window. The helpers below are the
// steps of the one long test; they share the open document and the fakes' message list, so their
// order matters.
class HostileFileTest : public ::testing::TestWithParam<HostileCase>
{
protected:
    void SetUp() override
    {
        // color.dat and black.bmp are kept in the working directory.
        previous = QDir::currentPath();
        // Must come before the window is built, so that files the program keeps in its working
        // directory land in the temporary folder and not in the one the tests were started from.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        bytes = GetParam().bytes();
        hostilePath = dir.filePath("hostile.kov");
        plainPath = dir.filePath("plain.kov");
        write(hostilePath, bytes);
        write(plainPath, ProjectRecord().toBytes());

        window = std::make_unique<MainWindow>(state, fake.platform);
        // Owned by the window, so window.reset() in TearDown deletes it too and no poll can
        // follow.
        modals = new ModalWindows(window.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        deleteClosedWindows();
        // The window goes while state and fake still exist, as it was built on both. Going back to
        // the earlier directory afterwards lets the temporary folder be removed, which some
        // systems refuse for a current directory.
        window.reset();
        QDir::setCurrent(previous);
    }

    static void write(const QString &path, const Bytes &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(reinterpret_cast<const char *>(content.data()), qint64(content.size())),
                  qint64(content.size()));
    }

    // The answer has to be in place before the command runs, because the command asks for the file
    // name while it is being triggered.
    void open(const QString &path)
    {
        fake.dialogs.openAnswers = {path};
        control<QAction>(*window, "MENUOPEN")->trigger();
    }

    // Looks through all messages since the start of the test and needs the exact text, capitals
    // included.
    bool anyMessage(const QString &text) const
    {
        return std::any_of(fake.dialogs.messages.begin(), fake.dialogs.messages.end(),
                           [&text](const FakeDialogs::Message &message) { return message.text == text; });
    }

    // A piece of text that is in the document: the start of the first text that is not blank.
    std::string presentWord() const
    {
        const ShownDocument shown = window->shownDocument();
        std::vector<std::string> texts(shown.texts.begin(), shown.texts.end());
        for (int list = 0; list < ProjectRecord::listCount; ++list) {
            // The count comes unchanged from the file, so it is limited before it is used as an
            // index: 32767 becomes the list's size and -1 becomes 0.
            const int count =
                std::clamp<int>(state.document.record().itemcount[list], 0, ProjectRecord::itemsPerList);
            for (int item = 0; item < count; ++item)
                texts.push_back(state.document.record().itemtext[list][item]);
        }
        for (const std::string &text : texts) {
            const std::size_t start = text.find_first_not_of(' ');
            if (start == std::string::npos)
                continue;
            // At most 60 bytes, without blanks at either end. A document with nothing but spaces
            // gives an empty string, for which findToTheEnd searches "zzzz" instead.
            return FieldText::trimTrailingBlanks(text.substr(start, 60));
        }
        return std::string();
    }

    // Whatever confidence the file holds, such as -32768 or 32767, no bar may have a negative
    // width or reach beyond the chart. The total's row is included.
    void checkChartBars()
    {
        const ConfidenceChart &chart = *control<ConfidenceChart>(*window, "Picture1");
        for (int row = 0; row <= ConfidenceChart::totalRow; ++row) {
            const QLabel *bar = control<QLabel>(chart, "Label13", row);
            EXPECT_GE(bar->width(), 0);
            EXPECT_LE(bar->geometry().right(), chart.width());
        }
    }

    // Opens each text section and then the chart. The slider must stay within 0 to 100 even when
    // the stored confidence is far outside that range.
    void showTextViews()
    {
        openSection(*window, 1);
        EXPECT_GE(control<QScrollBar>(*window, "HScroll2")->value(), 0);
        EXPECT_LE(control<QScrollBar>(*window, "HScroll2")->value(), 100);
        window->returnToMainView();
        for (int section = 2; section <= 6; ++section) {
            openSection(*window, section);
            EXPECT_TRUE(sectionBox(*window, section)->isVisible()) << section;
            window->returnToMainView();
        }
        for (int round = 0; round < 2; ++round) {
            control<QAction>(*window, "menuconfidence")->trigger();
            checkChartBars();
        }
    }

    void doubleClickAt(LimitedTextBox *box, int position)
    {
        QTextCursor cursor(box->document());
        // Qt counts the final paragraph mark as a character, so the last valid cursor position is
        // one less. Position 5000 in a shorter text lands at its end, and in an empty text at 0.
        cursor.setPosition(std::min(position, box->document()->characterCount() - 1));
        box->setTextCursor(cursor);
        // The click goes to viewport coordinates, so the cursor must be scrolled into view before
        // its rectangle is taken.
        box->ensureCursorVisible();
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->cursorRect().center());
    }

    // Double-clicks, the clipboard commands and typing on what the file brought. Every question
    // they ask is answered No, so nothing is run or opened.
    void editTexts()
    {
        // The search may have left a match shown.
        if (window->isTextViewOpen())
            window->returnToMainView();
        for (int section = 1; section <= 6; ++section) {
            openSection(*window, section);
            LimitedTextBox *box = sectionBox(*window, section);
            for (const int position : {0, 1, 37, 999, 1999, 5000})
                doubleClickAt(box, position);
            // The order matters: the copy needs the selection, and the paste then replaces that
            // selection with the same text, sending the file's odd characters through the
            // clipboard and back.
            control<QAction>(*window, "menuselectall")->trigger();
            control<QAction>(*window, "menucopy")->trigger();
            // A blank section need not put anything on the clipboard, so only sections with text
            // are checked.
            if (!FieldText::isBlank(box->fileText())) {
                EXPECT_FALSE(fake.clipboard.contents.isEmpty()) << section;
            }
            control<QAction>(*window, "menupaste")->trigger();
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, "I hope so ");
            window->returnToMainView();
        }
        EXPECT_TRUE(fake.starter.starts.empty());
    }

    void findToTheEnd()
    {
        const std::string word = presentWord();
        fake.dialogs.inputAnswers = {ControlText::toControlText(word.empty() ? "zzzz" : word)};
        // This step runs twice in a test, so the message that ended the first search is still in
        // the list. Only a message added after this point counts as the end.
        const std::size_t before = fake.dialogs.messages.size();
        control<QAction>(*window, "menufind")->trigger();
        int found = 0;
        const auto ended = [&] {
            return fake.dialogs.messages.size() > before &&
                   fake.dialogs.messages.back().text == "No more were found";
        };
        // The limit turns a search that never ends into a failure instead of a hang. Each pass
        // counts the match now shown and then moves on, so a search without a match leaves found
        // at 0.
        for (int step = 0; step < 5000 && !ended(); ++step) {
            ++found;
            // Sections 1 to 6 have a text box whose selection can be checked; matches in the item
            // lists of sections 7 and 8 are only counted.
            if (state.search.section <= 6) {
                const LimitedTextBox *box = sectionBox(*window, state.search.section);
                EXPECT_TRUE(box->isVisible());
                // A match that starts or ends between the halves of a line break is shown with
                // the whole line break; only a damaged text has such a match.
                if (word.find_first_of("\r\n") == std::string::npos) {
                    EXPECT_EQ(box->fileSelectionLength(), int(word.size()));
                }
            }
            control<QAction>(*window, "menufindnext")->trigger();
        }
        EXPECT_TRUE(ended()) << "Find Next did not come to the end";
        if (!word.empty()) {
            EXPECT_GT(found, 0) << "the word taken from the document was not found";
        }
        // Reaching the end must also forget the search, so one more Find Next asks for a new
        // search instead of starting again from the top.
        control<QAction>(*window, "menufindnext")->trigger();
        EXPECT_EQ(fake.dialogs.messages.back().text, "Do Findfirst first");
    }

    // Accepts either outcome: a list whose words are 4 to 15 characters long, or the message that
    // there are none. The inspector is called again at each poll until the count label has left
    // "0".
    void listWords()
    {
        bool listed = false;
        modals->inspect("wordlist", [&](QWidget &modal) {
            auto &words = static_cast<WordListDialog &>(modal);
            // The words are collected once the window is up.
            if (control<QLabel>(words, "Label3")->text() == "0")
                return ModalWindows::Next::Wait;
            listed = true;
            EXPECT_GT(control<QListWidget>(words, "List1")->count(), 0);
            for (int row = 0; row < control<QListWidget>(words, "List1")->count(); ++row) {
                const QString word = control<QListWidget>(words, "List1")->item(row)->text();
                EXPECT_GE(word.size(), 4);
                EXPECT_LE(word.size(), 15);
            }
            // Finding the chosen word goes on in the main window once the list has closed.
            control<QListWidget>(words, "List1")->setCurrentRow(0);
            QTest::mouseClick(control<QPushButton>(words, "Command2"), Qt::LeftButton);
            return ModalWindows::Next::LeaveOpen;
        });
        control<QAction>(*window, "menuwordlist")->trigger();
        EXPECT_TRUE(listed || anyMessage("No words found (4 or more letters)"));
    }

    // Builds a story window directly with a fixed seed, so the same story is told on each run, and
    // then opens one through the menu, where the modal poll closes it.
    void tellTheStory()
    {
        NewsStoryWindow story(*window, fake.platform, seededDraw(6));
        const StoryPage &page = story.page();
        EXPECT_FALSE(page.masthead.empty());
        EXPECT_FALSE(page.headline.empty());
        EXPECT_FALSE(page.paragraph1.empty());
        EXPECT_FALSE(story.isVisible());
        story.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&story));
        control<QAction>(story, "menucopy")->trigger();
        EXPECT_FALSE(fake.clipboard.contents.isEmpty());
        story.close();

        control<QAction>(*window, "menunews")->trigger();
        EXPECT_EQ(modals->shown("Form6"), 1);
    }

    void print()
    {
        // Lengths of zero and below must still end with at least one page that is not empty. The
        // assertion on the page list protects the call to front() after it.
        for (const bool withArticle : {true, false})
            for (const int pageLength : {59, 10, 1, 0, -40}) {
                PrintPages pages;
                EXPECT_EQ(PrintCommand::printNotebook(window->shownDocument(), window->state(), withArticle,
                                                      pageLength, pages),
                          PrintFailure::None)
                    << pageLength;
                EXPECT_TRUE(pages.ended());
                ASSERT_FALSE(pages.pages().empty());
                EXPECT_FALSE(pages.pages().front().empty());
            }

        FakePrinterChoice printer(true);
        fake.dialogs.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
        PrintCommand::run(*window, fake.platform, printer);
        ASSERT_FALSE(fake.printer.calls.isEmpty());
        EXPECT_EQ(fake.printer.calls.back(), "end");

        // Without a printer the lines are drawn into a PDF file, control characters and all.
        FakePrinterChoice none(false);
        const QString pdf = dir.filePath("printout.pdf");
        fake.dialogs.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
        fake.dialogs.saveAnswers = {pdf};
        const std::size_t before = fake.dialogs.messages.size();
        PrintCommand::run(*window, fake.platform, none);
        // Two messages are expected, the two questions answered above. A third would be the report
        // of a failure.
        EXPECT_EQ(fake.dialogs.messages.size(), before + 2) << "a print-out failure was reported";
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }

    // Checks the bars as the file gives them and again after the arrows have been clicked in
    // design mode: heights and positions must never be negative, even where a value starts at a
    // 16-bit limit.
    void showGraph()
    {
        ProjectionGraphWindow &graph = window->showGraph();
        EXPECT_TRUE(graph.isShowMode());
        const auto checkBars = [&] {
            for (int i = 0; i < GraphRules::barCount; ++i) {
                const QLabel *bar = control<QLabel>(graph, "Label1", i);
                EXPECT_GE(bar->height(), 0);
                EXPECT_GE(bar->y(), 0);
            }
        };
        checkBars();
        graph.designMode();
        EXPECT_FALSE(graph.isShowMode());
        for (int i = 0; i < GraphRules::barCount; ++i)
            for (const char *arrow : {"up", "down", "down", "up", "up"})
                control<QToolButton>(*control<SpinButton>(graph, "Spin1", i), arrow)->click();
        checkBars();
        graph.showMode();
        EXPECT_TRUE(graph.isShowMode());
        control<QAction>(graph, "menuhelp")->trigger();
        ASSERT_NE(window->helpWindow(), nullptr);
        window->helpWindow()->close();
        // After this the main window no longer has a graph window, so the reference taken at the
        // top must not be used again.
        control<QAction>(graph, "menuexit")->trigger();
        EXPECT_EQ(window->graphWindow(), nullptr);

        HelpWindow &help = window->showHelp();
        control<QPushButton>(help, "Command1")->click();
        control<QPushButton>(help, "Command2")->click();
        help.close();
    }

    // Opening an item list blocks until its editor closes, so the checks sit in an inspector set
    // up beforehand. The inspector walks through the items and posts the title command; the poll
    // then closes the title window first and the editor after it.
    void editItemLists()
    {
        modals->inspect("Form2", [&](QWidget &modal) {
            auto &editor = static_cast<ItemListEditor &>(modal);
            EXPECT_GE(control<QScrollBar>(editor, "HScroll1")->value(), 0);
            EXPECT_LE(control<QScrollBar>(editor, "HScroll1")->value(), 100);
            EXPECT_LE(control<QListWidget>(editor, "unsortedlist")->count(), ProjectRecord::itemsPerList);
            for (int row = 0; row < control<QListWidget>(editor, "unsortedlist")->count(); ++row) {
                control<QListWidget>(editor, "unsortedlist")->setCurrentRow(row);
                EXPECT_TRUE(control<LimitedTextBox>(editor, "Text1")->isVisible());
                if (row == 0)
                    for (const int position : {0, 5, 399})
                        doubleClickAt(control<LimitedTextBox>(editor, "Text1"), position);
            }
            // The title window is modal too: it opens from the editor's own event loop.
            QTimer::singleShot(0, control<QAction>(editor, "menureplace"), &QAction::trigger);
            return ModalWindows::Next::LeaveOpen;
        });
        for (const int section : {7, 8}) {
            // The counter runs over the whole test, so the check looks at the increase for this
            // section and not at the total.
            const int titlesBefore = modals->shown("Form5");
            window->openItemList(section);
            EXPECT_EQ(modals->shown("Form5"), titlesBefore + 1) << section;
        }
        // Editors the search opens are only looked at and closed.
        modals->inspect("Form2", [](QWidget &) { return ModalWindows::Next::Close; });
    }

    // Opens each remaining modal window once. The counts must be exactly one, so this step can run
    // only once in a test.
    void nameThings()
    {
        modals->inspect("Form1", [](QWidget &modal) {
            auto &names = static_cast<ButtonNamesDialog &>(modal);
            for (int row = 0; row < control<QListWidget>(names, "List1")->count(); ++row)
                control<QListWidget>(names, "List1")->setCurrentRow(row);
            return ModalWindows::Next::Close;
        });
        for (QAction *command :
             {control<QAction>(*window, "menubutton"), control<QAction>(*window, "menuyourname"),
              control<QAction>(*window, "menureview"), control<QAction>(*window, "menumessage"),
              control<QAction>(*window, "menublackboard")})
            command->trigger();
        for (const char *name : {"Form1", "Form7", "Form4", "welcome", "Form3"})
            EXPECT_EQ(modals->shown(name), 1) << name;
        fake.dialogs.inputAnswers = {QString()};
        control<QAction>(*window, "menucompany")->trigger();
    }

    // The HistoryDialog window takes the user back to the hostile file from the plain one.
    void reopenFromHistory()
    {
        // Opening the plain file first makes the later file name check mean something, as the
        // document is then no longer the hostile one.
        open(plainPath);
        modals->inspect("history", [&](QWidget &modal) {
            auto &files = static_cast<HistoryDialog &>(modal);
            // The path must appear once and in full; a shortened or repeated entry fails here. The
            // click on Command2 makes the choice, so the window is left to finish by itself.
            const auto found = control<QListWidget>(files, "List1")->findItems(hostilePath, Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1);
            if (!found.isEmpty()) {
                control<QListWidget>(files, "List1")->setCurrentItem(found.front());
                control<QPushButton>(files, "Command2")->click();
            }
            return ModalWindows::Next::LeaveOpen;
        });
        control<QAction>(*window, "menuhistory")->trigger();
        EXPECT_EQ(modals->shown("history"), 1);
        EXPECT_EQ(QString::fromStdString(state.document.fileName()), hostilePath);
    }

    // Members are destroyed in reverse order, so the folder goes last, after the objects that may
    // still use files in it.
    QTemporaryDir dir;
    QString previous;
    Bytes bytes;
    QString hostilePath, plainPath;
    ProgramState state;
    FakePlatform fake;
    std::unique_ptr<MainWindow> window;
    ModalWindows *modals = nullptr;
};

// The format and byte checks come first, before an edit can change the record. The steps then
// build on each other: the edits made on the way are saved, and the saved file must open and be
// searched to its end once more.
TEST_P(HostileFileTest, OpensShowsSearchesListsTellsAndPrints)
{
    open(hostilePath);
    ASSERT_FALSE(anyMessage("Invalid file format"));
    ASSERT_FALSE(anyMessage("Invalid File format"));
    EXPECT_EQ(QString::fromStdString(state.document.fileName()), hostilePath);
    // Opening keeps every byte of the record as the file has it.
    const Bytes read = state.document.record().toBytes();
    // Compares only as many bytes as the record has, so the cases with 40000 bytes pass although
    // what follows the record is not part of it.
    EXPECT_TRUE(std::equal(read.begin(), read.end(), bytes.begin()));
    EXPECT_FALSE(state.document.isChanged());

    showTextViews();
    findToTheEnd();
    editTexts();
    listWords();
    tellTheStory();
    print();
    showGraph();
    editItemLists();
    nameThings();
    reopenFromHistory();
    // Everything once more on the file as it reads after a save.
    control<QAction>(*window, "menusave")->trigger();
    EXPECT_FALSE(anyMessage("Could not save file by that name"));
    open(hostilePath);
    showTextViews();
    findToTheEnd();

    // No answer queued by an earlier step may be left to reply to a question that New asks.
    fake.dialogs.messageAnswers.clear();
    control<QAction>(*window, "menunew")->trigger();
    EXPECT_EQ(state.document.record().itemcount, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(state.document.fileName(), DefaultTexts::untitled);
    EXPECT_EQ(control<QLabel>(*window, "Label5")->text(), "100");
}

// Names each test after its case, as in
// Records/HostileFileTest.OpensShowsSearchesListsTellsAndPrints/AllZero, instead of by a number
// that would shift when a case is added.
INSTANTIATE_TEST_SUITE_P(Records, HostileFileTest, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase> &test) { return test.param.name; });

} // namespace

namespace {

// Faults a damaged file once showed: each keeps what the file held.
class DamagedTextTest : public ::testing::Test
{
protected:
    // Writes the record to disk and opens it through the menu, so the test covers the real reading
    // path. Closing the file first makes sure its bytes are written out before the program reads
    // them.
    void open(const ProjectRecord &record)
    {
        const auto bytes = record.toBytes();
        QFile file(dir.filePath("damaged.kov"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        file.close();
        fake.dialogs.openAnswers = {file.fileName()};
        control<QAction>(window, "MENUOPEN")->trigger();
    }
    // Saves to the file that open wrote and reads it back from disk. If the file cannot be read
    // the result is empty, which makes the caller's comparison fail.
    QByteArray savedBytes()
    {
        fake.dialogs.messageAnswers.clear();
        state.document.saveFromMenu();
        QFile file(dir.filePath("damaged.kov"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order is needed: window is built from state and the fake platform, so it must come after
    // them and be destroyed before them.
    QTemporaryDir dir;
    ProgramState state;
    FakePlatform fake;
    MainWindow window{state, fake.platform};
};

TEST_F(DamagedTextTest, LoneLineBreakCharactersKeepTheirOneByte)
{
    ProjectRecord record;
    // Five characters and 1995 more fill the section's 2000 bytes exactly, so padding plays no
    // part. If a lone break grew to two bytes, the text would no longer fit.
    record.sectiontext(1) = "a\rb\nc" + std::string(1995, 'x');
    open(record);
    EXPECT_EQ(control<LimitedTextBox>(window, "Text1")->fileText(), record.sectiontext(1));
    // Nothing was edited, so the document is marked as changed to make the save write it.
    state.document.setChanged(true);
    const QByteArray saved = savedBytes();
    // The text of section 1 starts at byte 22 of the file and is 2000 bytes wide.
    EXPECT_EQ(saved.mid(22, 2000), QByteArray::fromStdString(record.sectiontext(1)));
}

// The slider can only show 0 to 100, so its position differs from the stored -32768. Closing the
// editor without moving it must neither write that position back nor mark the document as changed.
TEST_F(DamagedTextTest, UnmovedEditorSliderKeepsAConfidenceItCannotShow)
{
    ProjectRecord record;
    record.confidence(8) = -32768;
    open(record);
    // Posted before the editor opens, because openItemList does not return until the editor
    // closes. The call runs in the editor's own event loop; this fixture has no modal poll to do
    // the closing.
    QTimer::singleShot(0, [] {
        if (QWidget *editor = QApplication::activeModalWidget())
            editor->close();
    });
    window.openItemList(8);
    EXPECT_EQ(state.document.record().confidence(8), -32768);
    EXPECT_FALSE(state.document.isChanged());
}

} // namespace
