/*
 * Builds a dialog with a card for each way to earn, a row of coins, and a nested notice for a spin
 * already taken. The spin card follows Progress through a watcher, whereas the video card and the
 * coins are settled once, when the panel is built. Neither card pays out by itself: one opens the
 * spin panel, and the other hands Adverts a callback that gives the reward.
 */
#include "shell/earn_panel.h"

#include <fmt/format.h>

namespace latchkey::shell {
namespace {

constexpr Point kSpinCard{282, 264}, kVideoCard{518, 264}, kCardRemark{0, 76};

}  // namespace

EarnPanel::EarnPanel(Stage& stage, Context& context, Action open_spin_panel)
    : Dialog(stage, context.kit, "purchasepanel", {130, 78, 540, 358}, "Earn coins"),
      context_(context) {
  add_balance(*this, context, {400, 132});
  add_spin_card(std::move(open_spin_panel));
  add_video_card();
  add_row_of_coins();
  add_spin_taken_notice();
}

Clip& EarnPanel::add_card(Clip& parent, std::string card_name, Point at, std::string title) {
  Clip& card = kit::make_pressable(parent.add(std::move(card_name)).move_to(at), 216, 200);
  kit::add_text(card, {}, std::move(title), {0, 50}, kit::heading_style(22));
  return card;
}

void EarnPanel::add_spin_card(Action open_spin_panel) {
  Clip& card = add_card(*this, "mc1", kSpinCard, "Daily spin");
  card.set_faces({context_.kit.picture(R"(<earn-card of="spin"/>)"),
                  context_.kit.picture(R"(<earn-card of="spin" lit="0"/>)")});
  Text& remark = kit::add_text(card, {}, {}, kCardRemark, kit::body_style(16));
  // A spin is the only thing that uses the offer up, and it changes the balance.
  context_.progress.watch_coins(card, [&card, &remark, &progress = context_.progress] {
    // Frame 1 is the lit face and frame 2 the unlit one, in the order given to set_faces.
    card.go_to(progress.spin_available() ? 1 : 2);
    remark.set_text(progress.spin_available() ? fmt::format("+{} coins, once a day", kReward)
                                              : "Come back tomorrow");
  });
  on_press(card, [this, open_spin_panel] {
    if (context_.progress.spin_available()) return open_spin_panel();
    // Looked up by name at the press, as the notice is added only after the cards.
    child("giftnotget")->visible = true;
  });
}

void EarnPanel::add_video_card() {
  const bool on_offer = context_.adverts.has_videos();
  Clip& card = add_card(add("", "dsyhftj_83"), "reward_btn", kVideoCard, "Watch a video");
  card.picture =
      context_.kit.picture(fmt::format(R"(<earn-card of="video" lit="{:d}"/>)", on_offer));
  kit::add_text(card, {},
                on_offer ? fmt::format("+{} coins, every time", kReward) : "Not available",
                kCardRemark, kit::body_style(16));
  // The card takes clicks even when no video is on offer; play_video then only writes to the
  // trace. The reward callback is held by Adverts and may come after this panel is gone, so it
  // captures the context and not the panel.
  card.on(Event::click, "rewardedVideo_load", [&context = context_] {
    context.adverts.play_video([&context] { context.progress.reward_video(); });
  });
}

/// The tiles "mc2" to "mc11" offer nothing. They are an ornament, in which a coin glints for each
/// share offer that the store has as taken.
void EarnPanel::add_row_of_coins() {
  constexpr int kShareTiles[Progress::kShareOffers] = {3, 4, 10, 11};
  const std::vector<PicturePtr> faces = {
      context_.kit.picture(R"(<gold-coin r="9"/>)"),
      context_.kit.picture(R"(<gold-coin r="9"/><sparkle x="6" y="-6"/>)")};
  for (int n = 2; n <= 11; ++n) {
    // The ten tiles are 26 apart and centred on 400: "mc2" lands at x 283 and "mc11" at 517.
    Clip& tile = kit::add_picture(*this, nullptr, {400 + (n - 6.5) * 26, 395});
    tile.name = fmt::format("mc{}", n);
    tile.set_faces(faces);
  }
  for (int offer = 0; offer < Progress::kShareOffers; ++offer) {
    child(fmt::format("mc{}", kShareTiles[offer]))
        ->go_to(context_.progress.share_offer_taken(offer) ? 2 : 1);
  }
}

void EarnPanel::add_spin_taken_notice() {
  Clip& notice = add<Dialog>(context_.kit, "giftnotget", Rect{220, 140, 360, 220}, "Daily spin");
  kit::add_picture(notice, context_.kit.picture("<resting-hourglass/>"), {400, 220});
  kit::add_text(notice, {}, "Today's spin has been taken.\nCome back tomorrow!", {400, 272},
                kit::body_style(19, 300));
}

void EarnPanel::close() {
  Dialog::close();
  // Closing saves only on level select; in the shell's other frames the panel is just hidden.
  if (context_.timeline.label() == kLevelSelect) context_.progress.save();
}

}  // namespace latchkey::shell
