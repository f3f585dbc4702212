#pragma once

#include "display/ProbedProgram.h"
#include "display/ScreenDriver.h"
#include "startup/PrivateDisplay.h"
#include "support/Samples.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The program on the full document and the baseline on one private desktop, driven in turn with
// keys and clicks round after round; each figure is kept with its ratio to the baseline's figure
// of the same round.
class DisplayStage
{
public:
    DisplayStage(const PrivateDisplay &display, const std::string &program, const std::string &baseline,
                 const std::string &projectFile);

    // One round of every action of both programs; kept unless it is a warm-up.
    void runRound(bool kept);
    void printRows() const;

private:
    void learnProgram();
    void learnMenuItem(const std::string &menu, const std::string &item);
    void programRound();
    void baselineRound();
    void sectionViews();
    void typing();
    void stepSlider(const std::string &figure, const std::string &slider);
    void sliders();
    void find();
    void dialogs();
    void time(const std::string &figure, double seconds);
    void closeActiveWindow();
    void clickOn(const std::string &place);
    double timeClickOn(const std::string &place);

    std::map<std::string, std::string> m_desktop;
    ScreenDriver m_screen;
    ProbedProgram m_program;
    std::vector<std::string> m_baselineSizes;
    std::unique_ptr<ProbedProgram> m_baseline;
    std::map<std::string, ProbedProgram::Place> m_places;
    std::map<std::string, std::vector<double>> m_round;
    std::map<std::string, Samples> m_seconds;
    std::map<std::string, Samples> m_ratios;
};
