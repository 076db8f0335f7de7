/*
 * Turns a score file into a sound file: reads the text, parses it, renders it and writes the wave.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/synth/mix.h"
#include "tools/synth/wave.h"

int main(int argc, char** argv) {
  using namespace latchkey::synth;
  if (argc != 3) {
    std::cerr << "usage: synth SCORE.toml SOUND.wav\n";
    return 2;
  }
  try {
    const std::string path = argv[1];
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file ends here
    // as well as a missing one.
    if (!(text << std::ifstream(path).rdbuf())) throw std::runtime_error(path + ": cannot be read");
    write_wave(argv[2], render(parse_score(text.str(), path)));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
