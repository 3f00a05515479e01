#pragma once
// The outcome of the services' dependency check.

#include <string_view>

namespace services {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,    // the services are switched off in their settings
  UnavailableInvalid,     // their settings file is damaged
  UnavailableMissing,     // the data folder they keep their cache in is missing and cannot be made
  UnavailablePermission,  // the data folder cannot be written
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

std::string_view StatusName(DependencyStatus status);

}  // namespace services
