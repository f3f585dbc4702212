/*
 * Turns one-line text commands into actions on real program windows and answers in text. A command
 * goes through run, which picks a handler by its first word, lets Qt work off pending events and
 * hands back the handler's answer. One extra window at a time lives in m_other, put there by open
 * and dropped by closeOther, while commands that change a name or text fill in a short-lived
 * dialog on the stack and click its button. The captions command walks the accessible tree and
 * gives index paths that ScreenReader::at can follow from the application object.
 */
#include "accessibility/ShownWindows.h"

#include "fakes/Controls.h"
#include "fakes/MainWindowControls.h"
#include "gui/dialogs/ButtonNamesDialog.h"
#include "gui/dialogs/HistoryDialog.h"
#include "gui/dialogs/ItemListEditor.h"
#include "gui/dialogs/ListTitleDialog.h"
#include "gui/dialogs/OwnerNameDialog.h"
#include "gui/dialogs/ReviewDialog.h"
#include "gui/dialogs/WordListDialog.h"
#include "gui/views/BlackboardWindow.h"
#include "gui/views/HelpWindow.h"
#include "gui/views/MessageSignWindow.h"
#include "gui/views/NewsStoryWindow.h"
#include "gui/views/ProjectionGraphWindow.h"
#include "gui/views/SplashWindow.h"
#include "gui/widgets/EightBitLineEdit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

namespace {

// What a button or a label shows: an access key's "&" is not shown, "&&" shows one.
QString shownCaption(const QString &caption, bool accessKeys)
{
    QString shown = caption;
    // The doubled "&&" is parked as \x01 before single ampersands are removed, or it would vanish
    // with them: "&Save && Exit" becomes "&Save \x01 Exit", then "Save \x01 Exit", then "Save &
    // Exit".
    if (accessKeys)
        shown.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
    // Folding tabs and line breaks into single spaces also keeps a caption from breaking the
    // tab-separated, one-line-per-control answer.
    return shown.simplified();
}

// "caption" and the caption a control shows, for the controls read by their caption; "named"
// for the rest, which the program names.
QString captionOf(QObject *object)
{
    const QString caption = QStringLiteral("caption\t");
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return caption + shownCaption(button->text(), true);
    if (auto *item = qobject_cast<QAction *>(object))
        return caption + shownCaption(item->text(), true);
    if (auto *menu = qobject_cast<QMenu *>(object))
        return caption + shownCaption(menu->title(), true);
    auto *label = qobject_cast<QLabel *>(object);
    // A label treats "&" as an access key only when it has a buddy; otherwise the character is
    // shown and must stay. A label holding a picture falls through to "named".
    if (label && label->pixmap().isNull())
        return caption + shownCaption(label->text(), label->buddy() != nullptr);
    return QStringLiteral("named\t");
}

// One line per control of the window's accessible tree: the window, the path of child indices
// from the program, the design name, the kind and the caption.
void listControls(QAccessibleInterface *face, const QString &window, const QString &path, QStringList &lines)
{
    for (int index = 0; index < face->childCount(); ++index) {
        QAccessibleInterface *child = face->child(index);
        // A missing child is skipped but still uses up its index, so the paths of its later
        // siblings stay right.
        if (!child)
            continue;
        const QString childPath = path + u'/' + QString::number(index);
        QObject *object = child->object();
        // Some accessible children have no QObject, and others have no name. They get no line of
        // their own, yet the walk still goes down into them, since named controls may sit below.
        if (object && !object->objectName().isEmpty())
            lines << window + u'\t' + childPath + u'\t' + object->objectName() + u'\t' + captionOf(object);
        listControls(child, window, childPath, lines);
    }
}

} // namespace

ShownWindows::ShownWindows()
{
    // Waits until the window is really on screen, so that a reader does not start on an unexposed
    // one. A timeout only logs a warning.
    m_main.show();
    if (!QTest::qWaitForWindowExposed(&m_main))
        qWarning("the main window was never shown");
}

ShownWindows::~ShownWindows()
{
    // Members are destroyed in reverse order of declaration, which would delete m_otherOwner
    // before m_other. Closing explicitly keeps the editor alive until the title dialog built on it
    // is gone.
    closeOther();
}

