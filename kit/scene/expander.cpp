/*
 * Walks a scene's elements and sends each to the handler for its tag, or treats the tag as a prop
 * to call. Formulas are filled in before the handler runs, from names in the scope, then the
 * puzzle's facts, then the globals. A scope is shared by siblings and ends at the edge of a prop,
 * while the context is copied downwards and crosses it. Elements at the top are expanded in pieces
 * side by side, then merged in document order, so the result does not hang on which thread ends
 * first.
 */
#include "kit/scene/expander.h"

#include <fmt/format.h>

#include <unordered_map>

#include "kit/scene/formula.h"
#include "kit/scene/values.h"

namespace latchkey::kit {
namespace {

// Far beyond any real scene: these only stop a prop that calls itself, or a wild loop.
constexpr int kDeepest = 100, kMostElements = 200'000;

// Only a define directly below the root is found, not one nested deeper.
pugi::xml_node local_prop(const Source& source, const std::string& name) {
  return source.root().find_child_by_attribute("define", "name", name.c_str());
}

std::string unknown(std::string_view what, std::string_view name) {
  return fmt::format("unknown {} \"{}\"", what, name);
}

}  // namespace

// Null means that the tag is not built in and must be the name of a prop. "define" and "in" have a
// handler that does nothing, since their content is drawn only where a call or a slot asks for it.
Expander::Handler Expander::handler_for(std::string_view tag) {
  static const std::unordered_map<std::string_view, Handler> kHandlers = {
      {"rect", &Expander::shape},
      {"circle", &Expander::shape},
      {"ellipse", &Expander::shape},
      {"line", &Expander::shape},
      {"path", &Expander::shape},
      {"polygon", &Expander::shape},
      {"polyline", &Expander::shape},
      {"text", &Expander::text},
      {"linearGradient", &Expander::definition},
      {"radialGradient", &Expander::definition},
      {"clipPath", &Expander::definition},
      {"defs", &Expander::defs},
      {"stop", &Expander::stop},
      {"g", &Expander::group},
      {"draw", &Expander::draw},
      {"icon", &Expander::icon},
      {"slot", &Expander::slot},
      {"let", &Expander::let},
      {"repeat", &Expander::repeat},
      {"each", &Expander::each},
      {"if", &Expander::if_test},
      {"when", &Expander::when_flag},
      {"else", &Expander::otherwise},
      {"define", &Expander::ignore},
      {"in", &Expander::ignore},
      {"puzzle", &Expander::puzzle},
      {"clue", &Expander::clue},
      {"control", &Expander::control},
      {"move", &Expander::move},
      {"phase", &Expander::phase},
      {"front", &Expander::front},
      {"hotspot", &Expander::hotspot},
      {"camera", &Expander::hotspot}};
  const auto found = kHandlers.find(tag);
  return found == kHandlers.end() ? nullptr : found->second;
}

const std::string* Expander::Scope::find(std::string_view name) const {
  // Searched from the newest, so a later binding hides an earlier one of the same name, and an
  // inner scope hides an outer one.
  for (auto bound = names.rbegin(); bound != names.rend(); ++bound) {
    if (bound->first == name) return &bound->second;
  }
  return outer ? outer->find(name) : nullptr;
}

// Works once per expander, because the figure is moved out at the end and the layers and
// definitions are not reset.
Figure Expander::expand(const Source& scene) {
  definitions_ = kit_.shading();
  Context context{.clip = staging_.limit, .layer = &back_};
  open_group(context, staging_.camera, "");
  Scope scope{&scene};
  side_by_side(scene.root(), scope, context);
  // The pictures are taken only now, when every piece has handed over its layers and definitions.
  figure_.back = back_.take_picture(definitions_, staging_.limit);
  figure_.front = front_.take_picture(definitions_, staging_.limit);
  return std::move(figure_);
}

void Expander::check_names(const Source& scene) const {
  for (const pugi::xpath_node& found : scene.root().select_nodes(".//*")) {
    const pugi::xml_node node = found.node();
    const std::string tag = node.name(), flag = node.attribute("flag").value();
    if (!handler_for(tag) && !local_prop(scene, tag) && !kit_.has_prop(tag)) {
      throw ContentError(scene.where(node), unknown("prop", tag));
    }
    // A flag name with a formula in it is not known until it is filled in, so `when_flag` checks
    // that one.
    if (tag == "when" && flag.find('{') == flag.npos && !staging_.flags.contains(flag)) {
      throw ContentError(scene.where(node), unknown("flag", flag));
    }
  }
}

void Expander::side_by_side(pugi::xml_node parent, Scope& scope, const Context& context) {
  const auto binds_names = [](Handler handler) {
    return handler == &Expander::let || handler == &Expander::definition ||
           handler == &Expander::defs || handler == &Expander::if_test ||
           handler == &Expander::when_flag || handler == &Expander::otherwise;
  };
  // Earlier calls may have left pieces here that are already taken in, so only those from this
  // index on are joined.
  const std::size_t first = pieces_.size();
  std::vector<Workers::Job> jobs;
  for (const pugi::xml_node node : parent.children()) {
    if (node.type() != pugi::node_element) continue;
    Expander& piece = this->piece();
    Context own = context;
    own.layer = &piece.back_;
    if (binds_names(handler_for(node.name()))) {
      // Run at once on the real scope, because later siblings copy the scope and the definitions
      // when their own pieces are made. What it drew still waits for `join`, which keeps it in its
      // place in the drawing order.
      piece.element(node, scope, own);
      definitions_.insert(piece.definitions_.begin(), piece.definitions_.end());
      clip_boxes_.insert(piece.clip_boxes_.begin(), piece.clip_boxes_.end());
    } else {
      // The scope is copied into the job, so a later `<let>` in this loop cannot change what an
      // earlier element sees, and no two jobs write to the same scope.
      jobs.push_back(
          on(piece, [&piece, node, scope, own]() mutable { piece.element(node, scope, own); }));
    }
  }
  join(std::move(jobs), first);
}

// Each piece is held by pointer so that its address stays good for the running jobs while the list
// grows. It gets a snapshot: definitions made here afterwards do not reach it.
Expander& Expander::piece() {
  Expander& piece = *pieces_.emplace_back(std::make_unique<Expander>(kit_, staging_));
  piece.definitions_ = definitions_;
  piece.clip_boxes_ = clip_boxes_;
  return piece;
}

Workers::Job Expander::on(Expander& piece, std::function<void()> work) {
  return [&piece, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      // Kept on the piece instead of leaving the job, so that the other jobs can go on and
      // `take_in` can raise it on the joining thread.
      piece.fault_ = std::current_exception();
    }
  };
}

