#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/history.h"

// What the services need of other parties' code, each as a small interface. The stand-ins behind them keep
// what they are given and send nothing anywhere; `engine::RunState<Local...>()` is the one of this run.
namespace Sdk {

// Static members of Java classes, by name. A failure is a std::runtime_error.
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    virtual void Call(const std::string& type, const std::string& method,
                      const std::vector<std::string>& arguments) = 0;
    virtual int CallForInt(const std::string& type, const std::string& method) = 0;
    // Calls `getter` on the object that `method` returns.
    virtual std::string CallChainForText(const std::string& type, const std::string& method,
                                         const std::string& getter) = 0;
    virtual bool ReadBool(const std::string& type, const std::string& field) = 0;
    virtual std::string ReadText(const std::string& type, const std::string& field) = 0;
};

IJavaBridge& JavaBridge();

inline constexpr const char* kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Stands in for the bridge together with the kit's native side.
class LocalNativeSide : public IJavaBridge {
public:
    struct KitEvent {
        std::string name;
        std::string json;
        std::string fps;
    };

    struct OtherCall {
        std::string method;
        std::vector<std::string> arguments;
    };

    // What the fields `CheckIdfa` and `IDFA` hold. Reading an unset one fails.
    std::optional<bool> checkIdfa = false;
    std::optional<std::string> idfa = kNoAdvertisingId;

    engine::History<KitEvent> events;
    engine::History<OtherCall> otherCalls;
    engine::Event<KitEvent> OnKitEvent;

    void Call(const std::string& type, const std::string& method,
              const std::vector<std::string>& arguments) override;
    int CallForInt(const std::string& type, const std::string& method) override;
    std::string CallChainForText(const std::string& type, const std::string& method,
                                 const std::string& getter) override;
    bool ReadBool(const std::string& type, const std::string& field) override;
    std::string ReadText(const std::string& type, const std::string& field) override;
};

}  // namespace Sdk
