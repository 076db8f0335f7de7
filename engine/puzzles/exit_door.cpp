#include "engine/puzzles/families.h"
#include "runtime/stage.h"

namespace latchkey::engine {
namespace {

constexpr int kLastFrame = 92;

/// Gives the last animation of a level its end: input returns on the frame before its last, and
/// the game ends a second and a half after that last frame, whatever is shown by then.
void end_game_with(Clip& animation, GameClip& game, int first_blocked_frame) {
  animation.on_frame(first_blocked_frame, [&game] { game.mouse_disable_fun(); });
  animation.on_frame(kLastFrame - 1, [&game] {
    game.mouse_enable_fun();
    game.end_game_after(1000.0 / Stage::kFramesPerSecond + 1500);
  });
}

/// Takes the level's last item as "door1", and opens as "fdoor" on the exit view.
class ExitDoor : public RewardClip {
 public:
  ExitDoor(Stage& stage, const Setting& setting)
      : RewardClip(stage, setting), exit_(game_.rules().exit) {
    if (exit_.type == Exit::Type::d) {
      end_game_with(*this, game_, 2);
    } else if (game_.label() == exit_.exit_view) {
      name = "fdoor";
      on_frame(1, [this] { play_from(3); });
      if (exit_.type == Exit::Type::a) end_game_with(*this, game_, 4);
    } else {
      on_frame(2, [this] { leave_for_exit_view(); });
    }
  }

 private:
  void leave_for_exit_view() {
    stop();
    if (exit_.type != Exit::Type::c) return game_.go_to(exit_.exit_view);
    // The item is spent, so the player must not be able to walk away from the door now.
    game_.mouse_disable_fun();
    after(1000, [this] {
      game_.mouse_enable_fun();
      game_.go_to(exit_.exit_view);
    });
  }

  void reach_end() override {
    if (!exit_.final_view.empty()) game_.go_to(exit_.final_view);
  }

  const Exit& exit_;
};

/// Plays on the final view as soon as that is shown.
class EndAnimation : public kit::Puppet {
 public:
  EndAnimation(Stage& stage, GameClip& game, const std::vector<kit::Part>& parts)
      : Puppet(stage, "", "Symbol1copy22_129") {
    add_parts(*this, parts);
    end_game_with(*this, game, 2);
    on_frame(kLastFrame, [this] { stop(); });
    play();
  }

 private:
  void show_frame() override { set_progress((frame() - 1.0) / (kLastFrame - 1)); }
};

}  // namespace

void add_exit_door(const Setting& setting) { setting.game.add_to_frame<ExitDoor>(setting); }

void add_end_animation(GameClip& game, const std::vector<kit::Part>& parts) {
  game.add_to_frame<EndAnimation>(game, parts);
}

}  // namespace latchkey::engine
