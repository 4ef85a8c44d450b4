// The popups that the home screen's song rows open.
#pragma once

#include "music/song_data.h"

namespace home {

void openPanelExpand(const SongRef& song);

}  // namespace home
