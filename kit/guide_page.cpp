/*
 * Writes the walkthrough as one HTML string, with its pictures held inside it as base64 JPEG data.
 * One snapshot serves for every picture: each shot is drawn over the last, then encoded.
 */
#include <fmt/format.h>
#include <glib.h>

#include "kit/guide.h"
#include "kit/snapshot.h"

namespace latchkey::kit {
namespace {

using GlibText = std::unique_ptr<gchar, FreeWith<g_free>>;

constexpr std::string_view kStyle = R"(
body { margin: 0; background: #0f1e23; color: #f4e6c4; font: 18px/1.4 Cabin, sans-serif }
main { max-width: 840px; margin: auto; padding: 24px }
h1 { color: #e8bf6a; font: bold 38px Vollkorn, serif; text-align: center }
h1 small { display: block; font-size: 20px; color: #f4e6c4 }
li { margin: 0 0 28px; padding: 0 0 24px; border-bottom: 1px solid #d6a84e55 }
li::marker { color: #e8bf6a; font-weight: bold }
p { margin: 0 0 10px }
img { width: 384px; max-width: 100%; margin-right: 6px; border-radius: 6px }
)";

std::string escaped(const std::string& text) {
  // `GlibText` frees GLib's buffer at the end of the statement, after the returned string has
  // copied it. The -1 means that the text ends at its first null byte.
  return GlibText(g_markup_escape_text(text.c_str(), -1)).get();
}

std::string base64(const std::string& bytes) {
  // The size is passed along because image bytes may contain zeros.
  return GlibText(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()))
      .get();
}

}  // namespace

std::string Guide::walkthrough_page(const std::string& title) const {
  constexpr Rect kPicture{0, 0, 384, 208};
  Snapshot snapshot(int(kPicture.width), kPicture);
  const auto image = [&](const Shot& shot, std::string_view description) {
    // Earlier shots stay under the root, but the new one's solid frame reaches beyond the
    // picture's edges and hides them.
    add_shot(snapshot.root(), shot, kPicture);
    // `description` is not escaped, so it must hold no quotes or markup.
    return fmt::format(R"(<img alt="{}" src="data:image/jpeg;base64,{}">)", description,
                       base64(snapshot.encode("jpeg")));
  };

  std::string steps;
  for (const WalkthroughStep& step : walkthrough()) {
    steps += fmt::format("<li><p>{}</p>", escaped(step.caption));
    if (step.where) steps += image(*step.where, "Where it is");
    steps += image(step.what, "What you see") + "</li>\n";
  }
  // The style is passed as an argument so that its braces are not read as format fields.
  return fmt::format(
      "<!doctype html>\n<html lang=\"en\"><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width\"><title>Latchkey: {0}</title>"
      "<style>{1}</style><main><h1>{0}<small>Walkthrough</small></h1><ol>\n{2}</ol></main></"
      "html>\n",
      escaped(title), kStyle, steps);
}

}  // namespace latchkey::kit
