// A recording dropped onto a row of the trigger details view. An MP3 is bound
// to the row's event by the same operation as the sound page's Apply; any
// other recording goes through the import window first, into the project
// folder, and the MP3 made is bound.
#pragma once

#include "project/appstate.h"

#include <cstddef>
#include <string>

class QWidget;

namespace vorn {

class AudioCopier;
class Messages;

// Binds file to event n of kind; true when bound. Every refusal is shown
// through messages with the texts the sound page and the import window use.
bool bindDroppedSound(AppState& state, Messages& messages, AudioCopier& copier, EventKind kind, std::size_t n,
                      const std::string& file, QWidget* parent);

}  // namespace vorn
