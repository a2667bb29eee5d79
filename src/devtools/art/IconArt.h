// The interface icons: one rounded, white style, coloured by the interface at run time.
#pragma once

#include <vector>

#include "devtools/art/ArtSet.h"

namespace onestroke::art {

// "icon_previous", "icon_next", "icon_reload", "icon_undo", "icon_hint", "icon_settings",
// "icon_calendar", "icon_cup", "icon_lock", "icon_star", "icon_check", "icon_close", "icon_play",
// "icon_sound", "icon_music", "icon_vibrate", "icon_moon", "icon_sun", "icon_palette", "icon_levels",
// "icon_video", "icon_share".
std::vector<ArtPicture> IconPictures();
// "app_icon": the window's and the launcher's picture, in its own colours (256 px).
ArtPicture AppIconPicture();
// The same picture drawn at `sizePixels` square (the desktop's icon sizes).
Image AppIconImage(int sizePixels);

}  // namespace onestroke::art
