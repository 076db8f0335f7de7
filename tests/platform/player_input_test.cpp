/*
 * Feeds hand-made SDL events to a PlayerInput and checks what reaches the stage. One clip covers
 * the stage and writes each event it hears into seen, with the pointer's position at that moment.
 * The tests compare seen with the exact list expected, so an event that should be ignored shows up
 * as an extra entry.
 */
#include "platform/player_input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace latchkey::platform {
namespace {

using ::testing::ElementsAre;

class PlayerInputTest : public ::testing::Test {
 protected:
  // The clip is wired in the body, when all members, seen included, already exist.
  PlayerInputTest() {
    Clip& clip = stage.root().add();
    clip.area = kStageArea;
    for (const auto& [event, name] : {std::pair{Event::press, "down"},
                                      {Event::any_release, "up"},
                                      {Event::pointer_leave, "leave"},
                                      {Event::back_key, "back"},
                                      {Event::deactivate, "deactivate"}}) {
      clip.on(event, "note", [this, name = name] {
        seen.push_back(fmt::format("{} {} {}", name, stage.pointer().x, stage.pointer().y));
      });
    }
  }

  // The window is twice as wide and half as high as the 800 by 480 stage, so mouse x is halved and
  // mouse y doubled: 400, 60 becomes 200, 120.
  void send(const SDL_Event& event) { input.handle(event, {1600, 240}); }
  void mouse(Uint32 type, Uint8 button, int x, int y) {
    send({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  void finger(Uint32 type, SDL_FingerID id, float share) {
    // SDL gives touches as shares of the window, so 0.25 lands on 200, 120 whatever the window's
    // size.
    send({.tfinger = {.type = type, .fingerId = id, .x = share, .y = share}});
  }

  Stage stage;
  // Takes the stage by reference, so the stage must be declared before it.
  PlayerInput input{stage};
  std::vector<std::string> seen;
};

TEST_F(PlayerInputTest, TheLeftButtonIsThePointerInAWindowOfAnyShape) {
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0);
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 60);
  // The left button is still held, so this finger must add nothing to the list.
  finger(SDL_FINGERDOWN, 1, 0.5);
  finger(SDL_FINGERUP, 1, 0.5);
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1200, 180);
  EXPECT_THAT(seen, ElementsAre("down 200 120", "up 600 360"));
}

TEST_F(PlayerInputTest, OnlyTheFirstFingerCounts) {
  finger(SDL_FINGERDOWN, 1, 0.25);
  finger(SDL_FINGERDOWN, 2, 0.5);
  finger(SDL_FINGERMOTION, 2, 0.75);
  // Finger 1 holds the pointer, which shuts out the mouse as well as finger 2.
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
  EXPECT_EQ(stage.pointer(), (Point{200, 120}));
  finger(SDL_FINGERUP, 1, 0.25);
  finger(SDL_FINGERUP, 2, 0.75);
  // Finger 2 went down too early and its lifting is not heard; a new finger counts once the first
  // is gone.
  finger(SDL_FINGERDOWN, 3, 0.5);
  EXPECT_THAT(seen, ElementsAre("down 200 120", "up 200 120", "down 400 240"));
}

TEST_F(PlayerInputTest, AHeldEscapeIsOneBackAndLosingFocusIsNotDeactivation) {
  for (const Uint8 repeat : {0, 1, 1}) {
    send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
  }
  for (const Uint8 what :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_MINIMIZED}) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
  }
  // Three key events give one "back", and the loss of focus leaves no entry.
  EXPECT_THAT(seen, ElementsAre("back 0 0", "leave 0 0", "deactivate 0 0"));
}

}  // namespace
}  // namespace latchkey::platform
