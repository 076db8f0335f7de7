/*
 * Loads a level's look and scenes, and turns the name of a view into a figure or into pictures on
 * a clip. The constructor reads the sources, and survey() expands them all in parallel and fills
 * ways_, on which every close-up depends. After that a request runs through staged(), which sets
 * the camera and globals, and figure(), which takes a fitting figure from recent_ or has the kit
 * make one. recent_ changes even in const methods and has no lock, so calls that reach figure()
 * must not overlap.
 */
#include "kit/scenery.h"

#include <fmt/format.h>

#include <functional>

#include "kit/controls.h"
#include "kit/look.h"
#include "kit/scene/expander.h"
#include "runtime/workers.h"

namespace latchkey::kit {

namespace fs = std::filesystem;

namespace {

/// Does the jobs side by side, and then throws the first of their faults in their order.
void do_side_by_side(const std::vector<std::function<void()>>& jobs) {
  // Each job has a slot of its own, so the threads need no lock. Rethrowing in the order of the
  // slots reports the same fault on every run, whichever thread fails first.
  std::vector<std::exception_ptr> faults(jobs.size());
  std::vector<Workers::Job> catching;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    catching.push_back([&, i] {
      try {
        jobs[i]();
      } catch (...) {
        faults[i] = std::current_exception();
      }
    });
  }
  Workers::shared().run(std::move(catching));
  for (const std::exception_ptr& fault : faults) {
    if (fault) std::rethrow_exception(fault);
  }
}

/// Whether a figure that was made for one staging also serves for another.
bool would_look_the_same(const Figure& figure, const Staging& made_for, const Staging& other) {
  return made_for.camera == other.camera && made_for.globals == other.globals &&
         made_for.live == other.live && made_for.limit == other.limit &&
         made_for.puzzles == other.puzzles &&
         std::ranges::all_of(figure.flags_asked, [&](const std::string& flag) {
           // Only the flags that the figure asked about count, so a change of any other flag does
           // not call for a new figure.
           return made_for.flags.at(flag) == other.flags.at(flag);
         });
}

/// In a close-up's own units: a dial or a button any smaller reads as a mere detail of its lock.
constexpr double kLegible = 12;
/// A part cut by the frame still reads as whole while this much of it is in sight.
constexpr double kMostlyInSight = 0.75;

/// Where a part is drawn on its scene.
Rect drawn_box(const Part& part) {
  Rect box;
  for (const PicturePtr& face : part.faces) {
    if (face && !face->bounds().empty()) {
      box = box.empty() ? face->bounds() : box.united(face->bounds());
    }
  }
  return box.moved(part.at);
}

/// Where a puzzle's working parts lie on its scene.
std::vector<Rect> working_boxes(const std::vector<Part>& parts, const Working& working) {
  std::vector<Rect> boxes;
  Rect whole;
  for (const Part& part : parts) {
    // Skipped before anything else, so the reward counts neither as a part to work nor towards the
    // whole picture, even if it is also listed in `parts`.
    if (part.name == working.reward) continue;
    if (std::ranges::count(working.parts, part.name)) boxes.push_back(part.area.moved(part.at));
    const Rect drawn = drawn_box(part);
    if (!drawn.empty()) whole = whole.empty() ? drawn : whole.united(drawn);
  }
  // Only a drop target for which no listed part was found falls back on the union of all it draws.
  // Any other puzzle without such parts gives an empty list.
  if (boxes.empty() && working.drop_target && !whole.empty()) boxes.push_back(whole);
  return boxes;
}

}  // namespace

