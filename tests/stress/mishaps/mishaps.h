#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Each plays the whole game through one kind of mishap, and returns its figures or raises at the first loss.
namespace mishaps {

/// Kills the game at random moments, and starts it again on the same data folder.
std::string kills(int count, std::uint64_t seed);
/// Places an order, and watches a rewarded video, killed before each write in turn and started again on the same data
/// each time; after every restart the device and the local server must agree that it happened once, or not at all.
/// Then many videos watched offline are sent, killed before each write, and each must be counted once.
std::string everyWrite();
/// Cuts the connection at random moments around uploads and orders.
std::string drops(int count, std::uint64_t seed);
/// Plays in real time while other programs, of the game's own user and of another one when it runs as root, crowd every
/// socket on which the game listens, from before the first login on, and the game's connection is cut now and then.
/// Raises when a login takes longer than the game's own retry time. The figures are the sockets found, the login times
/// and the game's memory, descriptors and frame pace.
std::string strangers(int seconds);

/// Plays random sequences of videos, orders in diamonds and coins, purchases in the shop, kills, errors halfway through
/// a write, cuts, held stores, a second player and a new one, from balances drawn at random, and shrinks any that loses
/// or doubles an order or a video, or spends the same balance twice, to its shortest form, which it raises with. `only`
/// lists the kinds of step to take, such as "videos,kills*2" (kills twice as often as their own weight); all of them
/// when it is empty.
std::string explore(int count, std::uint64_t seed, std::string_view only = {});

/// The writes that reach the device's and the local server's stores, in memory that outlives each run.
struct Writes {
    int commits = 0;
    int killBefore = 0;  ///< The process is killed just before that write; never when it is 0.
};
/// From here on, in this process, counts each write into `writes`, and calls `onCommit` once each is on disk: of the
/// device's preferences, or of the local server's store.
void watchWrites(Writes& writes, std::function<void(bool isOfThePreferences)> onCommit = {});

/// From the start scene: takes a new player past the guides, with an account name and that many diamonds.
void setUpPlayer(double diamonds);
/// The videos that the shop has credited towards the skins that videos unlock.
int creditedVideos();

/// Runs the body in a copy of this process, and returns how that ended, as `waitpid` tells it.
int inOwnProcess(const std::function<void()>& body);

inline void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace mishaps