QString ShownWindows::run(const QString &command)
{
    using Command = std::function<QString(const QString &)>;
    const auto done = [](const std::function<void()> &act) {
        act();
        return QStringLiteral("ok");
    };
    // "rename 3 Risks": a section or window number first, then the text.
    const auto number = [](const QString &rest) { return rest.section(u' ', 0, 0).toInt(); };
    // Takes everything after the first space, so "3 Big Risks" gives 3 and "Big Risks".
    const auto text = [](const QString &rest) { return rest.section(u' ', 1); };
    // The handlers capture the local helpers by reference, so this map must not outlive the call.
    const std::map<QString, Command> commands = {
        {QStringLiteral("open"), [this](const QString &rest) { return open(rest); }},
        {QStringLiteral("close"), [&](const QString &) { return done([this] { closeOther(); }); }},
        {QStringLiteral("section"), [this](const QString &rest) { return showSection(rest.toInt()); }},
        {QStringLiteral("main"),
         [&](const QString &) { return done([this] { m_main.returnToMainView(); }); }},
        {QStringLiteral("rename"), [&](const QString &rest) { return rename(number(rest), text(rest)); }},
        {QStringLiteral("renamelist"),
         [&](const QString &rest) { return renameList(number(rest), text(rest)); }},
        {QStringLiteral("retitle"), [this](const QString &rest) { return retitleEditor(rest); }},
        {QStringLiteral("company"), [this](const QString &rest) { return setCompany(rest); }},
        {QStringLiteral("owner"), [this](const QString &rest) { return setOwner(rest); }},
        {QStringLiteral("review"), [this](const QString &rest) { return setReview(rest); }},
        {QStringLiteral("text"),
         [&](const QString &rest) {
             return done([&] { showSectionFileText(m_main, number(rest), text(rest).toStdString()); });
         }},
        {QStringLiteral("chart"),
         [&](const QString &) {
             return done([this] { control<QAction>(m_main, MainWindowNames::chartItem)->trigger(); });
         }},
        {QStringLiteral("graph"), [this](const QString &rest) { return graphMode(rest); }},
        {QStringLiteral("bar"), [this](const QString &rest) { return bar(rest.toInt()); }},
        {QStringLiteral("captions"), [this](const QString &) { return captions(); }},
    };
    // A command without a space, such as "captions", is all first word, and its handler gets an
    // empty rest.
    const auto found = commands.find(command.section(u' ', 0, 0));
    if (found == commands.end())
        return QStringLiteral("unknown command ") + command;
    const QString answer = found->second(command.section(u' ', 1));
    // Events posted by the command are handled before its answer goes out, so the asker does not
    // look at a half-updated window.
    QApplication::processEvents();
    return answer;
}

QString ShownWindows::open(const QString &window)
{
    // Happens before the name is looked up, so an unknown name also closes the window that was
    // open.
    closeOther();
    using Open = std::function<QWidget *()>;
    // The entries are factories: a window is built only when its entry is called, after the
    // lookup.
    const std::map<QString, Open> windows = {
        {QStringLiteral("Form1"), [this] { return new ButtonNamesDialog(m_main, m_fake.platform); }},
        {QStringLiteral("Form2"),
         [this] { return new ItemListEditor(m_main, m_fake.platform, m_commands.forEditor(), 7); }},
        {QStringLiteral("Form4"), [this] { return new ReviewDialog(m_main, m_fake.platform); }},
        {QStringLiteral("Form5"),
         [this] {
             // The title dialog needs an editor to work on. It is held apart from m_other because
             // it has to outlive the dialog.
             m_otherOwner =
                 std::make_unique<ItemListEditor>(m_main, m_fake.platform, m_commands.forEditor(), 8);
             return new ListTitleDialog(static_cast<ItemListEditor &>(*m_otherOwner), m_main,
                                        m_fake.platform);
         }},
        {QStringLiteral("Form7"), [this] { return new OwnerNameDialog(m_main, m_fake.platform); }},
        {QStringLiteral("history"), [this] { return new HistoryDialog(m_main, m_fake.platform); }},
        {QStringLiteral("wordlist"), [this] { return new WordListDialog(m_main, m_fake.platform); }},
        {QStringLiteral("welcome"), [this] { return new MessageSignWindow(m_state, m_fake.platform); }},
        {QStringLiteral("Form6"), [this] { return new NewsStoryWindow(m_main, m_fake.platform); }},
        {QStringLiteral("Form3"), [this] { return new BlackboardWindow(m_state, m_fake.platform); }},
        {QStringLiteral("Form9"), [] { return new SplashWindow(WindowScaling(640, 480), 15.0); }},
    };
    QWidget *shown = nullptr;
    // The graph and the help window come from the main window by reference. They are not put in
    // m_other, so closeOther leaves them alone.
    if (window == QLatin1String("proj")) {
        shown = &m_main.showGraph();
    } else if (window == QLatin1String("helpform")) {
        shown = &m_main.showHelp();
    } else {
        const auto found = windows.find(window);
        if (found == windows.end())
            return QStringLiteral("no window ") + window;
        m_other.reset(found->second());
        shown = m_other.get();
    }
    shown->show();
    return QTest::qWaitForWindowExposed(shown) ? QStringLiteral("ok") : QStringLiteral("not shown");
}

