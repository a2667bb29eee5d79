// Names of the ad networks' error codes, as the log lines write them.
#include "services/ads/AdNetwork.h"

namespace onestroke {

const char* AdErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::Unspecified: return "Unspecified";
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::AdLoadFailed: return "AdLoadFailed";
    case AdErrorCode::AdDisplayFailed: return "AdDisplayFailed";
    case AdErrorCode::NetworkError: return "NetworkError";
    case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
    case AdErrorCode::NoNetwork: return "NoNetwork";
  }
  return "Unspecified";
}

}  // namespace onestroke
