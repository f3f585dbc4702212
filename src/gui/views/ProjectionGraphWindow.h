#pragma once

#include "gui/document/DocumentField.h"
#include "gui/widgets/SpinButton.h"

#include <QMainWindow>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class EightBitLineEdit;
class QAction;
class QLabel;
class QToolButton;
class MainWindowInterface;
struct Platform;

// "Projections": the document's bar graph of the user's own design, shown beside the main
// window. Design mode edits the texts and the bar heights; show mode shows the finished graph.
class ProjectionGraphWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Built once and kept, hidden, between openings by the main window, which owns it.
    ProjectionGraphWindow(MainWindowInterface &main, Platform &platform);

    // What every opening does before the window shows: scaled and maximised, filled from the
    // document as it stands, every colour shown but the empty ones, nothing focused.
    void load();

    // Brings the window forward in show mode.
    void bringForward();
    void showMode();
    void designMode();
    bool isShowMode() const;
    // The controls the user edits, by their role: a text's box (the title's index is 0) and the
    // arrows of a bar (0..8).
    EightBitLineEdit *textBox(DocumentField field, int index) const;
    SpinButton *barArrows(int bar) const { return m_barArrows.at(std::size_t(bar)); }

signals:
    // Help was asked for: its graph page.
    void helpWanted();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A text box, the label that shows its text in show mode, the document field it edits, and
    // that field as it stood at the window's last Exit or the last Save.
    struct GraphText
    {
        EightBitLineEdit *box;
        QLabel *shown;
        DocumentField field;
        int index;
        std::string kept;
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
    GraphText addGraphText(QWidget *client, const TextDesign &design, DocumentField field, int index);

    void fillFromDocument();
    void showEdit(DocumentField field, int index);
    void reload();
    void placeBar(int bar);
    void stepBar(int bar, std::int16_t (*step)(std::int16_t));
    // A height set as given, with its bar and the changed flag, as after an arrow.
    void setBar(int bar, std::int16_t value);
    void showAllColours();
    void hideEmptyColours();
    void setTextsEditable(bool editable);
    // The texts as they stand are kept, and the close box puts them back.
    void keepTexts();
    void putBackTexts();
    void exitKeepingTexts();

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
