// What the handles of one picture share. Only the renderer looks inside.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

struct PictureData {
    std::string name;  // of a resource, whose pixels are read again whenever they are needed
    Bitmap kept;       // the pixels of any other picture
    BitmapSize size;
    std::vector<uint8_t> alpha;  // filled by the first hit test
    bool awaitsWarmUp = false;

    Bitmap pixels() const;

    /// The pictures whose warm-up was asked for since the last drawn frame.
    static std::vector<std::weak_ptr<PictureData>>& warmUpQueue();
};
