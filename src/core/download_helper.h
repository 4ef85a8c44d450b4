// Routines that fetch a file once, check it, and only then put it in place. Ending one ends its download.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/routine.h"

class AudioClip;

// Each completes in a later frame, with nothing when the file could not be fetched, was no good or could not be stored.
class DownloadHelper {
public:
    using Path = std::filesystem::path;
    using OnProgress = std::function<void(float fraction)>;  // once a frame

    static Routine downloadTextFile(std::string url, Path filePath, std::function<bool(std::string_view)> isGood,
                                    std::function<void(std::optional<std::string>)> onComplete,
                                    OnProgress onProgress = {});
    static Routine downloadAudio(std::string url, Path filePath,
                                 std::function<void(std::shared_ptr<AudioClip>)> onComplete,
                                 OnProgress onProgress = {});

    // Stores the picture as PNG. A picture that could not be stored is still handed over.
    static Routine downloadTexture(std::string url, Path filePath, std::function<void(Picture)> onComplete);
    // Waits for a picture that another thread decodes: a frame cannot spare the millisecond that each one takes.
    static Routine decodeTexture(std::future<Picture> decoding, std::function<void(Picture)> onDecoded);
};
