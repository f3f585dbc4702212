#include "gui/mainwindow/MainWindow.h"

#include "core/document/DefaultTexts.h"
#include "gui/document/ProgramState.h"
#include "gui/widgets/WindowScaler.h"
#include "gui/mainwindow/MainWindowCaptions.h"
#include "gui/mainwindow/WindowColours.h"
#include "gui/platform/AccessibleNames.h"
#include "gui/platform/ControlText.h"
#include "gui/widgets/DesignedControls.h"
#include "gui/widgets/EightBitLineEdit.h"
#include "gui/widgets/LimitedTextBox.h"
#include "gui/widgets/Slider.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

// The main window's controls and menus, as designed; what they do is in MainWindow.cpp.

using namespace DesignedControls;
using namespace MainWindowCaptions;

namespace {

constexpr int sectionTextLimit = 2000;

Slider *addSlider(QWidget *parent, const char *name, const QRect &twips)
{
    return add<Slider>(parent, name, twips);
}

} // namespace

void MainWindow::createHeader(QWidget *client)
{
    Label4 = addLabel(client, "Label4", {3000, 0, 1215, 255}, QStringLiteral("Confidence"));
    Label5 = addLabel(client, "Label5", {4320, 0, 495, 255});
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = addLabel(client, "Label2", {5400, 0, 1455, 255}, QStringLiteral("Project rating"));
    Label1 = addLabel(client, "Label1", {6960, 0, 495, 255});
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HScroll1 = addSlider(client, "HScroll1", {7560, 0, 1695, 255});
    Label11 = addLabel(client, "Label11", {480, 720, 615, 255}, QStringLiteral("From"));
    setDesignFont(Label11, 12);
    Label8 = addLabel(client, "Label8", {1200, 720, 4935, 375}, QString::fromLatin1(DefaultTexts::company));
    setDesignFont(Label8, 12);
    Label9 = addLabel(client, "Label9", {1200, 1080, 1335, 135});
    Label9->setAutoFillBackground(true);
    QPalette green = Label9->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    Label9->setPalette(green);
    WindowScaler::setTag(Label9, QStringLiteral("donotcolor"));
    ideatitle = addLabel(client, "ideatitle", {1320, 1680, 9375, 495},
                         QString::fromLatin1(DefaultTexts::projectTitle));
    setDesignFont(ideatitle, 16.5, WindowScaler::serifFamily());
    Label17 = addLabel(client, "Label17", {1320, 2160, 5295, 375},
                       QStringLiteral("by ") + QString::fromLatin1(DefaultTexts::ownerName));
    m_state.bylineCopy = ControlText::toFileText(Label17->text());
    Label10 = addLabel(client, "Label10", {1200, 2640, 4095, 735}, ControlText::toControlText(DefaultTexts::review));
    Label10->setWordWrap(true);
    setDesignFont(Label10, 8.25);
    hitword = addLabel(client, "hitword", {7800, 2640, 1335, 615});
    setDesignFont(hitword, 22.5);

    HScroll1->setAccessibleName(QStringLiteral("Project rating"));
    const std::pair<QLabel *, const char *> emptyCaptionNames[] = {
        {Label5, "Overall confidence"},
        {Label1, "Project rating value"},
        {Label8, "Company name"},
        {Label9, "Company bar"},
        {ideatitle, "Project title"},
        {Label17, "Byline"},
        {Label10, "Review"},
        {hitword, "Typed word"},
    };
    for (const auto &[label, name] : emptyCaptionNames)
        AccessibleNames::setEmptyCaptionName(label, QString::fromLatin1(name));
}

void MainWindow::createSectionButtons(QWidget *client)
{
    Command8 = addButton(client, "Command8", {6600, 960, 1695, 375}, DefaultTexts::sectionNames[5]);
    Command1 = addButton(client, "Command1", {6480, 2640, 1215, 495}, ideaCaption);
    Frame1 = add<QFrame>(client, "Frame1", {2160, 3960, 2415, 1455});
    Command2 = addButton(Frame1, "Command2", {240, 240, 1935, 495}, DefaultTexts::sectionNames[0]);
    Command3 = addButton(Frame1, "Command3", {240, 840, 1935, 495}, DefaultTexts::sectionNames[1]);
    Frame2 = add<QFrame>(client, "Frame2", {6240, 3840, 2295, 1695});
    // Frames keep their own colour whatever the background.
    for (QFrame *frame : {Frame1, Frame2}) {
        frame->setFrameShape(QFrame::Box);
        frame->setAutoFillBackground(true);
        QPalette own = frame->palette();
        own.setColor(QPalette::Window, own.color(QPalette::Window));
        frame->setPalette(own);
    }
    Frame1->setAccessibleName(QStringLiteral("Section buttons 2 and 3"));
    Frame2->setAccessibleName(QStringLiteral("Section buttons 4 to 6"));
    Command4 = addButton(Frame2, "Command4", {240, 240, 1815, 375}, DefaultTexts::sectionNames[2]);
    Command5 = addButton(Frame2, "Command5", {240, 720, 1815, 375}, DefaultTexts::sectionNames[3]);
    Command6 = addButton(Frame2, "Command6", {240, 1200, 1815, 375}, DefaultTexts::sectionNames[4]);
    // These three only hold state; the Window menu reaches what they did.
    Command7 = addButton(client, "Command7", {}, chartOffCaption);
    Command9 = addButton(client, "Command9", {}, QStringLiteral("&Story"));
    Command10 = addButton(client, "Command10", {}, QStringLiteral("Pro&j."));
    for (QPushButton *hidden : {Command7, Command9, Command10})
        hidden->hide();
}

