#pragma once

#include "kit/kit.h"
#include "runtime/services.h"
#include "shell/context.h"

namespace latchkey::shell {

/// The shell: everything around the levels. Its four frames are the intro, the title page, level
/// select and a hosted level. A screen's clips end with its frame; the panels that can show on
/// several screens last, and lie over them.
class Main : public Clip {
 public:
  Main(Stage& stage, Device& device, Services services, ModuleLibrary& library, kit::Kit& kit);

 private:
  void add_lasting_panels(Services services);
  /// Has `lay_out` run on every entry of the frame, and all that it adds end with the frame.
  void add_screen(int frame, Action lay_out);
  void show_intro();
  /// Goes on to the title page once the intro is over, but not while the network notice shows.
  void try_gate();

  Context context_;
  Handle<Clip> intro_, earn_panel_, spin_panel_, network_notice_;
};

}  // namespace latchkey::shell
