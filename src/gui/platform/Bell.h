#pragma once

// The desktop's warning sound, rung when a text box refuses what was typed. The text boxes ring
// whichever bell is in use, so that a test can put one of its own in place.
class Bell
{
public:
    virtual ~Bell() = default;
    virtual void ring() = 0;

    // The bell in use: the desktop's, unless another has been put in its place.
    static Bell &current();
    // nullptr puts the desktop's bell back.
    static void use(Bell *bell);
};