void Expander::join(std::vector<Workers::Job> jobs, std::size_t first) {
  // Every job must be done when this returns, since the loop below reads what the jobs wrote
  // without a lock.
  Workers::shared().run(std::move(jobs));
  for (std::size_t i = first; i < pieces_.size(); ++i) take_in(*pieces_[i]);
}

void Expander::take_in(Expander& piece) {
  // Pieces come in document order, so with several faults in the jobs the earliest in the scene is
  // the one reported.
  if (piece.fault_) std::rethrow_exception(piece.fault_);
  back_.append(std::move(piece.back_));
  front_.append(std::move(piece.front_));
  // The piece began with a copy of these, so the same key may be on both sides.
  definitions_.merge(piece.definitions_);
  clip_boxes_.merge(piece.clip_boxes_);
  for (auto& [name, parts] : piece.figure_.puzzles) {
    std::ranges::move(parts, std::back_inserter(figure_.puzzles[name]));
  }
  std::ranges::move(piece.figure_.loose, std::back_inserter(figure_.loose));
  std::ranges::move(piece.figure_.hotspots, std::back_inserter(figure_.hotspots));
  figure_.flags_asked.merge(piece.figure_.flags_asked);
  elements_ += piece.elements_;
}

// The scope is taken by value: siblings in this loop share it and see each other's bindings, which
// are gone when the loop ends.
void Expander::children(pugi::xml_node parent, Scope scope, const Context& context) {
  for (const pugi::xml_node node : parent.children()) {
    if (node.type() == pugi::node_element) element(node, scope, context);
  }
}

