#pragma once

#include "engine/machine/machine.h"
#include "platform/desktop/curl_http.h"
#include "platform/disk_files.h"

namespace platform {

class DesktopMachine : public engine::IMachine {
public:
    engine::DisplayInfo display;  // kept up to date by the main loop

    // An empty name stands for the user's own data folder. Throws if the folder can't be made or is in use.
    explicit DesktopMachine(const std::string& dataFolder);

    engine::IFiles& Files() override { return _files; }
    engine::IHttp& Http() override { return _http; }
    std::string DataFolder() const override { return _dataFolder; }
    const engine::DeviceInfo& Device() const override { return _device; }
    const engine::DisplayInfo& Display() const override { return display; }
    std::optional<std::string> EnvironmentVariable(const std::string& name) const override;
    double UnixTime() const override;
    double SecondsRunning() const override;
    std::uint64_t RandomSeed() const override;
    void WriteLog(engine::LogType type, const std::string& line) override;
    void Vibrate(engine::HapticPattern pattern) override;
    void OpenInBrowser(const std::string& url) override;

private:
    DiskFiles _files;
    CurlHttp _http;
    std::string _dataFolder;
    FolderLock _lock{_dataFolder};
    engine::DeviceInfo _device;
};

}  // namespace platform
