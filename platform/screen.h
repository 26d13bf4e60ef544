// The text screen: colours and clearing on the terminal the program writes
// to. Escape sequences are written only when standard output is a terminal
// and TERM names one that understands them (set and not "dumb"), so piped
// output holds only the program's own text; a non-empty NO_COLOR leaves out
// the colours but not the clearing.
#ifndef LDESOLVE_PLATFORM_SCREEN_H
#define LDESOLVE_PLATFORM_SCREEN_H

namespace ldesolve::platform {

// Selects a PC text video mode. A terminal keeps the size its user gave it,
// so this writes nothing.
void select_video_mode(int mode);

// Sets the background or the text colour from the 16 PC colours (0 black,
// 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 to 15
// their bright forms; only the low four bits count). The first colour set
// also arranges for the terminal's default attributes to come back whenever
// a signal stops the program (and for the colours to return when it
// continues) or ends it; signals ignored at start stay ignored.
void set_background(long colour);
void set_text_colour(int colour);

// Clears the whole screen in the current colours and homes the cursor.
void clear_screen();

// Gives the terminal back its default attributes, if colours were set, as
// the last output before standard output is closed.
void restore_default_attributes();

}  // namespace ldesolve::platform

#endif  // LDESOLVE_PLATFORM_SCREEN_H
