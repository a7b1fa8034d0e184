/*
 * Asks the service for its time in one blocking request and folds a transport error, a bad status
 * and an unparsable body into kNoTime, which the offline manager takes as being offline.
 */
#include "services/kit/vantrel_server_manager.h"

#include <stdexcept>

#include "services/kit/record_json.h"
#include "services/kit/service_request.h"

namespace VantrelSpace {

int VantrelServerManager::GetServerTime() {
    constexpr float kTimeout = 3;
    const auto call = RequestFromService("/mobile/info", kTimeout);
    const engine::HttpResponse& response = call->Wait();
    if (!response.error.empty() || response.status != kStatusOk) return kNoTime;
    try {
        return FromJson<VantrelServerTime>(response.body).ts_int;
    } catch (const std::runtime_error&) {
        return kNoTime;
    }
}

}  // namespace VantrelSpace
