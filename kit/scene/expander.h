#pragma once

#include <deque>
#include <exception>
#include <memory>

#include "kit/figure.h"
#include "kit/kit.h"
#include "kit/scene/layer.h"
#include "kit/scene/lettering.h"
#include "kit/scene/source.h"
#include "runtime/workers.h"

namespace latchkey::kit {

/// Turns a scene into plain SVG pictures and live parts, for one state of play. It walks the
/// elements once: calls props, fills in formulas, colours materials, and drops what is out of
/// sight. docs/scenes.md describes the elements; a function here does each.
class Expander {
 public:
  Expander(const Kit& kit, const Staging& staging) : kit_(kit), staging_(staging) {}

  Figure expand(const Source& scene);
  /// The gradients of a file that holds nothing else, under their own ids.
  SvgDefinitions shared_definitions(const Source& file);
  /// Refuses an unknown prop or flag anywhere in a scene, also where this state does not lead.
  void check_names(const Source& scene) const;

 private:
  struct Call;

  /// The names that an element's earlier siblings and its ancestors in the same file have bound.
  struct Scope {
    const Source* source = nullptr;
    const Call* call = nullptr;  ///< The use of the prop that this is in.
    const Scope* outer = nullptr;
    std::vector<std::pair<std::string, std::string>> names;
    bool skipped = false;  ///< The last `<if>` or `<when>` was not drawn, so an `<else>` is.

    Scope inner() const { return {source, call, this}; }
    const std::string* find(std::string_view name) const;
  };

  struct Call {
    pugi::xml_node element;
    const Scope* scope;
  };

  /// What an element inherits from all that is around it, across files.
  struct Context {
    Matrix to_stage;
    const Group* group = nullptr;
    Rect clip;
    double stroke_width = 1;
    Lettering lettering;
    bool stroked = false;
    std::string_view tint;  ///< The one colour that everything is painted in, if any.
    const Facts* facts = nullptr;
    Layer* layer = nullptr;
    std::vector<Part>* parts = nullptr;  ///< Of the live puzzle that it is in; null in a still.
    const Part* moving = nullptr;        ///< Motions, window and phase, within a live puzzle.
    int depth = 0;
  };

  /// An element that is being expanded.
  struct Element {
    pugi::xml_node node;
    Attributes attributes;
    Scope& scope;
    Context context;
  };

  using Handler = void (Expander::*)(Element&);
  static Handler handler_for(std::string_view tag);

  // expander.cpp: structure.
  /// Expands each of the elements on an expander of its own, side by side, and then takes in what
  /// they made, in their order. One that binds names for those after it goes first, at once.
  void side_by_side(pugi::xml_node parent, Scope& scope, const Context& context);
  /// A new expander for a piece of this one's work, which knows what this one has defined.
  Expander& piece();
  /// A job that does the work on its piece, keeping what the work throws for `join`.
  static Workers::Job on(Expander& piece, std::function<void()> work);
  /// Does the jobs side by side, and then takes in the pieces from `first` on, in their order.
  void join(std::vector<Workers::Job> jobs, std::size_t first);
  void take_in(Expander& piece);
  void children(pugi::xml_node parent, Scope scope, const Context& context);
  void children(Element& e) { children(e.node, e.scope.inner(), e.context); }
  void element(pugi::xml_node node, Scope& scope, const Context& context);
  std::string filled(std::string_view text, const Scope& scope, const Context& context) const;
  void call(std::string_view prop, Element& e);
  void group(Element& e);
  void draw(Element& e);
  void icon(Element& e);
  void slot(Element& e);
  void let(Element& e);
  void repeat(Element& e);
  void each(Element& e);
  void if_test(Element& e);
  void when_flag(Element& e);
  void otherwise(Element& e);
  void branch(Element& e, bool taken);
  void ignore(Element&) {}

  // expander_shapes.cpp: plain SVG.
  void text(Element& e);
  void shape(Element& e) { shape(e, e.node.name()); }
  void shape(Element& e, std::string_view tag);
  void definition(Element& e);
  void defs(Element& e);
  void stop(Element& e);
  /// Takes the placement and all other attributes of `e` and opens a group with them.
  void open_group(Element& e);
  void open_group(Context& context, const Matrix& matrix, const std::string& attributes);
  void inherit(const Element& e, Context& context) const;
  std::string markup_of(const Element& e) const;
  std::string reference(std::string_view id, const Scope& scope) const;
  std::string define(std::string_view tag, const std::string& rest);

  // expander_stage.cpp: what the game is told of.
  void puzzle(Element& e);
  void clue(Element& e);
  void control(Element& e);
  void move(Element& e);
  void phase(Element& e);
  void front(Element& e);
  void hotspot(Element& e);
  const Facts& facts_of(std::string_view puzzle) const;
  /// Expands the children of `e` into parts of their own that are like `like`.
  void apart(Element& e, const Part& like);
  void end_layer(const Context& context);

  const Kit& kit_;
  const Staging& staging_;
  Figure figure_;
  Layer back_, front_;
  std::deque<Group> groups_;
  SvgDefinitions definitions_;
  ByName<Rect> clip_boxes_;
  int elements_ = 0;
  /// Those that did pieces of its work, whose groups its layers may hold.
  std::vector<std::unique_ptr<Expander>> pieces_;
  std::exception_ptr fault_;  ///< What a piece threw, to be thrown again when it is taken in.
};

}  // namespace latchkey::kit
