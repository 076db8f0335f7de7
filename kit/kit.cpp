#include "kit/kit.h"

#include <fmt/format.h>

#include "kit/scene/expander.h"

namespace latchkey::kit {
namespace fs = std::filesystem;

/// A prop is known by its file's name alone, whichever folder it is sorted into.
Kit::Props Kit::props_in(const fs::path& folder) {
  Props props;
  if (!fs::is_directory(folder)) return props;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    const auto [known, fresh] = props.try_emplace(entry.path().stem(), std::make_unique<Prop>());
    if (!fresh)
      throw ContentError({entry.path()}, "has the name of " + known->second->file.string());
    known->second->file = entry.path();
  }
  return props;
}

Kit::Kit(const fs::path& art_folder) : props_(props_in(art_folder)) {
  palette_.add(Table::read(art_folder / "palette.toml"));
  shading_ = Expander(*this, {}).shared_definitions(Source(art_folder / "shading.svg"));
}

Kit::Kit(const fs::path& art_folder, const fs::path& props_folder, const Table& materials)
    : Kit(art_folder) {
  for (auto& [name, prop] : props_in(props_folder)) props_[name] = std::move(prop);
  palette_.add(materials);
}

Kit::Kit(Kit&&) = default;
Kit::~Kit() = default;

const Source* Kit::prop(std::string_view name) const {
  const auto found = props_.find(name);
  if (found == props_.end()) return nullptr;
  Prop& prop = *found->second;
  // A file that cannot be read throws, and is tried again when next asked for.
  std::call_once(prop.read, [&prop] { prop.source = std::make_unique<Source>(prop.file); });
  return prop.source.get();
}

Figure Kit::figure(const Source& scene, const Staging& staging) const {
  return Expander(*this, staging).expand(scene);
}

PicturePtr Kit::picture(std::string_view markup, Staging staging) const {
  // Such a picture is placed by its clip, so any part of it may come into view.
  staging.limit = Rect::around({}, 2 * kStageArea.width, 2 * kStageArea.height);
  return figure(Source(markup, fmt::format("<svg>{}</svg>", markup)), staging).back;
}

}  // namespace latchkey::kit
