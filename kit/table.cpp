/*
 * Gives checked access to a parsed TOML file. All tables that come from one `read` share a single
 * document, which holds the parsed tree and the set of nodes taken so far. The methods that return
 * a value go through `take`, which records the node, and then check its type; `has`, `is_text`,
 * `keys` and `where` record nothing. `check_all_read` compares the tree with that set, so it
 * belongs after the last read.
 */
#include "kit/table.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <limits>
#include <set>

namespace latchkey::kit {
namespace {

// The set `read` and the tables point at nodes inside `root`, so `root` must not change once it is
// parsed. `nothing` stays empty and stands for a table that is left out.
struct Document {
  std::filesystem::path file;
  toml::table root, nothing;
  std::set<const toml::node*> read;

  Where where(const toml::node& node) const {
    return {file, std::max(1, int(node.source().begin.line))};
  }

  // Takes the exact type, without conversion: 3.0 is refused where `int64_t` is asked for.
  template <class T>
  const auto& as(const toml::node& node, std::string_view key, std::string_view expected) const {
    if (const auto* value = node.as<T>()) return *value;
    throw ContentError(where(node), fmt::format("expected {} for \"{}\"", expected, key));
  }

  /// A whole number that fits an `int`, as every whole number of a level does.
  int whole(const toml::node& node, std::string_view key, std::string_view expected) const {
    using Limits = std::numeric_limits<int>;
    const int64_t number = *as<int64_t>(node, key, expected);
    // Compared in 64 bits before narrowing, so 3000000000 is refused and does not wrap round.
    if (number < Limits::min() || number > Limits::max()) {
      throw ContentError(where(node), fmt::format("expected {} from {} to {} for \"{}\"", expected,
                                                  Limits::min(), Limits::max(), key));
    }
    return int(number);
  }

  void check_read(const toml::node& node) const {
    if (const toml::array* list = node.as_array()) {
      // Elements have no key and are not looked up themselves, but tables among them are searched
      // for unread keys.
      for (const toml::node& element : *list) check_read(element);
    } else if (const toml::table* table = node.as_table()) {
      for (const auto& [key, value] : *table) {
        if (!read.contains(&value)) {
          throw ContentError(where(value), fmt::format("unknown key \"{}\"", key.str()));
        }
        check_read(value);
      }
    }
  }
};

}  // namespace

// Shares ownership of the document, so a table stays usable after the one it came from is gone.
struct Table::State {
  std::shared_ptr<Document> document;
  const toml::table* table;

  const toml::node& take(std::string_view key) const {
    const toml::node* node = table->get(key);
    if (!node) {
      throw ContentError(document->where(*table), fmt::format("expected the key \"{}\"", key));
    }
    document->read.insert(node);
    return *node;
  }

  /// The elements of a list, each of type `T` and put through `convert`.
  template <class T>
  auto list(std::string_view key, std::string_view expected, auto convert) const {
    // The call in `decltype` is not run; it only names the type that `convert` returns. The test
    // for the key must come before `take`, which throws if it is missing.
    std::vector<decltype(convert(document->as<T>(*table, key, expected)))> values;
    if (!table->contains(key)) return values;
    for (const toml::node& element : document->as<toml::array>(take(key), key, expected)) {
      values.push_back(convert(document->as<T>(element, key, expected)));
    }
    return values;
  }
};

Table Table::read(const std::filesystem::path& file) {
  const auto document = std::make_shared<Document>(file);
  try {
    document->root = toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    throw ContentError({file, std::max(1, int(error.source().begin.line))},
                       std::string(error.description()));
  }
  return Table(std::make_shared<State>(document, &document->root));
}

bool Table::has(std::string_view key) const { return state_->table->contains(key); }

bool Table::is_text(std::string_view key) const { return (*state_->table)[key].is_string(); }

std::vector<std::string> Table::keys() const {
  std::vector<std::string> names;
  for (const auto& [key, value] : *state_->table) names.emplace_back(key.str());
  std::ranges::sort(names, [this](const std::string& a, const std::string& b) {
    return state_->table->get(a)->source().begin < state_->table->get(b)->source().begin;
  });
  return names;
}

std::string Table::text(std::string_view key) const {
  return *state_->document->as<std::string>(state_->take(key), key, "a text");
}

std::string Table::text_or(std::string_view key, std::string fallback) const {
  return has(key) ? text(key) : fallback;
}

std::string Table::scalar(std::string_view key) const {
  // A key that is left out gives the number 0, not an error.
  return is_text(key) ? text(key) : fmt::format("{}", number_or(key, 0));
}

int Table::whole(std::string_view key) const {
  return state_->document->whole(state_->take(key), key, "a whole number");
}

int Table::whole_or(std::string_view key, int fallback) const {
  return has(key) ? whole(key) : fallback;
}

double Table::number_or(std::string_view key, double fallback) const {
  if (!has(key)) return fallback;
  // `value<double>` also accepts a whole number, so 3 is as good as 3.0.
  if (const auto number = state_->take(key).value<double>()) return *number;
  fail(key, fmt::format("expected a number for \"{}\"", key));
}

bool Table::flag(std::string_view key) const {
  return has(key) && *state_->document->as<bool>(state_->take(key), key, "true or false");
}

std::vector<std::string> Table::texts(std::string_view key) const {
  return state_->list<std::string>(key, "a list of texts", [](auto& text) { return *text; });
}

std::vector<int> Table::wholes(std::string_view key) const {
  constexpr std::string_view kExpected = "a list of whole numbers";
  std::vector<int> numbers;
  if (!has(key)) return numbers;
  // Elements go through `whole` for its range check, which `list` does not make.
  for (const toml::node& n : state_->document->as<toml::array>(state_->take(key), key, kExpected)) {
    numbers.push_back(state_->document->whole(n, key, kExpected));
  }
  return numbers;
}

std::vector<std::vector<int>> Table::whole_lists(std::string_view key) const {
  constexpr std::string_view kExpected = "lists of whole numbers";
  return state_->list<toml::array>(key, kExpected, [&](const toml::array& list) {
    std::vector<int> numbers;
    for (const toml::node& n : list) {
      numbers.push_back(state_->document->whole(n, key, kExpected));
    }
    return numbers;
  });
}

Table Table::table(std::string_view key) const {
  const auto& document = state_->document;
  // On `nothing`, optional keys fall back as usual, while a required one still throws.
  return Table(std::make_shared<State>(
      document, has(key) ? &document->as<toml::table>(state_->take(key), key, "a table")
                         : &document->nothing));
}

std::vector<Table> Table::tables(std::string_view key) const {
  return state_->list<toml::table>(key, "a list of tables", [this](const toml::table& table) {
    return Table(std::make_shared<State>(state_->document, &table));
  });
}

Where Table::where(std::string_view key) const {
  const toml::node* node = state_->table->get(key);
  return state_->document->where(node ? *node : *state_->table);
}

void Table::fail(std::string_view key, const std::string& message) const {
  throw ContentError(where(key), message);
}

void Table::check_all_read() const { state_->document->check_read(*state_->table); }

}  // namespace latchkey::kit
