// Holders of the live ad components that shared objects reach: the app-open host (which also runs the
// ad manager's timed routines) and the countdown before an automatic interstitial.
#pragma once

namespace onestroke {

class OpenAppAdLogic;
class ViewAutoShowAds;

struct OpenAppAdLogicInstance {
  OpenAppAdLogic* Instance = nullptr;
};

struct ViewAutoShowAdsInstance {
  ViewAutoShowAds* Instance = nullptr;
};

}  // namespace onestroke
