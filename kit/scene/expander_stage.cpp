/*
 * Expands the elements that depend on the state of a puzzle or on where the camera may go. Where
 * the context has a list of parts, content is live: it is split into parts that can move or change
 * separately, each with its own pictures. Elsewhere it is drawn still, as the facts say it stands.
 * The context's layer gathers what is drawn and its `moving` describes the part this will become,
 * so end_layer() has to run before that description changes.
 */
#include <fmt/format.h>

#include "kit/scene/expander.h"
#include "kit/scene/values.h"

namespace latchkey::kit {
namespace {

/// A part that moves is kept this far beyond the stage, as it may move in from there.
constexpr double kWings = 200;

constexpr int kMostFaces = 100;

// Copes with having no facts at all, as outside a puzzle, by giving the fallback.
std::string fact(const Facts* facts, std::string_view name, std::string fallback) {
  return facts && facts->contains(name) ? facts->find(name)->second : fallback;
}

std::optional<Rect> take_box(Attributes& attributes, std::string_view name) {
  const auto text = attributes.take(name);
  if (!text) return std::nullopt;
  const auto numbers = to_numbers(*text, 4);
  // The four numbers are the centre and then the size: "100 50 40 20" spans 80 to 120 across and
  // 40 to 60 down.
  return Rect::around({numbers[0], numbers[1]}, numbers[2], numbers[3]);
}

}  // namespace

const Facts& Expander::facts_of(std::string_view puzzle) const {
  const auto found = staging_.puzzles.find(puzzle);
  if (found != staging_.puzzles.end()) return found->second;
  throw BadValue(fmt::format("unknown puzzle \"{}\"", puzzle));
}

void Expander::end_layer(const Context& context) {
  // Besides avoiding parts with nothing in them, this guards the next line: when puzzle() starts a
  // fresh layer, `moving` may still be null.
  if (context.layer->empty()) return;
  Part part = *context.moving;
  part.faces = {context.layer->take_picture(definitions_, kStageArea.grown(kWings))};
  context.parts->push_back(std::move(part));
}

// Draws the children as parts of their own. What was drawn before them is closed first under the
// old description, which keeps the parts in painting order. The context holds the address of
// `like`, so it must last until this returns; a temporary in the call does.
void Expander::apart(Element& e, const Part& like) {
  end_layer(e.context);
  e.context.moving = &like;
  children(e);
  end_layer(e.context);
}

void Expander::puzzle(Element& e) {
  const std::string name = e.attributes.take_required("of");
  e.context.facts = &facts_of(name);
  open_group(e);
  // A puzzle that is not live is drawn into the surrounding layer like any group.
  if (!staging_.live.contains(name)) return children(e);
  Layer layer;
  e.context.layer = &layer;
  e.context.parts = &figure_.puzzles[name];
  apart(e, {});
}

void Expander::clue(Element& e) {
  const std::string name = e.attributes.take_required("of");
  // A copy, because the changes below must not reach the puzzle's own facts. It is local, which is
  // enough as group() is done with it before this returns.
  Facts facts = facts_of(name);
  if (const auto dials = e.attributes.take("dials")) facts["dials"] = *dials;
  // What moves in a clue moves with the puzzle that it is drawn on, not the one that it tells of.
  for (const char* own : {"progress", "phase"}) facts[own] = fact(e.context.facts, own, "0");
  e.context.facts = &facts;
  group(e);
}

void Expander::control(Element& e) {
  const std::string name = e.attributes.take_required("name");
  const Rect size = e.attributes.take_size();
  const double faces = e.attributes.take_number("faces", 1);
  const double shows = e.attributes.take_number("shows", 1);
  // Showing 0 is allowed and means that no face is shown; of 3 faces, 3 may be shown but not 4.
  if (faces < 1 || faces > kMostFaces || shows < 0 || shows > faces) {
    throw BadValue(fmt::format("expected 1 to {} faces, and one of them shown", kMostFaces));
  }
  open_group(e);
  const auto draw_face = [&](Expander& expander, int frame, const Context& context) {
    Scope scope = e.scope.inner();
    scope.names.emplace_back("frame", std::to_string(frame));
    expander.children(e.node, std::move(scope), context);
  };
  // A loose control is live by its own name; one of a puzzle, with the puzzle.
  if (!e.context.parts && (e.context.facts || !staging_.live.contains(name))) {
    // Drawn still, a control is just the face that it shows, painted in place.
    if (shows > 0) draw_face(*this, int(shows), e.context);
    return;
  }

  // Closes what lies beneath the control, so that the control comes after it in the list of parts.
  if (e.context.parts) end_layer(e.context);
  Part part = e.context.moving ? *e.context.moving : Part{};
  part.name = name;
  // The stage position of the control's own origin. Area and pictures are given relative to it:
  // with the origin at 300, an edge at 290 is stored as -10.
  part.at = e.context.to_stage(Point{});
  part.area = e.context.to_stage(size).moved(part.at * -1);
  part.shows = int(shows);
  // Each face is a picture of its own, so they are drawn side by side.
  part.faces.resize(std::size_t(faces));
  const std::size_t first = pieces_.size();
  std::vector<Workers::Job> jobs;
  for (int frame = 1; frame <= faces; ++frame) {
    Expander& piece = this->piece();
    // The jobs refer to locals of this method, so join() has to come before `part` is moved away.
    // The frame is copied because the loop goes on changing it.
    jobs.push_back(on(piece, [&, &piece = piece, frame] {
      Layer layer;
      Context still = e.context;
      still.layer = &layer;
      // A face is one flat picture, so whatever would move within it is drawn still.
      still.parts = nullptr;
      draw_face(piece, frame, still);
      part.faces[std::size_t(frame - 1)] =
          layer.take_picture(piece.definitions_, kStageArea.grown(kWings), part.at);
    }));
  }
  join(std::move(jobs), first);
  (e.context.parts ? *e.context.parts : figure_.loose).push_back(std::move(part));
}

void Expander::move(Element& e) {
  // The placement comes first, as the window and the motion are both measured in the coordinates
  // that it sets up.
  open_group(e.context, e.attributes.take_placement(), "");
  const std::optional<Rect> window = take_box(e.attributes, "window");
  const Motion motion(e.attributes, e.context.to_stage);
  if (e.context.parts) {
    Part like = *e.context.moving;
    like.motions.push_back(motion);
    if (window) like.window = e.context.to_stage(*window);
    // Keeps content that starts up to 200 units outside the clip, since the motion may bring it
    // into view.
    e.context.clip = e.context.clip.grown(kWings).intersected(kStageArea.grown(kWings));
    // The window and the motion have to be read before this, as it refuses any attribute that is
    // not a style.
    open_group(e);
    return apart(e, like);
  }

  // From here on the content is still, so the motion is worked out for the one moment that the
  // facts give.
  const double progress = to_number(fact(e.context.facts, "progress", "0"));
  const double opacity = motion.opacity(progress);
  if (opacity <= 0) return;
  if (window) {
    const std::string id =
        define("clipPath", fmt::format(R"(><rect x="{}" y="{}" width="{}" height="{}"/>)",
                                       window->x, window->y, window->width, window->height));
    // The window's group is opened outside the one with the pose, so the window stays put while
    // the content is shifted behind it.
    open_group(e.context, {}, fmt::format(R"svg( clip-path="url(#{})")svg", id));
  }
  open_group(e.context, motion.local_pose(progress),
             opacity < 1 ? fmt::format(R"( opacity="{}")", opacity) : "");
  group(e);
}

// Live content keeps every phase, each as parts marked with its name. Still content draws only the
// phase that the facts name.
void Expander::phase(Element& e) {
  const std::string name = e.attributes.take_required("is");
  e.attributes.check_all_taken();
  if (e.context.parts) {
    Part like = *e.context.moving;
    like.phase = name;
    apart(e, like);
  } else if (name == fact(e.context.facts, "phase", "")) {
    children(e);
  }
}

// Content in front is drawn still, even inside a live puzzle, because it leaves the puzzle's list
// of parts. The transform and facts stay as they were.
void Expander::front(Element& e) {
  e.context.layer = &front_;
  e.context.parts = nullptr;
  e.context.moving = nullptr;
  group(e);
}

void Expander::hotspot(Element& e) {
  Hotspot spot{.to = e.attributes.take_required("to"), .where = e.scope.source->where(e.node)};
  const Matrix& to_stage = e.context.to_stage;
  const Point centre{e.attributes.take_number("x", 0), e.attributes.take_number("y", 0)};
  const Rect box = to_stage(e.attributes.take_size().moved(centre));
  const std::optional<Rect> frames = take_box(e.attributes, "frames");
  e.attributes.check_all_taken();
  // Without a frame of its own, a hotspot is framed by its box. Both are turned into stage
  // coordinates here.
  spot.frames = frames ? to_stage(*frames) : box;
  // Only an element called "hotspot" can be touched, and a small one is enlarged to the least size
  // for that; the framing box is not.
  if (std::string_view(e.node.name()) == "hotspot") spot.touch = box.at_least(kTouchSize);
  figure_.hotspots.push_back(std::move(spot));
}

}  // namespace latchkey::kit
