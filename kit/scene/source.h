#pragma once

#include <pugixml.hpp>
#include <string>

#include "kit/content_error.h"

namespace latchkey::kit {

/// A prop or a scene as it is written, able to say on which line each of its elements stands.
class Source {
 public:
  explicit Source(const std::filesystem::path& file);
  /// Markup that the program itself has put together; `name` stands for it in errors.
  Source(std::filesystem::path name, std::string markup);

  pugi::xml_node root() const { return document_.document_element(); }
  Where where(pugi::xml_node element) const { return at_offset(element.offset_debug()); }

 private:
  Where at_offset(std::ptrdiff_t offset) const;

  std::filesystem::path file_;
  std::string text_;
  pugi::xml_document document_;
};

}  // namespace latchkey::kit