// The section text boxes and the title box are made when first needed (see makeSectionTextBox
// and makeTitleBox); the rest of the text views is made with the window.
void MainWindow::createTextViews(QWidget *client)
{
    Label3 = addLabel(client, "Label3", {360, 2880, 2655, 255});
    setDesignFont(Label3, 9.75);
    Label3->hide();
    sectiontitle = addLabel(client, "sectiontitle", {1320, 2880, 4695, 495});
    setDesignFont(sectiontitle, 13.5);
    sectiontitle->hide();
    Label12 = addLabel(client, "Label12", {6360, 6120, 2895, 255},
                       QStringLiteral("(you get 2000 characters in text)"));
    Label6 = addLabel(client, "Label6", {1080, 6120, 2295, 255}, QStringLiteral("Confidence"));
    Label7 = addLabel(client, "Label7", {3480, 6120, 615, 255});
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HScroll2 = addSlider(client, "HScroll2", {4320, 6120, 1815, 255});
    for (QWidget *hidden : std::initializer_list<QWidget *>{Label12, Label6, Label7, HScroll2})
        hidden->hide();
    AccessibleNames::setEmptyCaptionName(Label3, QStringLiteral("Section name"));
    AccessibleNames::setEmptyCaptionName(sectiontitle, QStringLiteral("Section title"));
    AccessibleNames::setEmptyCaptionName(Label7, QStringLiteral("Section confidence value"));
    HScroll2->setAccessibleName(QStringLiteral("Section confidence"));
}

// Where controls overlap, their order is the design's, not the order they happen to be made
// in: the review stands over the section-name row it shares with Label3 and sectiontitle. The
// title box and the section text boxes take their places as they are made.
void MainWindow::stackControls()
{
    sectiontitle->stackUnder(Label10);
    Label3->stackUnder(sectiontitle);
}

void MainWindow::createMenus()
{
    const auto action = DesignedControls::addAction;
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menufile"));
    AccessibleNames::nameAfterTitle(file);
    menunew = action(file, "menunew", QStringLiteral("&New"));
    MENUOPEN = action(file, "MENUOPEN", QStringLiteral("&Open"));
    menusave = action(file, "menusave", QStringLiteral("&Save"));
    menusaveas = action(file, "menusaveas", QStringLiteral("Save &As..."));
    menuhistory = action(file, "menuhistory", QStringLiteral("&History"));
    file->addSeparator();
    menucompany = action(file, "menucompany", QStringLiteral("Co&mpany Name"));
    menuyourname = action(file, "menuyourname", QStringLiteral("&Your Name"));
    menureview = action(file, "menureview", QStringLiteral("&Review"));
    menumessage = action(file, "menumessage", QStringLiteral("&Message"));
    file->addSeparator();
    menucolor = file->addMenu(QStringLiteral("&Background Color"));
    menucolor->setObjectName(QStringLiteral("menucolor"));
    AccessibleNames::nameAfterTitle(menucolor);
    const std::pair<int, const char *> colours[] = {{0, "&Blue"},    {1, "&Green"},      {2, "&Cyan"},
                                                    {3, "&Red"},     {4, "&Magenta"},    {5, "Br&own"},
                                                    {6, "&Light Gray"}, {7, "Gra&y"}, {14, "Br&ite White"}};
    for (const auto &[index, caption] : colours) {
        menucolor2[index] = menucolor->addAction(QString::fromLatin1(caption));
        menucolor2[index]->setObjectName(QStringLiteral("menucolor2(%1)").arg(index));
        connect(menucolor2[index], &QAction::triggered, this, [this, index = index] { chooseBackground(index + 1); });
    }
    menutextbox = action(file, "menutextbox", QStringLiteral("&Textbox Color"));
    menutextbox->setCheckable(true);
    menutextbox->setChecked(true);
    file->addSeparator();
    menuprintit = action(file, "menuprintit", QStringLiteral("&Print"));
    file->addSeparator();
    menuexit = action(file, "menuexit", QStringLiteral("E&xit"));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("menuedit"));
    AccessibleNames::nameAfterTitle(edit);
    menufind = action(edit, "menufind", QStringLiteral("&Find first"));
    menufindnext = action(edit, "menufindnext", QStringLiteral("Find &Next"));
    menuwordlist = action(edit, "menuwordlist", QStringLiteral("&Word List"));
    edit->addSeparator();
    menuselectall = action(edit, "menuselectall", QStringLiteral("Select &All"));
    menucopy = action(edit, "menucopy", QStringLiteral("&Copy"));
    menupaste = action(edit, "menupaste", QStringLiteral("&Paste"));
    menucut = action(edit, "menucut", QStringLiteral("Cu&t"));
    menubutton = action(edit, "menubutton", QStringLiteral("&Button Name"));
    setClipboardItemsEnabled(false);

    QMenu *window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("menuwindow"));
    AccessibleNames::nameAfterTitle(window);
    menunews = action(window, "menunews", QStringLiteral("&News Story"));
    menuprojs = action(window, "menuprojs", QStringLiteral("&Projection graph"));
    menublackboard = action(window, "menublackboard", QStringLiteral("&Blackboard"));
    menuconfidence = action(window, "menuconfidence", QStringLiteral("&Confidence Ratings"));
    menuconfidence->setCheckable(true);

    menutodo = menuBar()->addAction(QString::fromLatin1(DefaultTexts::sectionNames[6]));
    menutodo->setObjectName(QStringLiteral("menutodo"));
    menuhelp = menuBar()->addAction(QStringLiteral("&Help"));
    menuhelp->setObjectName(QStringLiteral("menuhelp"));
}

