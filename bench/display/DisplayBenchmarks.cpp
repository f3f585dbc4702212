// The program as its user sees it: on a private desktop, driven with keys and clicks, each action
// timed from the key or click to the last repaint of the screen, beside an empty Qt window's and
// dialog's in the same rounds. display_benchmarks [program]: another build in its place.

#include "display/DisplayStage.h"
#include "fulldocument/FullDocument.h"
#include "gui/document/ProjectFile.h"
#include "startup/PrivateDisplay.h"
#include "startup/ScratchFolder.h"

#include <QString>

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr int warmUps = 2;
constexpr int rounds = 15;

} // namespace

int main(int argc, char **argv)
{
    const std::string program = argc > 1 ? argv[1] : DISPLAY_PROGRAM;
    try {
        // Saved in memory, so that Save is timed without the disk.
        const ScratchFolder project("/dev/shm");
        const std::string file = project.path() + "/full.kov";
        if (!ProjectFile::write(QString::fromStdString(file), FullDocument::record()))
            throw std::runtime_error("could not write the full document");
        const PrivateDisplay display;
        DisplayStage stage(display, program, DISPLAY_BASELINE, file);
        for (int round = 0; round < warmUps + rounds; ++round)
            stage.runRound(round >= warmUps);
        stage.printRows();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "display_benchmarks: %s\n", error.what());
        return 1;
    }
    return 0;
}
