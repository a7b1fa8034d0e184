#pragma once

#include <set>

#include "engine/machine/files.h"

namespace platform {

class DiskFiles : public engine::IFiles {
public:
    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Flush() override;

private:
    std::set<std::string> _unflushed;
};

}  // namespace platform
