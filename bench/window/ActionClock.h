#pragma once

#include <QObject>

#include <functional>
#include <optional>

// Times user actions on the real windows: from the start of an action until the program has
// handled every event the action caused and painted every change, as a user waits for it. A
// modal window that the action opens is timed until it is up and idle in the same way; the
// clock then closes it and times the closing, until the window below is idle again.
class ActionClock : public QObject
{
public:
    struct Timing
    {
        double seconds = 0;
        std::optional<double> closingSeconds; // only when the action opened a modal window
    };

    ActionClock();
    ~ActionClock() override;

    Timing time(const std::function<void()> &action);

    // Handles every pending event, and those that handling them brings, until none is left.
    static void settle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closeWhenIdle(QWidget *modal);

    std::optional<double> m_modalShownAt;
    double m_closingStartedAt = 0;
};
