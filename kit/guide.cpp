/*
 * Turns an engine's hints and shots into hint cards, framed pictures and a cover. `hint_cards`
 * returns one drawing function for each hinted view, and the hint itself is worked out only when
 * that function runs. Cards draw their pictures through `add_shot`, which crops, scales and masks
 * a view and rings what matters. `point_out` gathers such shots, with one for each scene.
 */
#include "kit/guide.h"

#include <fmt/format.h>

#include "kit/controls.h"
#include "kit/snapshot.h"

namespace latchkey::kit {
namespace {

/// The largest part of `source` that has the shape of `place`, about its centre.
Rect cropped(const Rect& source, const Rect& place) {
  // The smaller ratio is the largest scale that still fits: a 700 by 400 source and a square place
  // of 100 give 4, so 400 by 400 is kept.
  const double scale = std::min(source.width / place.width, source.height / place.height);
  return Rect::around(source.centre(), place.width * scale, place.height * scale);
}

void draw_card(const Guide& guide, const Hint& hint, Clip& card) {
  constexpr double kGap = 10, kPictureHeight = 168, kTop = HintCard::kArea.y + 26;
  constexpr double kWidth = (HintCard::kArea.width - kGap) / 2;
  const double left = HintCard::kArea.x, right = HintCard::kArea.right() - kWidth;
  const auto heading = [&](std::string text, double x) {
    add_text(card, {}, std::move(text), {x + kWidth / 2, kTop - 14}, heading_style(18));
  };
  heading("Where to look", left);
  heading("The answer", right);

  const int count = int(hint.where.size());
  // Five shots take 3 columns and 2 rows. There must be at least one shot, since the columns are a
  // divisor.
  const int columns = int(std::ceil(std::sqrt(count))), rows = (count + columns - 1) / columns;
  // The extra 4 stands for the gap after the last cell, so that cells and gaps fill the width
  // exactly. Height is also divided by the columns, which leaves spare rows to be shared above and
  // below.
  const double width = (kWidth + 4) / columns, height = (kPictureHeight + 4) / columns;
  for (int i = 0; i < count; ++i) {
    guide.add_shot(card, hint.where[i],
                   {left + i % columns * width,
                    kTop + (i / columns + (columns - rows) / 2.0) * height, width - 4, height - 4});
  }
  guide.add_shot(card, hint.answer, {right, kTop, kWidth, kPictureHeight});

  const double size = hint.sentence.size() > 340 ? 12 : hint.sentence.size() > 230 ? 15 : 17;
  add_text(card, {}, hint.sentence, {0, kTop + kPictureHeight + kGap},
           body_style(size, HintCard::kArea.width));
}

}  // namespace

std::string paragraph(std::vector<std::string> sentences) {
  // Empty sentences would otherwise leave double spaces in the joined text.
  std::erase(sentences, "");
  return fmt::format("{}", fmt::join(sentences, " "));
}

std::string what_to_drag(const std::string& item_name, std::size_t count) {
  if (count == 1) return fmt::format("Drag the {} here.", item_name);
  return fmt::format("Drag each {} here; there are {}.", item_name, count);
}

std::vector<HintCard> Guide::hint_cards() const {
  std::vector<HintCard> cards;
  for (const std::string& view : hinted_views()) {
    // The view's name is captured by copy because the loop's string is gone by the time a card is
    // drawn.
    cards.push_back({view, [this, view](Clip& card) { draw_card(*this, hint(view), card); }});
  }
  return cards;
}

void Guide::add_shot(Clip& parent, const Shot& shot, const Rect& place) const {
  const Framing& framing = scenery().framing();
  const bool whole_room = scenery().has_scene(shot.view);
  const Rect shown = cropped(
      whole_room ? framing.visible : framing.subject.grown(16).intersected(framing.visible), place);
  const double scale = place.width / shown.width;

  Clip& framed = parent.add();
  framed.input = Input::off;
  framed.picture = solid_picture(place.grown(1), kBrass);
  Clip& window = framed.add();
  window.area = place;
  // Brings the corner of `shown` onto that of `place`: with `shown` at x = 100, a scale of 0.5 and
  // `place` at 34, the view goes to -16, and its point 100 lands on 34.
  Clip& view = framed.add().move_to(Point{place.x, place.y} - Point{shown.x, shown.y} * scale);
  view.scale_x = view.scale_y = scale;
  view.mask = window;
  scenery().add_still(view, shot.view, shot.staging);
  for (const Rect& ring : shot.rings) {
    // The view's scale shrinks the ring's line too, so it is divided out beforehand: at a scale of
    // 0.25 a line of 8 shows as 2.
    add_picture(view,
                scenery().kit().picture(fmt::format(R"(<pointer-ring w="{}" h="{}" line="{}"/>)",
                                                    ring.width, ring.height, 2 / scale)),
                ring.centre());
  }
}

void Guide::point_out(std::vector<Shot>& shots, const std::string& view, const Rect& ring) const {
  const std::string scene = scenery().scene_of(view);
  auto shot = std::ranges::find(shots, scene, &Shot::view);
  // Adding a shot can move the vector's storage, so `shot` must take the iterator that `insert`
  // returns.
  if (shot == shots.end()) shot = shots.insert(shots.end(), {scene, opening()});
  const Rect place = scene == view ? ring : scenery().way_to(view)->second.touch;
  if (!place.empty()) shot->rings.push_back(place);
}

void Guide::write_cover(const std::filesystem::path& png_file) const {
  constexpr int kPixels = 480;
  Snapshot snapshot(kPixels, cropped(scenery().framing().visible, Cover::kArea));
  scenery().add_still(snapshot.root(), scenery().cover_view(), opening());
  snapshot.write_png(png_file);
}

}  // namespace latchkey::kit
