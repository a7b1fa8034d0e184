#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole files by path. A failure is a std::runtime_error that names the file.
class IFiles {
public:
    virtual ~IFiles() = default;

    virtual bool Exists(const std::string& path) = 0;
    // Nothing if there is no such file.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Replaces the file in one step: after a failure or a kill it is whole, either old or new.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Makes what was written survive a power cut. The engine calls it on losing focus and at the end.
    virtual void Flush() = 0;
};

}  // namespace engine
