/*
 * Lays out the title page on the shell's own timeline, so Main ends all of it when the frame is
 * left. Play leads to level select, with a request for an advert. Below it, the links to the
 * makers and to more games are shown only if the settings give them something to open.
 */
#include "shell/title_page.h"

#include "kit/film.h"
#include "shell/more_games.h"

namespace latchkey::shell {
namespace {

constexpr double kColumn = 212;

/// Those that the settings give an address, side by side under the play button.
void add_outside_links(Context& context) {
  Clip& page = context.timeline;
  const Settings& settings = context.device.settings();
  // The count of store pages turns into a flag here: 0 is false and anything above it true.
  const bool has_maker = !settings.developer_page.empty(), has_games = store_page_count(settings);
  // Two links stand 82 to either side of the column, at 130 and 294; a lone one takes the middle,
  // at 212.
  const double apart = has_maker && has_games ? 82 : 0;
  const auto add_link = [&](std::string name, std::string caption, double x) -> Clip& {
    return kit::add_button(page, context.kit, std::move(name), std::move(caption), {x, 404},
                           kit::Emphasis::plain, 152);
  };

  Clip& maker = add_link("more_btn", "The makers", kColumn - apart);
  // The button is made even without an address and merely hidden, so "more_btn" is in the tree
  // either way.
  maker.visible = has_maker;
  // Capturing by reference works after this function returns, because context and settings refer
  // to objects that live outside it.
  maker.on(Event::click, "moreClick",
           [&] { context.device.open_address(settings.developer_page); });

  Clip& games = add_link({}, "More games", kColumn + apart);
  games.symbol = "Symbol26copy2_66";
  games.visible = has_games;
  // The capture is evaluated now, so a single panel is made along with the page, and a press only
  // shows it.
  on_press(games, [&panel = page.add<MoreGamesPanel>(context)] { panel.visible = true; });
}

}  // namespace

void show_title_page(Context& context) {
  Clip& page = context.timeline;
  kit::add_picture(page, context.kit.picture("<house-front/>"));
  page.add<kit::Film>(context.kit, "porch", 1).symbol = "Symbol40copy_20";

  Clip& play = kit::make_pressable(page.add("play_btnm").move_to({kColumn, 330}), 210, 62);
  play.picture = context.kit.picture("<play-plaque/>");
  kit::add_text(play, {}, "Play", {12, 1},
                {.font = "Vollkorn Bold", .size = 32, .colour = kit::kInk});
  on_press(play, [&context] {
    context.timeline.go_to(kLevelSelect);
    context.adverts.play_interstitial();
  });
  add_outside_links(context);
}

}  // namespace latchkey::shell
