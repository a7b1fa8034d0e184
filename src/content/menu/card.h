#pragma once

#include <string>

#include "content/widgets.h"

namespace content {

// An outlined sheet of paper with a coloured title across its top edge.
engine::Node& AddCard(engine::Node& parent, const Place& place, std::string title, engine::Color color);

}  // namespace content
