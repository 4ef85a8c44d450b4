/*
 * Makes picture handles and supplies their pixels. Handles share a PictureData, which either names
 * a resource file that is decoded anew whenever pixels are asked for, or keeps a bitmap that came
 * from outside or from code. Loading a resource reads just its header, so damage further on shows
 * up only in PictureData::pixels.
 */
#include "engine/render/picture.h"

#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/render/picture_data.h"

namespace {

constexpr size_t MAX_FILE_BYTES = 16 << 20;
constexpr int MAX_OUTSIDE_SIDE = 512;

std::atomic<int> decodingCount = 0;

files::Path resourceFile(std::string_view name) {
    return files::resourceFolder() / "pictures" / (std::string(name) + ".png");
}

std::shared_ptr<PictureData> openResource(std::string_view name) {
    std::string header(24, '\0');
    // Only the size is needed here; the pixels are left in the file.
    std::ifstream(resourceFile(name), std::ios::binary).read(header.data(), std::ssize(header));
    const auto size = Bitmap::measure(header);
    if (!size) {
        Log::error("The picture {} is missing", name);
        return nullptr;
    }
    auto data = std::make_shared<PictureData>();
    data->name = name;
    data->size = *size;
    return data;
}

}  // namespace

Bitmap PictureData::pixels() const {
    // An empty name marks pixels that have no resource file to be read from again.
    if (name.empty()) return kept;
    auto bitmap = Bitmap::decode(files::read(resourceFile(name)).value_or(""));
    // The size must still match the one recorded at load, since alphaAt indexes by it.
    if (bitmap && bitmap->width == size.width && bitmap->height == size.height) return std::move(*bitmap);
    Log::error("The picture {} is damaged", name);
    return {size.width, size.height};
}

// Weak pointers, so that waiting in the queue does not keep a picture alive.
std::vector<std::weak_ptr<PictureData>>& PictureData::warmUpQueue() {
    static std::vector<std::weak_ptr<PictureData>> queue;
    return queue;
}

Picture Picture::load(std::string_view name) {
    // Holds its entries until the program ends. A failed load is stored as null too, so a missing
    // picture is looked for and logged once.
    static std::map<std::string, std::shared_ptr<PictureData>, std::less<>> resources;
    auto found = resources.find(name);
    if (found == resources.end()) found = resources.emplace(name, openResource(name)).first;
    return Picture(found->second);
}

bool Picture::exists(std::string_view name) {
    return files::exists(resourceFile(name));
}

// Checks the byte count before decoding, then halves until both sides fit: 2000 by 1000 becomes
// 500 by 250.
Picture Picture::fromBytes(std::string_view bytes) {
    auto bitmap = bytes.size() <= MAX_FILE_BYTES ? Bitmap::decode(bytes) : std::nullopt;
    if (!bitmap) return {};
    while (std::max(bitmap->width, bitmap->height) > MAX_OUTSIDE_SIDE) bitmap = bitmap->halved();
    return fromBitmap(std::move(*bitmap));
}

Picture Picture::fromFile(const std::filesystem::path& file) {
    std::error_code error;
    // Refuses a large file before reading it into memory.
    if (std::filesystem::file_size(file, error) > MAX_FILE_BYTES || error) return {};
    return fromBytes(files::read(file).value_or(""));
}

std::future<Picture> Picture::fromFileInBackground(std::filesystem::path file) {
    return inBackground([file = std::move(file)] { return fromFile(file); });
}

bool Picture::isDecoding() {
    return decodingCount > 0;
}

// The thread is let go, so that a view which no longer wants the picture need not wait for it.
std::future<Picture> Picture::inBackground(std::function<Picture()> make) {
    // The task also carries an exception from `make` into the future, where it would otherwise end
    // the program from the thread.
    std::packaged_task<Picture()> task(std::move(make));
    std::future<Picture> picture = task.get_future();
    // Counted before the thread starts, so isDecoding cannot miss work that has yet to begin.
    ++decodingCount;
    std::thread([task = std::move(task)]() mutable {
        task();
        --decodingCount;  // once the picture is there
    }).detach();
    return picture;
}

Picture Picture::fromBitmap(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return {};
    auto data = std::make_shared<PictureData>();
    // Must come before the bitmap is moved away.
    data->size = {bitmap.width, bitmap.height};
    data->kept = std::move(bitmap);
    return Picture(std::move(data));
}

Picture Picture::sliced(Borders borders) const {
    Picture copy = *this;
    copy.borders_ = borders;
    return copy;
}

const std::string& Picture::name() const {
    // Gives an empty handle something lasting to return a reference to.
    static const std::string none;
    return data_ ? data_->name : none;
}

Vec2 Picture::size() const {
    return data_ ? Vec2(data_->size.width, data_->size.height) : Vec2(0);
}

float Picture::alphaAt(Vec2 uv) const {
    // Written as a negated range test so that NaN counts as outside as well.
    if (!data_ || !(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0;
    // The first query decodes the picture and keeps one byte a pixel, which later queries through
    // any handle to the same data reuse.
    if (data_->alpha.empty()) {
        const Bitmap bitmap = data_->pixels();
        for (Pixel pixel : bitmap.pixels) data_->alpha.push_back(pixel.a);
    }
    const auto [width, height] = data_->size;
    const int x = std::min(static_cast<int>(uv.x * width), width - 1);
    // Rows are stored from the top, so v is flipped. The limit takes the far edge to the last
    // pixel: in a height of 64, v = 0 gives 64 and becomes 63.
    const int y = std::min(static_cast<int>((1 - uv.y) * height), height - 1);
    return data_->alpha[y * width + x] / 255.0f;
}

std::string Picture::toPng() const {
    return data_ ? data_->pixels().toPng() : std::string();
}

void Picture::warmUp() const {
    // The flag sits in the shared data, so several handles queue it just once while it waits.
    if (!data_ || data_->awaitsWarmUp) return;
    data_->awaitsWarmUp = true;
    PictureData::warmUpQueue().push_back(data_);
}
