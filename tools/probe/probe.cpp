/*
 * Turns text lines into pointer, key and clock calls on the game's stage and writes one JSON reply
 * for each. A line goes from serve through answer to obey, which parses it with Command and acts;
 * answer then adds what the device recorded meanwhile. Time moves on only by the wait command's
 * advance.
 */
#include "tools/probe/probe.h"

#include <iostream>

#include "runtime/text.h"
#include "tools/probe/command.h"

namespace latchkey::probe {
namespace {

using nlohmann::json;

json describe(const Clip& clip) {
  const Rect box = clip.bounds();
  const auto* field = dynamic_cast<const Text*>(&clip);
  json node{{"id", clip.id()},
            {"name", clip.name},
            {"symbol", clip.symbol},
            {"frame", clip.frame()},
            {"label", clip.label()},
            {"visible", clip.visible},
            {"bounds", {box.x, box.y, box.width, box.height}},
            {"text", field ? field->text() : ""},
            {"children", json::array()}};
  for (const auto& child : clip.children()) node["children"].push_back(describe(*child));
  return node;
}

// Runs from the clip itself up to the root; a null clip, where nothing was hit, gives an empty
// array.
json lineage(const Clip* clip) {
  json ids = json::array();
  for (; clip; clip = clip->parent()) ids.push_back(clip->id());
  return ids;
}

}  // namespace

void Probe::serve(std::istream& commands, std::ostream& replies) {
  // Quitting is checked before reading, so the probe does not block for another line after the
  // game has quit. Flushing each reply lets a program at the other end of a pipe wait for it
  // before sending more.
  for (std::string line; !device_.has_quit() && std::getline(commands, line);) {
    // An error quotes the command, which need not be UTF-8.
    replies << answer(line).dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }
}

json Probe::answer(const std::string& line) {
  json reply;
  try {
    reply = obey(line);
  } catch (const BadCommand& error) {
    reply["error"] = error.what();
  }
  // Taken after a failed command too, so each reply carries its own record and nothing is left
  // over for the next.
  const auto [sounds, opened, trace] = device_.take_record();
  reply["sounds"] = sounds;
  reply["opened"] = opened;
  reply["trace"] = trace;
  return reply;
}

// Arguments are taken in full before the stage is touched, so a malformed command changes nothing
// in the game.
json Probe::obey(const std::string& line) {
  Command command(line);
  const std::string& name = command.name();
  Stage& stage = game_.stage();
  json reply;
  if (name == "down") {
    stage.pointer_down(command.take_point());
  } else if (name == "move") {
    stage.pointer_move(command.take_point());
  } else if (name == "up") {
    stage.pointer_up(command.take_point());
  } else if (name == "leave") {
    command.take_nothing();
    stage.pointer_leave();
  } else if (name == "back") {
    command.take_nothing();
    stage.back_key();
  } else if (name == "wait") {
    stage.advance(command.take_milliseconds());
  } else if (name == "tree") {
    command.take_nothing();
    reply["tree"] = describe(stage.root());
  } else if (name == "at") {
    reply["ids"] = lineage(stage.clip_at(command.take_point()));
  } else if (name == "shot") {
    shoot(command.take_file());
  } else {
    throw BadCommand("unknown command \"" + name +
                     "\"; expected down, move, up, leave, back, wait, tree, at or shot");
  }
  return reply;
}

void Probe::shoot(const std::string& file) {
  screen_.draw(game_.stage(), Screen::Finish::exact);
  if (!screen_.write_png(file)) throw BadCommand("shot: cannot write " + file);
}

}  // namespace latchkey::probe
