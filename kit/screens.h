#pragma once

#include "kit/guide.h"
#include "runtime/text.h"

/// The pictures and words of the screens that every level has. An engine adds its own buttons.
namespace latchkey::kit {

/// The row in which the start and score screens have their buttons.
inline constexpr double kButtonRow = 430;

/// The level's room under its name.
void draw_start_screen(Clip& screen, const Guide& guide, int number, const std::string& title);
/// Leaves room for a button at (400, 446).
void draw_instructions(Clip& screen, const Guide& guide);
/// Dims the stage and swallows its presses. Leaves room for a button at (400, 280).
void draw_pause_screen(Clip& screen, const Kit& kit);
/// Leaves room for the score at (400, 250), in `score_style()`.
void draw_score_screen(Clip& screen, const Guide& guide, const std::string& title, int seconds);

TextStyle score_style();

/// Such as "02:41".
std::string clock_text(int seconds);

}  // namespace latchkey::kit
