#include "kit/kit.h"

#include <fmt/format.h>

#include "kit/scene/expander.h"

namespace latchkey::kit {
namespace {

namespace fs = std::filesystem;

/// A prop is known by its file's name alone, whichever folder it is sorted into.
ByName<fs::path> props_in(const fs::path& folder) {
  ByName<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    const auto [known, fresh] = files.emplace(entry.path().stem(), entry.path());
    if (!fresh) throw ContentError({entry.path()}, "has the name of " + known->second.string());
  }
  return files;
}

}  // namespace

Kit::Kit(const fs::path& art_folder) : files_(props_in(art_folder)) {
  palette_.add(Table::read(art_folder / "palette.toml"));
  shading_ = Expander(*this, {}).shared_definitions(Source(art_folder / "shading.svg"));
}

Kit::Kit(const fs::path& art_folder, const fs::path& props_folder, const Table& materials)
    : Kit(art_folder) {
  for (const auto& [name, file] : props_in(props_folder)) files_[name] = file;
  palette_.add(materials);
}

Kit::Kit(Kit&&) = default;
Kit::~Kit() = default;

const Source* Kit::prop(std::string_view name) const {
  const auto file = files_.find(name);
  if (file == files_.end()) return nullptr;
  const std::lock_guard lock(*props_mutex_);
  std::unique_ptr<Source>& source = props_[file->first];
  if (!source) source = std::make_unique<Source>(file->second);
  return source.get();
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
