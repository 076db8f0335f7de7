/*
 * Runs the shell as a timeline of four frames, where entering a frame stops the sound, hides the
 * earn and spin panels and lays the screen out anew. The panels that the constructor adds stay
 * through these changes, and the one context made here is lent to screens and panels alike. The
 * end of the intro and the network notice both lead to try_gate, so whichever is ready last opens
 * the title page.
 */
#include "shell/main_clip.h"

#include "kit/film.h"
#include "shell/earn_panel.h"
#include "shell/exit_dialog.h"
#include "shell/level_host.h"
#include "shell/level_select.h"
#include "shell/network_notice.h"
#include "shell/spin_panel.h"
#include "shell/title_page.h"

namespace latchkey::shell {
namespace {

constexpr int kIntroFrames = 111;

}  // namespace

Main::Main(Stage& stage, Device& device, Services services, ModuleLibrary& library, kit::Kit& kit)
    : Clip(stage, {}, "Main"),
      context_{.timeline = *this,
               .device = device,
               .library = library,
               .kit = kit,
               .progress{device.store("room1"), device.day_of_month()},
               .adverts{device, services.adverts},
               .open_earn_panel = [this] { earn_panel_->visible = true; }} {
  label_frame(2, kTitlePage);
  label_frame(3, kLevelSelect);
  label_frame(4, kGame);
  add_screen(1, [this] { show_intro(); });
  add_screen(2, [this] { show_title_page(context_); });
  add_screen(3, [this] { show_level_select(context_); });
  add_screen(4, [this] { add<LevelHost>(context_); });

  add_lasting_panels(services);
  on(Event::deactivate, "deactivate", [&device] { device.sound().stop_all(); });
  context_.adverts.start_banner(*this);
}

void Main::add_lasting_panels(Services services) {
  add_unseen(*this, "levelCompletedPlay", "syrtgrdfuijyho_133");
  add_unseen(*this, "ad_load");
  // The action looks up spin_panel_ only when it runs, so the spin panel can be made after this
  // one.
  earn_panel_ = add<EarnPanel>(context_, [this] { spin_panel_->visible = true; });
  spin_panel_ = add<SpinPanel>(context_);
  network_notice_ = add<NetworkNotice>(context_, services.network, [this] { try_gate(); });
  add<ExitDialog>(context_, services.rating);
}

void Main::add_screen(int frame, Action lay_out) {
  on_frame(frame, [this, lay_out] {
    context_.device.sound().stop_all();
    earn_panel_->visible = spin_panel_->visible = false;
    // Whatever lay_out adds comes after this index. With lasting clips a, b and new ones x, y, the
    // list a b x y becomes x a b y once index 2 is handled, so index 3 is y.
    const std::size_t lasting = children().size();
    lay_out();
    // Each moves beneath the lasting ones, which leaves the next in its place.
    for (std::size_t i = lasting; i < children().size(); ++i) children()[i]->end_with_frame();
  });
}

void Main::show_intro() {
  kit::add_picture(*this, context_.kit.picture("<house-front/>"));
  intro_ = add<kit::Film>(context_.kit, "porch", kIntroFrames);
  intro_->symbol = "Symbol6copy2_1";
  // If the notice is showing, try_gate does nothing yet. The stopped film stays on its last frame,
  // which lets the next report of a connection pass the test there.
  intro_->on_frame(kIntroFrames, [this] {
    intro_->stop();
    intro_->visible = false;
    try_gate();
  });
  intro_->play();
}

void Main::try_gate() {
  // Reports of a connection go on after the intro. By then intro_ has ended with its frame and its
  // handle is empty, so a late report can't pull the player out of another screen.
  if (intro_ && intro_->frame() == kIntroFrames && !network_notice_->visible) go_to(kTitlePage);
}

}  // namespace latchkey::shell
