/*
 * Composes the start, instruction, pause and score screens out of the kit's pictures and fixed
 * positions on the stage. What is added later lies on top, so each function goes from the back to
 * the front: the room if it has one, the scrim, the panel, then pictures and words. Buttons and
 * the score itself are left to the caller.
 */
#include "kit/screens.h"

#include <fmt/format.h>

#include "kit/controls.h"

namespace latchkey::kit {
namespace {

void draw_room(Clip& screen, const Guide& guide) {
  // Shows the room as it is at the opening, even behind the score, when the player has long
  // changed it.
  guide.scenery().add_cover(screen, guide.opening());
}

/// One of the five illustrated rules of the instructions.
void draw_lesson(Clip& screen, const Kit& kit, std::string_view prop, Point at, std::string words) {
  const Staging staging{.items = {{"key", {.prop = "key"}}}};
  // The name goes into the markup as it stands, so it must not contain a quote or other special
  // characters of XML.
  add_picture(screen, kit.picture(fmt::format(R"(<lesson of="{}"/>)", prop), staging), at);
  add_text(screen, {}, std::move(words), at + Point{0, 54}, body_style(15, 226));
}

}  // namespace

void draw_start_screen(Clip& screen, const Guide& guide, int number, const std::string& title) {
  draw_room(screen, guide);
  // Begins without a picture, because the plate's width depends on the title, which has to be set
  // before it can be measured. A title 200 wide gets a plate of 330. The words are the plate's
  // children, placed from its own origin: the title's y of 8 is 352 on the screen.
  Clip& plate = add_picture(screen, nullptr, {400, 344});
  add_text(plate, {}, fmt::format("LEVEL {}", number), {0, -26}, {.size = 15});
  const Text& name = add_text(plate, {}, title, {0, 8}, heading_style(36));
  plate.picture = guide.scenery().kit().picture(
      fmt::format(R"(<name-plate w="{}"/>)", name.own_bounds().width + 130));
}

void draw_instructions(Clip& screen, const Guide& guide) {
  const Kit& kit = guide.scenery().kit();
  draw_room(screen, guide);
  add_scrim(screen);
  add_panel(screen, kit, {14, 62, 772, 388}, "How to play");
  draw_lesson(screen, kit, "tap", {156, 140}, "Tap things to look closer, and items to take them.");
  draw_lesson(screen, kit, "drag", {400, 140}, "Drag an item from the bar to where it belongs.");
  draw_lesson(screen, kit, "look", {644, 140}, "Some items open up when you tap them in the bar.");
  draw_lesson(screen, kit, "clue", {220, 300},
              "A lock opens only once you have looked closely at its clue.");
  draw_lesson(screen, kit, "reset", {580, 300},
              "Dials turn one way only. Step back to reset a lock.");
}

void draw_pause_screen(Clip& screen, const Kit& kit) {
  // Draws no room of its own, so what the screen already holds shows through.
  add_scrim(screen);
  add_panel(screen, kit, Rect::around({400, 230}, 320, 200), "Paused");
  add_picture(screen, kit.picture("<resting-hourglass/>"), {400, 202});
}

void draw_score_screen(Clip& screen, const Guide& guide, const std::string& title, int seconds) {
  const Kit& kit = guide.scenery().kit();
  draw_room(screen, guide);
  add_scrim(screen);
  add_panel(screen, kit, Rect::around({400, 236}, 480, 300), "You escaped!");
  add_picture(screen, kit.picture("<laurels/>"), {400, 246});
  add_text(screen, {}, title, {400, 134}, body_style(20));
  // The gap between this and the time at 354 is where the caller puts the score, amid the laurels.
  add_text(screen, {}, "SCORE", {400, 212}, {.size = 14});
  add_text(screen, {}, "Time " + clock_text(seconds), {400, 354}, body_style(18));
}

TextStyle score_style() { return {.size = 42, .colour = kBrass}; }

std::string clock_text(int seconds) {
  // Minutes are not carried into hours: 3725 seconds give "62:05", and from 6000 on the minutes
  // take three digits.
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace latchkey::kit