// Members are set up in the order of their declaration in the class, not of this list: look_ must
// stay declared before kit_ and the values read from it, and kit_ before vignette_.
Scenery::Scenery(const fs::path& art_folder, const fs::path& level_folder, Framing framing)
    : folder_(level_folder),
      framing_(framing),
      look_(Table::read(level_folder / "look.toml")),
      faces_(Table::read(art_folder / "faces.toml")),
      kit_(art_folder, level_folder / "props", look_.table("palette")),
      music_("music-" + look_.text("music")),
      cover_view_(look_.text("cover")),
      dusk_(look_.number_or("vignette", 1)),
      vignette_(kit_.picture("<vignette/>")) {
  if (!fs::exists(art_folder / "sounds" / (music_ + ".toml"))) {
    look_.fail("music", fmt::format("expected a score {}.toml in art/sounds", music_));
  }
  const Table items = look_.table("items");
  for (const std::string& name : items.keys()) {
    items_[name] = read_item_look(items.table(name), kit_);
  }
  look_.check_all_read();

  std::error_code no_folder;
  // With an error code, a missing folder gives no files instead of throwing; the check of the
  // cover below then reports it, as there are no scenes.
  for (const fs::path& file : fs::directory_iterator(folder_ / "scenes", no_folder)) {
    if (file.extension() == ".svg") scenes_[file.stem()] = std::make_unique<Source>(file);
  }
  if (!has_scene(cover_view_)) look_.fail("cover", "expected the view of one of the scenes");
}

ItemLook Scenery::item_look(const std::string& item) const {
  const bool numbered = std::isdigit(static_cast<unsigned char>(item.back()));
  auto found = items_.find(item);
  // An entry for the full name wins over the family's. Without one, "key2" uses the entry "key";
  // either way its number is 2. Just one digit is cut, so "key12" looks for "key1".
  if (found == items_.end() && numbered) found = items_.find(item.substr(0, item.size() - 1));
  if (found == items_.end()) look_.fail("items", fmt::format("expected the item \"{}\"", item));
  ItemLook look = found->second;
  if (numbered) look.number = item.back() - '0';
  return look;
}

ByName<Figure> Scenery::survey(Staging staging, const Staging& opening) {
  staging.globals["near"] = "1";
  std::vector<std::pair<const std::string*, const Source*>> scenes;
  for (const auto& [view, scene] : scenes_) scenes.emplace_back(&view, scene.get());
  std::vector<Figure> figures(scenes.size());
  std::vector<std::function<void()>> jobs;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    jobs.push_back([&, i] {
      // Every job changes its own copy of the staging and writes only its own element of
      // `figures`, which has its full size before any job starts.
      Staging own = staging;
      own.globals["view"] = *scenes[i].first;
      Expander expander(kit_, own);
      expander.check_names(*scenes[i].second);
      figures[i] = expander.expand(*scenes[i].second);
    });
  }
  // Can be staged while ways_ is still empty, because the constructor has made sure that the cover
  // is a scene and not a close-up.
  Staging cover = staged(cover_view_, cover_staging(opening));
  Figure cover_figure;
  jobs.push_back([&] { cover_figure = kit_.figure(*scenes_.at(cover_view_), cover); });
  do_side_by_side(jobs);
  // Stored only after the jobs are done, under the same staging that add_cover() arrives at, so
  // that figure() finds it there instead of making it again.
  recent_.emplace_front(std::move(cover), std::move(cover_figure));

  ByName<Figure> by_view;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const std::string& view = *scenes[i].first;
    // The first hotspot to lead to a view stays its way in. This runs after the jobs, in the order
    // of scenes_, so the choice does not hang on the timing of threads. The hotspots must be
    // copied before the figure is moved away below.
    for (const Hotspot& hotspot : figures[i].hotspots) ways_.try_emplace(hotspot.to, view, hotspot);
    by_view[view] = std::move(figures[i]);
  }
  return by_view;
}

const std::pair<std::string, Hotspot>* Scenery::way_to(std::string_view view) const {
  const auto found = ways_.find(view);
  return found == ways_.end() ? nullptr : &found->second;
}

std::string Scenery::scene_of(std::string_view view) const {
  if (has_scene(view)) return std::string(view);
  return way_to(view) ? way_to(view)->first : "";
}