void Expander::element(pugi::xml_node node, Scope& scope, const Context& context) {
  const Handler handler = handler_for(node.name());
  if (handler == &Expander::ignore) return;
  try {
    Element e{node, {}, scope, context};
    // The depth is in the element's own copy of the context, so it counts nesting along one path,
    // while the count of elements keeps growing. A prop that calls itself is refused at the 101st
    // level.
    if (++e.context.depth > kDeepest || ++elements_ > kMostElements) {
      throw BadValue("expected the scene to come to an end");
    }
    // `let` fills in its own attributes one by one, so that each can use those before it.
    if (handler != &Expander::let) {
      for (const pugi::xml_attribute attribute : node.attributes()) {
        e.attributes.add(attribute.name(), filled(attribute.value(), scope, context));
      }
    }
    handler ? (this->*handler)(e) : call(node.name(), e);
  } catch (const BadValue& error) {
    std::string message = error.what();
    // Follows the uses outwards. If the scene uses prop a and a uses prop b, a fault in b lists
    // the use of b inside a, then the use of a in the scene.
    for (const Call* call = scope.call; call; call = call->scope->call) {
      const Where where = call->scope->source->where(call->element);
      message += fmt::format("\n  used at {}:{}", where.file.string(), where.line);
    }
    throw ContentError(scope.source->where(node), message);
  }
}

std::string Expander::filled(std::string_view text, const Scope& scope,
                             const Context& context) const {
  if (text.find('{') == text.npos) return std::string(text);
  return fill_in(text, [&](std::string_view name) -> const std::string* {
    if (const std::string* value = scope.find(name)) return value;
    // There are no puzzle facts outside a puzzle, so that pointer may be null.
    for (const Facts* facts : {context.facts, &staging_.globals}) {
      if (facts && facts->contains(name)) return &facts->find(name)->second;
    }
    return nullptr;
  });
}

// A define in the same file goes before a prop of the kit. The new scope has no outer one, so the
// body sees its parameters and the facts but not the caller's names.
void Expander::call(std::string_view prop, Element& e) {
  const Source* source = e.scope.source;
  pugi::xml_node body = local_prop(*source, std::string(prop));
  if (!body) {
    source = kit_.prop(prop);
    if (!source) throw BadValue(unknown("prop", prop));
    body = source->root();
  }
  const Call call{e.node, &e.scope};
  Scope scope{source, &call};
  for (const pugi::xml_attribute parameter : body.attributes()) {
    const std::string_view name = parameter.name();
    // On a define, "name" is what it is called by and no parameter; on the root of a prop's file
    // it is a parameter like the others.
    if (name == "xmlns" || (name == "name" && body != source->root())) continue;
    const auto given = e.attributes.take(name);
    // A given value was already filled in with the caller's names. A default is filled in with the
    // parameters before it: with w="10" h="{w}", a call that gives only w="30" gets 30 for both.
    scope.names.emplace_back(name, given ? *given : filled(parameter.value(), scope, e.context));
  }
  // Comes after the parameters are taken, so a prop that declares `x` gets it as a value and is
  // not moved by it. Attributes that it does not declare go to the group.
  open_group(e);
  children(body, std::move(scope), e.context);
}

void Expander::group(Element& e) {
  open_group(e);
  children(e);
}

void Expander::draw(Element& e) { call(e.attributes.take_required("prop"), e); }

void Expander::icon(Element& e) {
  const std::string item = e.attributes.take_required("of");
  const auto found = staging_.items.find(item);
  if (found == staging_.items.end()) throw BadValue(unknown("item", item));
  const ItemLook& look = found->second;
  // A size of 25 gives a scale of 0.5.
  const double scale = e.attributes.take_number("size", kItemSize) / kItemSize;
  const std::string tint = e.attributes.take("tint").value_or("");
  if (!tint.empty()) {
    e.context.tint = tint;
    e.attributes.add("fill", tint);
  }
  // This group uses up the icon's own placement and other attributes. The list is then filled anew
  // for the prop, whose call opens a second group with the scale inside the first.
  open_group(e);
  e.attributes.add("scale", to_text(scale));
  for (const auto& [name, value] : look.parameters) e.attributes.add(name, value);
  const Source* prop = kit_.prop(look.prop);
  // The number is passed only to a prop that declares `n`, and a parameter from the item's look
  // goes before it.
  if (prop && prop->root().attribute("n") && !e.attributes.find("n")) {
    e.attributes.add("n", to_text(look.number));
  }
  call(look.prop, e);
}

