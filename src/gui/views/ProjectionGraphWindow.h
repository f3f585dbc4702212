#pragma once

#include "gui/widgets/SpinButton.h"

#include <QMainWindow>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EightBitLineEdit;
class QAction;
class QLabel;
class QToolButton;
class MainWindowInterface;
struct Platform;
struct ProjectRecord;

// "Projections": the document's bar graph of the user's own design, shown beside the main
// window. Design mode edits the texts and the bar heights; show mode shows the finished graph.
class ProjectionGraphWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Loaded from the document as it stands; the main window owns it and makes a fresh one for
    // each opening once this one has closed.
    ProjectionGraphWindow(MainWindowInterface &main, Platform &platform);

    // Brings the window forward in show mode.
    void bringForward();
    void showMode();
    void designMode();
    bool isShowMode() const;

signals:
    // Help was asked for: its graph page.
    void helpWanted();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A text box, the label that shows its text in show mode, and the record field it edits.
    struct GraphText
    {
        EightBitLineEdit *box;
        QLabel *shown;
        std::function<std::string &(ProjectRecord &)> field;
    };

    struct TextDesign
    {
        QString boxName, labelName;
        QRect boxTwips, labelTwips;
        int maxLength;
        double points = 0;
        QString accessibleName;
    };

    void createBars(QWidget *client);
    void createAxis(QWidget *client);
    void createTexts(QWidget *client);
    void createMenus();
    GraphText addGraphText(QWidget *client, const TextDesign &design,
                           std::function<std::string &(ProjectRecord &)> field);

    void fillFromDocument();
    void reload();
    void placeBar(int bar);
    void stepBar(int bar, std::int16_t (*step)(std::int16_t));
    // A height set as given, with its bar and the changed flag, as after an arrow.
    void setBar(int bar, std::int16_t value);
    void showAllColours();
    void hideEmptyColours();
    void setTextsEditable(bool editable);
    void writeTexts(ProjectRecord &record) const;
    void writeTextsAndExit();

    MainWindowInterface &m_main;
    Platform &m_platform;
    std::vector<GraphText> m_texts;
    int m_fullBarHeight = 0;
    int m_barBaseTop = 0;
    bool m_showMode = false;

    std::array<QLabel *, 9> m_bars{};
    std::array<SpinButton *, 9> m_barArrows{}; // each holds the arrows "up" and "down"
    std::array<QLabel *, 3> m_colourKeys{};
    std::array<QLabel *, 3> m_legendLabels{};
    EightBitLineEdit *m_titleBox = nullptr;
    QAction *m_designItem = nullptr;
    QAction *m_showItem = nullptr;
};
