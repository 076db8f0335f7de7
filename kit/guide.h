#pragma once

#include "kit/scenery.h"
#include "runtime/module.h"

namespace latchkey::kit {

/// A view at some moment of play.
struct Shot {
  std::string view;
  Staging staging;
  std::vector<Rect> rings;  ///< Things in it to point out.
};

struct Hint {
  std::vector<Shot> where;
  std::string sentence;
  Shot answer;
};

struct WalkthroughStep {
  std::optional<Shot> where;
  Shot what;
  std::string caption;
};

/// Joins sentences, of which any may be empty.
std::string paragraph(std::vector<std::string> sentences);
/// Tells the player to bring so many items of that name.
std::string what_to_drag(const std::string& item_name, std::size_t count);

/// What an engine works out from a level's rules to help its player. The hint cards, the
/// walkthroughs and the cover are all drawn from this, alike for every engine.
class Guide {
 public:
  virtual ~Guide() = default;

  virtual const Scenery& scenery() const = 0;
  /// The state in which a play begins.
  virtual Staging opening() const = 0;
  /// The views that have a hint, in view order.
  virtual std::vector<std::string> hinted_views() const = 0;
  virtual Hint hint(const std::string& view) const = 0;
  virtual std::vector<WalkthroughStep> walkthrough() const = 0;

  /// The cards draw from this guide, so it must outlast their use.
  std::vector<HintCard> hint_cards() const;
  /// Adds a shot to `parent` as a framed picture that fills `place`.
  void add_shot(Clip& parent, const Shot& shot, const Rect& place) const;
  /// The walkthrough as a web page that needs no other file.
  std::string walkthrough_page(const std::string& title) const;
  void write_cover(const std::filesystem::path& png_file) const;

 protected:
  /// Points out the way to a view: a ring in the shot of its room, which is added if it is new.
  /// A view that no hotspot leads to is added as it is, with `ring` if that is not empty.
  void point_out(std::vector<Shot>& shots, const std::string& view, const Rect& ring = {}) const;
};

/// A module whose help comes from a guide.
class GuidedModule : public Module {
 public:
  using Module::Module;

  virtual const Guide& guide() const = 0;
  std::vector<HintCard> hint_cards() const final { return guide().hint_cards(); }
};

}  // namespace latchkey::kit
