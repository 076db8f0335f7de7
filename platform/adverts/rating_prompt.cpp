/*
 * Asks for a rating and reports what became of the question. set_up() has to come before
 * show_dialog(), which does nothing while there is no store page.
 */
#include "platform/adverts/rating_prompt.h"

#include <stdexcept>

#include "platform/addresses.h"
#include "platform/adverts/overlay.h"

namespace latchkey::platform {

void RatingPrompt::set_up(const std::string& store_identifier,
                          std::function<void(const std::string&)> report) {
  // Checked before either member is assigned, so a refused address leaves an earlier set-up as it
  // was, and the page that "Rate" opens has passed may_open.
  if (!may_open(store_identifier)) {
    throw std::invalid_argument("not the address of a store page: " + store_identifier);
  }
  store_page_ = store_identifier;
  report_ = std::move(report);
}

void RatingPrompt::show_dialog() {
  if (store_page_.empty()) return;
  Overlay& dialog =
      layer_.add<Overlay>(kit_, "rating_dialog", Rect{150, 96, 500, 330}, "Enjoying Latchkey?",
                          [this] { report_("Rating dialog cancelled"); });
  Clip& content = dialog.content();
  kit::add_picture(content, kit_.picture("<five-stars/>"), {400, 200});
  kit::add_text(content, {}, "If you like it here, a rating helps\nothers to find the door.",
                {400, 286}, kit::body_style(19, 420));

  const auto add_answer = [&](std::string name, std::string caption, double x, bool rates) {
    const auto emphasis = rates ? kit::Emphasis::main : kit::Emphasis::plain;
    // The name is copied, not moved, as the handler still needs it for its report after add_answer
    // has returned.
    kit::add_button(content, kit_, name, std::move(caption), {x, 372}, emphasis, 138)
        .on(Event::click, "answer", [this, &dialog, name, rates] {
          // Uses remove() and not dismiss(), which would also report the dialog as cancelled.
          dialog.remove();
          report_("Rating dialog answered: " + name);
          if (rates) device_.open_address(store_page_);
        });
  };
  add_answer("decline", "No, thanks", 250, false);
  add_answer("later", "Later", 400, false);
  add_answer("rate", "Rate", 550, true);
  report_("Rating dialog shown");
}

}  // namespace latchkey::platform
