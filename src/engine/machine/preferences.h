#pragma once

#include <string>

// Small whole numbers by name, kept between runs. A file that can't be read or written is logged, not thrown;
// so is a file of any other shape than the one written, and a key beyond the store's bounds.
namespace engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
void Save();

}  // namespace engine::Preferences
