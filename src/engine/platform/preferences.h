#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Values that outlive the run. A key holds one kind of value; read as another kind, it counts as absent.
/// A write is on disk when its call returns. One that fails is logged and leaves the earlier data whole.
namespace engine::preferences {

/// Keeps the values in `folder` from here on; until then they live in memory only. A damaged file is set aside.
/// Raises when no file can be kept there.
void open(const std::filesystem::path& folder);
/// Leaves one tidy file behind. Nothing is lost without it.
void close();

std::string getString(std::string_view key, std::string_view fallback = {});
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);

void setString(std::string_view key, std::string_view value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);

bool has(std::string_view key);
void remove(std::string_view key);
void clear();

/// Every change is on disk: none waits for a `OneWrite` to end, or for another program to let go of the file.
bool isSaved();
/// Tries once more to write what a failed write left in memory. Whether everything is on disk now.
bool catchUp();

/// A test seam: from here on, `hook` is called with the key before each change that a `OneWrite` holds, and what it
/// raises ends that change as any error of the write's own would. An empty hook calls nothing.
void beforeEachChangeInAWrite(std::function<void(std::string_view key)> hook);

/// While one lives, changes wait, and the last to end writes them all at once: after a kill, all are there or none.
/// One that an error ends, as it leaves the scope by raising, writes none of its changes and undoes them, so that the
/// values read as they did before it began; the changes of the one around it, if any, still stand.
/// Writes nest, and end in the reverse order of their start: one that ends out of order ends the program.
class OneWrite {
public:
    OneWrite();
    ~OneWrite();
    OneWrite(const OneWrite&) = delete;
    OneWrite& operator=(const OneWrite&) = delete;

private:
    int errorsAtStart_;  ///< The errors on their way out when it began: one more at its end has ended it.
    std::size_t hold_;
};

}  // namespace engine::preferences
