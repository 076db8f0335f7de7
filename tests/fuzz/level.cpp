// Reads the input as one file of a small level that has one of everything: the first byte says
// which, and the rest is its content. A fault in it must be told, and nothing else may happen;
// a level that reads must also draw its scenes without harm.

#include "engine/level.h"

#include "engine/var.h"
#include "runtime/cairo_handles.h"
#include "tests/fuzz/input_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"rules.toml", "look.toml", "scenes/p1.svg", "scenes/p2.svg",
                                  "scenes/p4.svg"};

std::string read(const fs::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace latchkey;
  static const fs::path level = [] {
    const fs::path copy = fuzz::own_folder() / "level";
    fs::copy(LATCHKEY_SOURCE "/tests/engine/sampler", copy, fs::copy_options::recursive);
    return copy;
  }();
  if (size == 0) return 0;
  const fs::path file = level / kFiles[bytes[0] % std::size(kFiles)];
  const std::string original = read(file);
  fuzz::write(file, {reinterpret_cast<const char*>(bytes) + 1, size - 1});
  try {
    const engine::Level read(LATCHKEY_SOURCE "/art", level);
    const Surface surface = make_surface(80, 48);
    const Context context(cairo_create(surface.get()));
    cairo_scale(context.get(), 0.1, 0.1);
    for (const char* view : {"p1", "p2", "p4"}) {
      const kit::Figure figure =
          read.scenery().figure(view, read.staging(engine::Var(read.rules())));
      for (const PicturePtr& picture : {figure.back, figure.front}) {
        if (picture) picture->paint(context.get(), picture->bounds());
      }
    }
  } catch (const std::runtime_error&) {
  }
  fuzz::write(file, original);
  return 0;
}
