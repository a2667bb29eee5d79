// Names of the readiness states, for log lines.
#include "platform/analytics/AnalyticsPlatform.h"

namespace onestroke {

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
  switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators. With no default case in the switch, compilers
  // can warn when a new status is left out of it.
  return "UnavailableOther";
}

}  // namespace onestroke
