// The text screen: colours and clearing on the terminal the program writes
// to. When standard output is not a terminal every operation writes nothing,
// so piped output holds only the program's own text.
#ifndef LDESOLVE_PLATFORM_SCREEN_H
#define LDESOLVE_PLATFORM_SCREEN_H

namespace platform {

// Selects a PC text video mode. A terminal keeps the size its user gave it,
// so this writes nothing.
void select_video_mode(int mode);

// Sets the background or the text colour from the 16 PC colours (0 black,
// 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 to 15
// their bright forms; only the low four bits count). The first colour set
// also arranges for the terminal's default attributes to come back when the
// program exits or is interrupted.
void set_background(long colour);
void set_text_colour(int colour);

// Clears the whole screen in the current colours and homes the cursor.
void clear_screen();

}  // namespace platform

#endif  // LDESOLVE_PLATFORM_SCREEN_H
