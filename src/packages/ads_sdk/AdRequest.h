#pragma once
// What a load asks the network for: keywords that target the advert.

#include <string>
#include <vector>

namespace ads {

struct AdRequest {
  std::vector<std::string> keywords;
};

}  // namespace ads
