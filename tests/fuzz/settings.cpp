// Reads the input as settings.toml. A fault in it must be told, and nothing else may happen.

#include "platform/settings_file.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace latchkey;
  const std::filesystem::path file = fuzz::own_folder() / "settings.toml";
  fuzz::write(file, {reinterpret_cast<const char*>(bytes), size});
  try {
    platform::read_settings(file);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
