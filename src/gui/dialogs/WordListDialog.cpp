#include "gui/dialogs/WordListDialog.h"

#include "core/search/SearchableTexts.h"
#include "core/words/WordCollector.h"
#include "gui/app/ProgramState.h"
#include "gui/app/WindowScaler.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/ControlText.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/Platform.h"
#include "gui/platform/Screen.h"
#include "gui/texttools/SearchCommands.h"
#include "gui/widgets/DesignedControls.h"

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

using DesignedControls::add;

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
    std::sort(keyed.begin(), keyed.end(),
              [](const auto &left, const auto &right) { return left.first.compare(right.first) < 0; });
    QStringList sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (const auto &entry : keyed)
        sorted.append(entry.second);
    return sorted;
}

} // namespace

WordListDialog::WordListDialog(MainWindow &main, Platform &platform, QWidget *parent)
    : QDialog(parent ? parent : &main), m_main(main), m_platform(platform)
{
    setObjectName(QStringLiteral("wordlist"));
    setWindowTitle(QStringLiteral("Word List"));
    WindowScaler::design(this, QRect(1200, 600, 6600, 5400), 8.25);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    menuexit = bar->addAction(QStringLiteral("E&xit"));
    menuexit->setObjectName(QStringLiteral("menuexit"));
    auto *client = new QWidget(this);
    layout->addWidget(client);

    List1 = add<QListWidget>(client, "List1", {240, 240, 3375, 4455});
    List1->setAccessibleName(QStringLiteral("Words"));
    List1->setSortingEnabled(true);
    // Every entry is one short word in one font: measuring one item lays out all four thousand.
    List1->setUniformItemSizes(true);
    Command2 = add<QPushButton>(client, "Command2", {3960, 240, 1815, 495});
    Command2->setText(QStringLiteral("&Find Word"));
    Command1 = add<QPushButton>(client, "Command1", {3960, 840, 1815, 495});
    Command1->setText(QStringLiteral("&Scan"));
    Label3 = add<QLabel>(client, "Label3", {3960, 1560, 735, 255});
    Label3->setText(QStringLiteral("0"));
    Label2 = add<QLabel>(client, "Label2", {3960, 1920, 2415, 495});
    Label2->setText(QStringLiteral("words found         (4 or more letters)"));
    Label2->setWordWrap(true);
    Label4 = add<QLabel>(client, "Label4", {240, 240, 3375, 4455});
    Label4->setText(QString(58, QLatin1Char(' ')) + QStringLiteral("PLEASE") + QString(15, QLatin1Char(' ')) +
                    QStringLiteral("WAIT"));
    Label4->setWordWrap(true);
    Label4->hide();

    ProgramState &state = main.state();
    WindowScaler::scale(this, WindowScaling(state.screenWidth, state.screenHeight), platform.screen.twipsPerPixel());
    WindowScaler::keepInside(this, platform.screen.availableArea());

    connect(menuexit, &QAction::triggered, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, &WordListDialog::findWord);
    connect(List1, &QListWidget::itemDoubleClicked, this, &WordListDialog::findWord);
}

void WordListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The words are collected once the window is up, so the notice can show meanwhile. The
    // texts cannot change while this modal window is open, so one scan per opening is enough.
    if (!m_scanned) {
        m_scanned = true;
        QTimer::singleShot(0, this, &WordListDialog::scan);
    }
}

void WordListDialog::scan()
{
    List1->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    List1->hide();
    Label4->show();
    repaint();

    WordCollector collector;
    const std::array<std::string, 6> texts = SearchCommands(m_main, m_platform).sectionTexts();
    const bool limitReached = collector.scan(SearchableTexts(texts, m_main.state().record));

    QApplication::restoreOverrideCursor();
    List1->show();
    Label4->hide();
    if (limitReached)
        tell(WordCollector::limitMessage);
    if (collector.words().empty()) {
        tell("No words found (4 or more letters)");
        reject();
        return;
    }
    // One sorted insertion per word costs thousands of locale comparisons and list updates; the
    // words go in at once, already in the order the sorted list keeps.
    List1->setSortingEnabled(false);
    List1->addItems(sortedAsTheList(collector.words()));
    List1->setSortingEnabled(true);
    Label3->setText(QStringLiteral(" %1").arg(collector.words().size()));
}

void WordListDialog::findWord()
{
    if (List1->count() == 0)
        return tell("No words in this list");
    QListWidgetItem *chosen = List1->currentItem();
    if (!chosen || !chosen->isSelected())
        return tell("Select word in list");
    ProgramState &state = m_main.state();
    state.handoverText = ControlText::toFileText(chosen->text());
    state.handoverFlag = true;
    m_main.postRequest(QStringLiteral("findwordlist"));
    accept();
}

void WordListDialog::tell(const char *text)
{
    m_platform.dialogs.message(QString::fromLatin1(text), MessageIcon::None, MessageButtons::Ok);
}
