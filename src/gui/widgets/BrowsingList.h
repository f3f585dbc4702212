#pragma once

#include <QListWidget>

// A list box that the keyboard browses: while its own keys (arrows, Home, End, the page keys,
// first letters) move the selection, isBrowsing() says so, so that what shows the entry can
// leave the focus in the list. Enter asks to go on to what the entry shows.
class BrowsingList : public QListWidget
{
    Q_OBJECT

public:
    explicit BrowsingList(QWidget *parent = nullptr);

    bool isBrowsing() const { return m_browsing; }

signals:
    void entered();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_browsing = false;
};