void MainWindow::addShortcuts()
{
    // Beside the access keys; the text boxes keep their own editing keys.
    const std::pair<QAction *, QKeySequence> shortcuts[] = {
        {menunew, QKeySequence::New},   {MENUOPEN, QKeySequence::Open},
        {menusave, QKeySequence::Save}, {menuprintit, QKeySequence::Print},
        {menuexit, QKeySequence(Qt::CTRL | Qt::Key_Q)}, {menufind, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {menufindnext, QKeySequence(Qt::Key_F3)},
    };
    for (const auto &[item, keys] : shortcuts)
        item->setShortcut(keys);
    // The desktop's own Save As keys; where it names none (Qt's generic and offscreen desktops),
    // the Ctrl+Shift+S that the others use.
    const QList<QKeySequence> saveAs = QKeySequence::keyBindings(QKeySequence::SaveAs);
    menusaveas->setShortcuts(
        saveAs.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)} : saveAs);
}

LimitedTextBox *MainWindow::makeSectionTextBox(int section)
{
    const char *names[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    // All six share the Idea view's place.
    auto *box = add<LimitedTextBox>(centralWidget(), names[section - 1], {120, 3360, 9255, 2655});
    setDesignFont(box, 9.75);
    box->setMaxFileLength(sectionTextLimit);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->hide();
    WindowScaler::scaleControl(box, m_scaling, m_twipsPerPixel);
    // Where it would be had it been made with the window: under the labels made after it.
    box->stackUnder(Label3);
    WindowColours::colourTextBox(box, section, menutextbox->isChecked());
    box->setAccessibleName(sectionTitle(section));

    connect(box, &LimitedTextBox::characterKeyPressed, this, &MainWindow::textKeyPressed);
    // The box's own cut, paste and undo change the document as much as typing does.
    connect(box, &LimitedTextBox::editedByUser, &m_state.document, &Document::markChanged);
    connect(box, &LimitedTextBox::wordDoubleClicked, this, [this, box] { textDoubleClicked(box); });
    connect(box, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_state.loading)
            m_state.search.reset();
    });
    return box;
}

EightBitLineEdit *MainWindow::makeTitleBox()
{
    auto *box = add<EightBitLineEdit>(centralWidget(), "Text7", {1080, 2880, 5175, 285});
    box->setTypingLimit(titleTypingLimit);
    box->setAccessibleName(QStringLiteral("Project title"));
    // The title as shown so far.
    box->setText(ideatitle->text());
    box->hide();
    WindowScaler::scaleControl(box, m_scaling, m_twipsPerPixel);
    // Above the labels it overlaps, as a text box is in the design: under Label3 the start of the
    // title was hidden behind the label's background.
    box->raise();
    connect(box, &QLineEdit::textChanged, ideatitle, &QLabel::setText);
    connect(box, &QLineEdit::textEdited, &m_state.document, &Document::markChanged);
    return box;
}