std::vector<ContentError> Scenery::close_up_faults(
    const ByName<Figure>& figures, const Workings& workings,
    const std::function<std::vector<std::string>(const std::string&)>& live_on) const {
  std::vector<ContentError> faults;
  for (const auto& [view, way] : ways_) {
    const auto& [scene, hotspot] = way;
    // A camera that nobody taps is an exit view, where the way out plays with input off.
    if (has_scene(view) || hotspot.touch.empty()) continue;
    const Matrix camera = camera_on(hotspot.frames);
    const std::vector<std::string> live = live_on(view);
    for (const auto& [puzzle, parts] : figures.at(scene).puzzles) {
      const auto works = workings.find(puzzle);
      // A puzzle that works nothing cannot mislead, and one that is live in this close-up may be
      // shown in full.
      if (works == workings.end() || std::ranges::count(live, puzzle)) continue;
      const auto in_full_view = [&](const Rect& box) {
        const Rect seen = camera(box);
        const Rect shown = framing_.visible.intersected(seen);
        // Compares areas after the camera. A part seen at 20 by 20 with 14 of its width in the
        // frame shows 280 of 400, less than three quarters, so it counts as cut.
        return shown.width * shown.height >= kMostlyInSight * seen.width * seen.height &&
               std::min(seen.width, seen.height) >= kLegible;
      };
      const std::vector<Rect> boxes = working_boxes(parts, works->second);
      // One part that is cut or too small is enough to clear the close-up. The test for empty is
      // needed because all_of is true of an empty list.
      if (!boxes.empty() && std::ranges::all_of(boxes, in_full_view)) {
        faults.emplace_back(hotspot.where,
                            fmt::format("the close-up \"{}\" shows a working part of \"{}\" in "
                                        "full: cut it with the frame, or show it too small to read",
                                        view, puzzle));
      }
    }
  }
  return faults;
}

Matrix Scenery::camera_on(const Rect& box) const {
  constexpr double kClosest = 7;
  const Rect &subject = framing_.subject, &visible = framing_.visible;
  // The tighter side decides, so the whole box fits the subject area. With the default framing a
  // box of 152 by 112 gives min(4, 3) = 3, one of 30 by 20 stops at 7, and one larger than the
  // area stays at 1.
  const double zoom =
      std::clamp(std::min(subject.width / box.width, subject.height / box.height), 1.0, kClosest);
  // Brings the centre of the box, once scaled, to the centre of the subject area. Near an edge of
  // the scene the clamp below wins, and the box sits off centre.
  const Point shift = subject.centre() - box.centre() * zoom;
  // The camera never sees past the edge of its scene.
  return Matrix::translation(
             {std::clamp(shift.x, visible.right() - kStageArea.width * zoom, visible.x),
              std::clamp(shift.y, visible.bottom() - kStageArea.height * zoom, visible.y)}) *
         Matrix::scaling(zoom, zoom);
}

Staging Scenery::staged(std::string_view view, Staging staging) const {
  const bool near = !has_scene(view);
  // A view that is no scene must have a way in, or this follows a null pointer. A scene keeps the
  // camera it came with, which is how the shift from cover_staging() survives.
  if (near) staging.camera = camera_on(way_to(view)->second.frames);
  staging.globals["view"] = view;
  staging.globals["near"] = near ? "1" : "0";
  return staging;
}

Staging Scenery::cover_staging(Staging staging) const {
  staging.live.clear();
  // Moves the centre of the visible area to the middle of the stage, sideways only.
  staging.camera = Matrix::translation({kStageArea.centre().x - framing_.visible.centre().x, 0});
  return staging;
}

Figure Scenery::figure(std::string_view view, Staging level_staging) const {
  Staging staging = staged(view, std::move(level_staging));
  const auto made = std::ranges::find_if(recent_, [&](const auto& earlier) {
    // Going from one view to another and back finds the first again, as two entries are kept. The
    // figure is copied out before recent_ changes, since the entry found may be the one dropped.
    return would_look_the_same(earlier.second, earlier.first, staging);
  });
  Figure figure =
      made != recent_.end() ? made->second : kit_.figure(*scenes_.at(scene_of(view)), staging);
  recent_.emplace_front(std::move(staging), figure);
  if (recent_.size() > 2) recent_.pop_back();
  return figure;
}

void Scenery::add_front(Clip& parent, const Figure& figure) const {
  add_picture(parent, figure.front);
  // Added last, so that it also darkens the figure's front. Its strength is the look's "vignette",
  // or 1 if there is none.
  add_picture(parent, vignette_).alpha = dusk_;
}

void Scenery::add_still(Clip& parent, std::string_view view, Staging staging) const {
  staging.live.clear();
  const Figure still = figure(view, std::move(staging));
  add_picture(parent, still.back);
  add_front(parent, still);
}

void Scenery::add_cover(Clip& parent, Staging staging) const {
  add_still(parent, cover_view_, cover_staging(std::move(staging)));
}

}  // namespace latchkey::kit