void ShownWindows::closeOther()
{
    // The window goes first and the editor it may refer to second. Both resets do nothing when the
    // pointers are empty.
    m_other.reset();
    m_otherOwner.reset();
}

QString ShownWindows::showSection(int section)
{
    // Leaves an open text view first, so the section button is clicked from the main view.
    if (m_main.isTextViewOpen())
        m_main.returnToMainView();
    sectionButton(m_main, section)->click();
    return QStringLiteral("ok");
}

QString ShownWindows::rename(int section, const QString &name)
{
    ButtonNamesDialog names(m_main, m_fake.platform);
    // Row 0 of the list stands for section 2, so "rename 3 Risks" selects row 1.
    control<QListWidget>(names, "List1")->setCurrentRow(section - 2);
    control<EightBitLineEdit>(names, "Text1")->setText(name);
    control<QPushButton>(names, "Command1")->click();
    // The dialog is driven without being shown or executed, so the main window is told by hand,
    // after the click, that control is back.
    m_main.controlReturned();
    return QStringLiteral("ok");
}

QString ShownWindows::renameList(int section, const QString &name)
{
    // The editor exists just to carry the title dialog. Declared first, it is destroyed last.
    ItemListEditor editor(m_main, m_fake.platform, m_commands.forEditor(), section);
    ListTitleDialog title(editor, m_main, m_fake.platform);
    control<EightBitLineEdit>(title, "Text1")->setText(name);
    control<QPushButton>(title, "Command1")->click();
    m_main.controlReturned();
    return QStringLiteral("ok");
}

QString ShownWindows::retitleEditor(const QString &name)
{
    // Works on the window that is open now, for instance after "open Form2". With nothing open the
    // cast gives null, and with Form5 open m_other is the title dialog, so both are refused.
    auto *editor = qobject_cast<ItemListEditor *>(m_other.get());
    if (!editor)
        return QStringLiteral("no item-list editor");
    ListTitleDialog title(*editor, m_main, m_fake.platform);
    control<EightBitLineEdit>(title, "Text1")->setText(name);
    control<QPushButton>(title, "Command1")->click();
    // The editor follows its new title when it is active again.
    editor->activateWindow();
    return QTest::qWaitForWindowActive(editor) ? QStringLiteral("ok") : QStringLiteral("not active");
}

QString ShownWindows::setCompany(const QString &name)
{
    // The answer has to be in place before trigger, which runs the action's handlers before it
    // returns. Assigning the list also drops answers left from an earlier command.
    m_fake.dialogs.inputAnswers = {name};
    control<QAction>(m_main, MainWindowNames::companyItem)->trigger();
    return QStringLiteral("ok");
}

QString ShownWindows::setOwner(const QString &name)
{
    // The same steps as in rename, with no row to choose: text, click, then controlReturned.
    OwnerNameDialog owner(m_main, m_fake.platform);
    control<EightBitLineEdit>(owner, "Text1")->setText(name);
    control<QPushButton>(owner, "Command1")->click();
    m_main.controlReturned();
    return QStringLiteral("ok");
}

QString ShownWindows::setReview(const QString &review)
{
    ReviewDialog dialog(m_main, m_fake.platform);
    control<EightBitLineEdit>(dialog, "Text1")->setText(review);
    control<QPushButton>(dialog, "Command1")->click();
    m_main.controlReturned();
    return QStringLiteral("ok");
}

QString ShownWindows::graphMode(const QString &mode)
{
    ProjectionGraphWindow *graph = m_main.graphWindow();
    if (!graph)
        return QStringLiteral("no graph");
    // Any word but "design", even none, selects show mode.
    if (mode == QLatin1String("design"))
        graph->designMode();
    else
        graph->showMode();
    return QStringLiteral("ok");
}

QString ShownWindows::bar(int bar) const
{
    // Reads the document's record, not the graph, so the answer tells whether a change made in the
    // window reached the document, in a form such as "40 changed".
    return QString::number(m_state.document.record().barheight[std::size_t(bar)]) +
           (m_state.document.isChanged() ? QStringLiteral(" changed") : QStringLiteral(" unchanged"));
}

QString ShownWindows::captions() const
{
    QStringList lines;
    QAccessibleInterface *program = QAccessible::queryAccessibleInterface(qApp);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        // The window's place under the application object is the first step of its paths. It is -1
        // for a top-level widget the application does not list as a child, which is then left out
        // like a hidden one.
        const int index = program->indexOfChild(face);
        if (!window->isVisible() || index < 0)
            continue;
        const QString path = QString::number(index);
        // Has the same five fields as a control's line, with "window" as the kind and an empty
        // caption.
        lines << window->objectName() + u'\t' + path + u'\t' + window->objectName() +
                     QStringLiteral("\twindow\t");
        listControls(face, window->objectName(), path, lines);
    }
    return lines.join(u'\n');
}
