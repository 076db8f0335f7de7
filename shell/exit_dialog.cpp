/*
 * Builds the quit question once, parks it far below its shown place, and moves it into view on the
 * back key. "No" parks it again and "Yes" quits. The rating service is asked first, as its support
 * decides the height of the frame and whether the rating button shows.
 */
#include "shell/exit_dialog.h"

#include <exception>

#include "shell/widgets.h"

namespace latchkey::shell {
namespace {

constexpr Point kShown{400, 216}, kParked{400, 1200};

// A standard exception from the set-up is only traced, so the dialog is still built.
void set_up_rating(Device& device, RatingService& rating) try {
  rating.set_up(device.settings().store_identifier,
                [&device](const std::string& line) { device.trace(line); });
} catch (const std::exception& error) {
  device.trace(std::string("ERROR::") + error.what());
}

}  // namespace

ExitDialog::ExitDialog(Stage& stage, Context& context, RatingService& rating)
    : Clip(stage, "gamesClose_mc") {
  const kit::Kit& kit = context.kit;
  const bool rates = rating.supported();
  if (rates) set_up_rating(context.device, rating);

  // The rating button is centred 150 below the origin, at 366 on the stage. The frame ends at 416
  // with it and at 356 without.
  add_dialog_frame(*this, kit, {190, 106, 420, rates ? 310. : 250.}, "Leaving?", kShown);
  kit::add_picture(*this, kit.picture("<farewell-key/>"), {0, -36});
  kit::add_text(*this, {}, "Do you want to quit the game?", {0, 36}, kit::body_style(20));
  on_press(kit::add_button(*this, kit, "yes_btn", "Yes", {-86, 90}, kit::Emphasis::plain, 150),
           [&context] { context.device.quit(); });
  on_press(kit::add_button(*this, kit, "no_btn", "No", {86, 90}, kit::Emphasis::main, 150),
           [this] { move_to(kParked); });
  Clip& rate =
      kit::add_button(*this, kit, "ratee", "Rate this game", {0, 150}, kit::Emphasis::plain, 322);
  on_press(rate, [&rating] { rating.show_dialog(); }).visible = rates;

  move_to(kParked);
  on(Event::back_key, "handleKeys", [this, &context] {
    context.adverts.play_interstitial();
    move_to(kShown);
  });
}

}  // namespace latchkey::shell
