#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "kit/figure.h"
#include "kit/palette.h"
#include "kit/scene/lettering.h"
#include "runtime/svg_picture.h"

namespace latchkey::kit {

class Source;

/// The side of the square that an item's prop fills.
inline constexpr double kItemSize = 50;

/// The props that can be drawn and the palette that colours them: those of art/, and for a level
/// its own as well. A prop is read when it is first used. Faults are thrown as `ContentError`.
/// Threads may use one kit at once.
class Kit {
 public:
  explicit Kit(const std::filesystem::path& art_folder);
  /// With a level's props and materials in place of any of the same name.
  Kit(const std::filesystem::path& art_folder, const std::filesystem::path& props_folder,
      const Table& materials);
  Kit(Kit&&);
  ~Kit();

  /// A picture of a little scene given as markup, such as `<coin x="20" scale="2"/>`.
  PicturePtr picture(std::string_view markup, Staging staging = {}) const;
  Figure figure(const Source& scene, const Staging& staging) const;

  bool has_prop(std::string_view name) const { return props_.contains(name); }
  /// Null if there is no such prop.
  const Source* prop(std::string_view name) const;
  const Palette& palette() const { return palette_; }
  const SvgDefinitions& shading() const { return shading_; }
  Lettering::Cache& set_texts() const { return *set_texts_; }

 private:
  /// A prop's file is read by the first thread that needs it, while other threads read others.
  struct Prop {
    std::filesystem::path file;
    std::once_flag read;
    std::unique_ptr<Source> source;
  };
  using Props = ByName<std::unique_ptr<Prop>>;

  static Props props_in(const std::filesystem::path& folder);

  /// Made whole before any use, so that threads only look things up in it.
  Props props_;
  Palette palette_;
  SvgDefinitions shading_;
  std::unique_ptr<Lettering::Cache> set_texts_ = std::make_unique<Lettering::Cache>();
};

}  // namespace latchkey::kit