void Expander::slot(Element& e) {
  const std::string name = e.attributes.take("name").value_or("");
  pugi::xml_node given;
  if (const Call* call = e.scope.call) {
    const auto is_content = [](pugi::xml_node child) {
      return child.type() == pugi::node_element && std::string_view(child.name()) != "in";
    };
    if (!name.empty()) given = call->element.find_child_by_attribute("in", "slot", name.c_str());
    // Without a name, the slot takes the whole calling element, provided it has some child other
    // than `<in>`; the `<in>` children are then skipped by their handler.
    if (name.empty() && call->element.find_child(is_content)) given = call->element;
  }
  // Given content is expanded with the names of the place where it was written, though with the
  // position and paint of the slot. If none is given, the slot's own children stand in, with the
  // prop's names.
  Scope scope = given ? e.scope.call->scope->inner() : e.scope.inner();
  // The slot's attributes are bound on top, which lets a prop hand values to the content it is
  // given.
  for (const auto& [key, value] : e.attributes.entries()) scope.names.emplace_back(key, value);
  children(given ? given : e.node, std::move(scope), e.context);
}

void Expander::let(Element& e) {
  for (const pugi::xml_attribute binding : e.node.attributes()) {
    std::string value = filled(binding.value(), e.scope, e.context);
    // This is the scope that the siblings share, so the name lasts for those after it. The value
    // is worked out before it is bound, so it may use the earlier value of the same name.
    e.scope.names.emplace_back(binding.name(), std::move(value));
  }
}

void Expander::repeat(Element& e) {
  const double count = to_number(e.attributes.take_required("count"));
  const std::string counter = e.attributes.take("as").value_or("i");
  e.attributes.check_all_taken();
  // Elements are counted only as children are expanded, so a loop with nothing inside would never
  // reach that limit.
  if (count > kMostElements) throw BadValue("expected a smaller count");
  // A count of 2.5 gives two rounds, and zero or less gives none.
  for (int i = 1; i <= count; ++i) {
    Scope scope = e.scope.inner();
    scope.names.emplace_back(counter, std::to_string(i));
    children(e.node, std::move(scope), e.context);
  }
}

void Expander::each(Element& e) {
  const std::string list = e.attributes.take_required("of");
  const std::string name = e.attributes.take_required("as");
  const std::string counter = e.attributes.take("index").value_or("i");
  e.attributes.check_all_taken();
  int i = 0;
  for (const std::string_view member : to_list(list)) {
    Scope scope = e.scope.inner();
    // The member comes last, so it wins if `as` and `index` are the same name.
    scope.names = {{counter, std::to_string(++i)}, {name, std::string(member)}};
    children(e.node, std::move(scope), e.context);
  }
}

void Expander::if_test(Element& e) {
  // Looks at the raw attribute, because the braces are gone from the one that is filled in.
  if (!std::string_view(e.node.attribute("test").value()).starts_with('{')) {
    throw BadValue("expected a formula in braces for \"test\"");
  }
  branch(e, is_true(e.attributes.take_required("test")));
}

void Expander::when_flag(Element& e) {
  const std::string name = e.attributes.take_required("flag");
  const auto flag = staging_.flags.find(name);
  if (flag == staging_.flags.end()) throw BadValue(unknown("flag", name));
  // Noted whether the flag is on or off, since the picture depends on it either way.
  figure_.flags_asked.insert(name);
  branch(e, flag->second);
}

// Only another branch changes the mark, so other elements may stand between an `<if>` and its
// `<else>`. It starts out false, so an `<else>` with no test before it draws nothing.
void Expander::otherwise(Element& e) { branch(e, e.scope.skipped); }

void Expander::branch(Element& e, bool taken) {
  e.attributes.check_all_taken();
  // Set on the shared scope for the next sibling; the children get an inner scope with a mark of
  // their own.
  e.scope.skipped = !taken;
  if (taken) children(e);
}

}  // namespace latchkey::kit
