/*
 * Compares the session's model with the program's document and collects one line for each compared
 * field that differs. recordDifferences looks at the record, windowDifferences at what the main
 * window's controls show; both start from the model's asRead form and feed a local Differences
 * object. An empty result means agreement, and the caller decides whether lines become test
 * failures. expectShown stands apart: it compares two given texts and reports the failure itself.
 */
#include "session/ModelCheck.h"

#include "core/document/ProjectRecord.h"
#include "fakes/Controls.h"
#include "fakes/MainWindowControls.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "session/DocumentModel.h"
#include "session/Keyboard.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace ModelCheck {

namespace {

class Differences
{
public:
    // Trailing blanks are taken off the found text only, so the expected one must come without
    // them: a found "ab" followed by two blanks matches an expected "ab", but not the other way
    // round.
    void text(const std::string &field, const std::string &expected, const std::string &actual)
    {
        const std::string shown = DocumentModel::withoutTrailingBlanks(actual);
        if (shown != expected)
            m_lines.push_back(field + ": expected " + Keyboard::readable(expected) + ", found " +
                              Keyboard::readable(shown));
    }

    void number(const std::string &field, int expected, int actual)
    {
        if (expected != actual)
            m_lines.push_back(field + ": expected " + std::to_string(expected) + ", found " +
                              std::to_string(actual));
    }

    std::vector<std::string> lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

std::string indexed(const char *name, std::size_t index)
{
    return std::string(name) + '[' + std::to_string(index) + ']';
}

} // namespace

std::vector<std::string> recordDifferences(const DocumentModel &expected, const ProjectRecord &record)
{
    // The comparison uses what asRead makes of the model, not the model itself; saveAndReopen
    // takes over the same form when it goes on in the reopened window.
    const DocumentModel read = expected.asRead();
    Differences found;
    found.number("filemark", 4848, record.filemark);
    found.text("yourname", read.yourname, record.yourname);
    found.number("backcolor", read.backcolor, record.backcolor);
    // The loop runs over the model's texts, so the record must have at least as many. The first is
    // reported as ideatext, the one at index 1 as sectiontext2.
    for (std::size_t i = 0; i < read.sectionTexts.size(); ++i)
        found.text(i == 0 ? "ideatext" : "sectiontext" + std::to_string(i + 1), read.sectionTexts[i],
                   record.sectiontexts[i]);
    found.text("projecttitle", read.projecttitle, record.projecttitle);
    found.number("rating", read.rating, record.rating);
    // Names begin with section 2, so section 2 is at index 0 and section 8 at index 6; confidences
    // begin with section 1 and are shifted by one.
    for (int section = 2; section <= 8; ++section)
        found.text("sectionname" + std::to_string(section), read.sectionNames[std::size_t(section - 2)],
                   record.sectionname(section));
    found.text("review", read.review, record.review);
    for (int section = 1; section <= 8; ++section)
        found.number("confidence" + std::to_string(section), read.confidences[std::size_t(section - 1)],
                     record.confidence(section));
    found.text("company", read.company, record.company);
    for (std::size_t list = 0; list < read.lists.size(); ++list) {
        const DocumentModel::ItemList &items = read.lists[list];
        const std::string where = " of list " + std::to_string(list + 1);
        found.number("itemcount" + where, items.count, record.itemcount[list]);
        found.number("listflag" + where, items.flag, record.listflag[list]);
        // The loop goes by the size of items.items, not by items.count. Reports count from 1:
        // index 2 of the first list appears as "itemname[3] of list 1".
        for (std::size_t item = 0; item < items.items.size(); ++item) {
            found.text(indexed("itemname", item + 1) + where, items.items[item].name,
                       record.itemname[list][item]);
            found.text(indexed("itemtext", item + 1) + where, items.items[item].text,
                       record.itemtext[list][item]);
        }
    }
    for (std::size_t i = 0; i < read.vertlabel.size(); ++i)
        found.text(indexed("vertlabel", i), read.vertlabel[i], record.vertlabel[i]);
    for (std::size_t i = 0; i < read.horizlabel.size(); ++i)
        found.text(indexed("horizlabel", i), read.horizlabel[i], record.horizlabel[i]);
    for (std::size_t i = 0; i < read.legendlabel.size(); ++i)
        found.text(indexed("legendlabel", i), read.legendlabel[i], record.legendlabel[i]);
    found.text("graphtitle", read.graphtitle, record.graphtitle);
    for (std::size_t i = 0; i < read.barheight.size(); ++i)
        found.number(indexed("barheight", i), read.barheight[i], record.barheight[i]);
    return found.lines();
}

std::vector<std::string> windowDifferences(const DocumentModel &expected, const MainWindow &window)
{
    const DocumentModel read = expected.asRead();
    // Captions are turned into file text first, because the model's texts are bytes and not Qt
    // characters.
    const auto shown = [](const QString &caption) { return ControlText::toFileText(caption); };
    Differences found;
    const ShownDocument shownDocument = window.shownDocument();
    for (int section = 1; section <= 6; ++section)
        found.text("Text" + std::to_string(section), read.sectionTexts[std::size_t(section - 1)],
                   shownDocument.texts[std::size_t(section - 1)]);
    // The title box is made when the Idea view first opens.
    if (const auto *titleBox = window.findChild<EightBitLineEdit *>(QStringLiteral("Text7")))
        found.text("Text7", read.projecttitle, titleBox->fileText());
    // This checks the title even while the title box does not exist and its own check is skipped.
    found.text("ideatitle", read.projecttitle, shown(control<QLabel>(window, "ideatitle")->text()));
    for (int section = 2; section <= 7; ++section)
        found.text("caption of section " + std::to_string(section),
                   read.sectionNames[std::size_t(section - 2)],
                   shown(sectionButton(window, section)->text()));
    // Section 8 has its name on a menu entry instead of a section button, hence index 6 outside
    // the loop.
    found.text("menutodo", read.sectionNames[6], shown(control<QAction>(window, "menutodo")->text()));
    found.text("Label8", read.company, shown(control<QLabel>(window, "Label8")->text()));
    found.text("Label10", read.review, shown(control<QLabel>(window, "Label10")->text()));
    found.text("Label17", "by " + read.yourname, shown(control<QLabel>(window, "Label17")->text()));
    found.number("HScroll1", read.rating, control<QScrollBar>(window, "HScroll1")->value());
    return found.lines();
}

// Unlike Differences::text, this is an exact comparison in which trailing blanks count. The
// failure does not end the running function, so the caller goes on after it.
void expectShown(const std::string &box, const std::string &shown, const std::string &expected)
{
    if (shown != expected)
        ADD_FAILURE() << box << " shows " << Keyboard::readable(shown) << " instead of "
                      << Keyboard::readable(expected);
}

} // namespace ModelCheck
