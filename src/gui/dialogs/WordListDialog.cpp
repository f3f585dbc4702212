#include "gui/dialogs/WordListDialog.h"

#include "gui/dialogs/WordListDialogNames.h"

#include "core/document/ShownDocument.h"
#include "core/search/SearchableTexts.h"
#include "core/words/WordCollector.h"
#include "gui/document/MainWindowInterface.h"
#include "gui/document/ProgramState.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/FocusRing.h"
#include "gui/widgets/MenuBarKey.h"
#include "gui/widgets/ReadingOrder.h"
#include "gui/widgets/WindowScaler.h"

#include <QApplication>
#include <QCollator>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

using namespace DesignedControls;
namespace Names = WordListDialogNames;

namespace {

// The order of the list's own sorted insertion, which compares the system locale's way, found
// with one sort key per word rather than a full comparison at every step.
QStringList sortedAsTheList(const std::vector<std::string> &words)
{
    const QCollator collator(QLocale::system().collation());
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(words.size());
    for (const std::string &word : words) {
        const QString text = ControlText::toControlText(word);
        keyed.emplace_back(collator.sortKey(text), text);
    }
    // Key and text travel together as a pair, so the sort compares the ready-made keys and the
    // texts come along. Only the keys are compared; words with equal keys may come out in either
    // order.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto &left, const auto &right) { return left.first.compare(right.first) < 0; });
    QStringList sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (const auto &entry : keyed)
        sorted.append(entry.second);
    return sorted;
}

} // namespace

WordListDialog::WordListDialog(MainWindowInterface &main, Platform &platform, QWidget *parent)
    : QDialog(parent ? parent : &main.widget()), m_main(main), m_platform(platform)
{
    setObjectName(Names::window);
    setWindowTitle(QStringLiteral("Word List"));
    WindowScaler::design(this, QRect(1200, 600, 6600, 5400), 8.25);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(this);
    MenuBarKey::add(*bar);
    layout->setMenuBar(bar);
    QAction *exitItem = DesignedControls::addAction(bar, Names::exitItem, QStringLiteral("E&xit"));
    auto *client = new QWidget(this);
    layout->addWidget(client);

    m_wordList = add<QListWidget>(client, Names::wordList, {240, 240, 3375, 4455});
    m_wordList->setAccessibleName(QStringLiteral("Words"));
    m_wordList->setSortingEnabled(true);
    // Every entry is one short word in one font: measuring one item lays out all four thousand.
    m_wordList->setUniformItemSizes(true);
    auto *findButton =
        addButton(client, Names::findButton, {3960, 240, 1815, 495}, QStringLiteral("&Find Word"));
    addButton(client, Names::scanButton, {3960, 840, 1815, 495}, QStringLiteral("&Scan"));
    m_countLabel = addLabel(client, Names::countLabel, {3960, 1560, 735, 255});
    QLabel *countCaption = addLabel(client, Names::countCaption, {3960, 1920, 2415, 495},
                                    QStringLiteral("words found         (4 or more letters)"));
    countCaption->setWordWrap(true);
    m_waitLabel = addLabel(client, Names::waitLabel, {240, 240, 3375, 4455},
                           QString(58, QLatin1Char(' ')) + QStringLiteral("PLEASE") +
                               QString(15, QLatin1Char(' ')) + QStringLiteral("WAIT"));
    m_waitLabel->setWordWrap(true);
    ReadingOrder::apply(*this);
    FocusRing::follow(*this);

    connect(exitItem, &QAction::triggered, this, &QDialog::reject);
    connect(findButton, &QPushButton::clicked, this, &WordListDialog::findWord);
    connect(m_wordList, &QListWidget::itemDoubleClicked, this, &WordListDialog::findWord);
    load();
}

// Everything an opening does to the window: the last opening's words, count and focus go.
void WordListDialog::load()
{
    m_scanned = false;
    m_wordList->show();
    m_waitLabel->hide();
    m_countLabel->setText(QStringLiteral("0"));
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    const ProgramState &state = m_main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight),
                        m_platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, m_platform.screen.availableArea());
}

void WordListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The words are collected once the window is up, so the notice can show meanwhile. The
    // texts cannot change while this modal window is open, so one scan per opening is enough.
    if (!m_scanned) {
        // Set before the timer fires, so a further show event, such as after minimising, starts no
        // second scan. The zero delay lets pending events run first.
        m_scanned = true;
        QTimer::singleShot(0, this, &WordListDialog::scan);
    }
}

// The collected words live only while the window is open; letting them go is part of closing,
// as it was when the window went with them.
void WordListDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    m_wordList->clear();
}

void WordListDialog::scan()
{
    m_wordList->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_wordList->hide();
    m_waitLabel->show();
    // Paints the notice at once: the scan below keeps the event loop from running, so an ordinary
    // update would come too late.
    repaint();

    WordCollector collector;
    const ShownDocument shown = m_main.shownDocument();
    const bool limitReached = collector.scan(SearchableTexts(shown, m_main.state().document.record()));

    // The cursor goes back to normal before a message can appear.
    QApplication::restoreOverrideCursor();
    m_wordList->show();
    m_waitLabel->hide();
    // Reaching the limit is only reported: the words gathered are still listed.
    if (limitReached)
        tell(WordCollector::limitMessage);
    // An empty result closes the window after the message, so no empty list is left open.
    if (collector.words().empty()) {
        tell("No words found (4 or more letters)");
        reject();
        return;
    }
    // One sorted insertion per word costs thousands of locale comparisons and list updates; the
    // words go in at once, already in the order the sorted list keeps.
    m_wordList->setSortingEnabled(false);
    m_wordList->addItems(sortedAsTheList(collector.words()));
    m_wordList->setSortingEnabled(true);
    m_countLabel->setText(QStringLiteral(" %1").arg(collector.words().size()));
}

void WordListDialog::findWord()
{
    if (m_wordList->count() == 0)
        return tell("No words in this list");
    QListWidgetItem *chosen = m_wordList->currentItem();
    if (!chosen || !chosen->isSelected())
        return tell("Select word in list");
    m_main.postRequest(Request::findFirst(ControlText::toFileText(chosen->text())));
    accept();
}

void WordListDialog::tell(const char *text)
{
    m_platform.dialogs.message(QString::fromLatin1(text), MessageIcon::None, MessageButtons::Ok);
}
