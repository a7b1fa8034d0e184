#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/machine/files.h"
#include "engine/machine/http.h"

namespace engine {

struct DeviceInfo {
    std::string model;
    std::string uniqueId;
    std::string operatingSystem;
    std::string language = "en";  // the locale's language code
    std::string country;          // the locale's country code, if it has one
    char decimalSeparator = '.';
};

struct DisplayInfo {
    Vector2Int size{1080, 1920};   // pixels
    std::optional<Rect> safeArea;  // pixels, y up; unset where the whole screen is usable
    float dpi = 0;                 // 0 if unknown
    int refreshRate = 60;
};

enum class HapticPattern { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft, Plain };

// Everything outside the process. A platform provides it; the game never asks which one.
class IMachine {
public:
    virtual ~IMachine() = default;

    virtual IFiles& Files() = 0;
    virtual IHttp& Http() = 0;
    // The folder for what is kept between runs, without a trailing slash.
    virtual std::string DataFolder() const = 0;
    virtual const DeviceInfo& Device() const = 0;
    virtual const DisplayInfo& Display() const = 0;
    virtual std::optional<std::string> EnvironmentVariable(const std::string& name) const = 0;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual double UnixTime() const = 0;
    // Since the application started. Unlike the engine's clocks, this one also runs during a frame.
    virtual double SecondsRunning() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;

    virtual void WriteLog(LogType type, const std::string& line) = 0;
    virtual void Vibrate(HapticPattern pattern) = 0;
    virtual void OpenInBrowser(const std::string& url) = 0;
};

// The machine of the running engine.
IMachine& GetMachine();

// What the game asks of the machine's outputs.
struct Feedback {
    bool hapticsEnabled = true;
    float masterVolume = 1;
};
Feedback& GetFeedback();

}  // namespace engine
