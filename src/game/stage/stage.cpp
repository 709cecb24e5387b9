/*
 * Takes a stage from building to clearing. `Init` builds the tower and its enemies, `Activate`
 * raises the tower and opens play, and `onFrame` then lets it sink as tiles go from below. Each
 * hit enters through `Break`, which wears down the front tile, removes it at zero health and calls
 * `Complete` once nothing is left. `_tiles` must stay ordered from the bottom up, because both the
 * hits and the sinking work on its first entry.
 */
#include "game/stage/stage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/linq_extensions.h"
#include "core/scene/simple_coroutine.h"
#include "core/utils_log.h"
#include "data/redeem_award.h"
#include "engine/platform/clock.h"
#include "engine/render/text_3d.h"
#include "game/fx/rotate_anim.h"
#include "game/level/stage_rules.h"
#include "game/stage/enemy_group.h"
#include "game/stage/level_sound.h"
#include "game/stage/tiles.h"
#include "game/template/reward_box.h"
#include "locale/word.h"

using Nimbrel::HGameController;

namespace {

template <class Profile>
const Profile& profileWithId(const std::vector<Profile>& profiles, int id) {
    const auto match = std::ranges::find(profiles, id, &Profile::id);
    if (match == profiles.end()) throw std::out_of_range(fmt::format("The stage has no profile {}", id));
    return *match;
}

}  // namespace

EnemyGroup& Stage::enemyGroup() const { return *_enemyGroup; }

void Stage::setStageNo(int number) {
    _stageNo = number;
    _stageNoTxt->text = Word::fomatWord(Word::AllViewKey["StageNo"], std::to_string(number));
}

int Stage::TotalShootCount() const { return currentTileCount() + (_rewardBox ? _rewardBox->Health : 0); }

void Stage::UpdateTileTxt() { _tileTxt->text = std::to_string(TotalShootCount()); }

void Stage::Init(int profileId, int colorProfileId, int currentStageIndex, int stageTotalCount) {
    // Both lookups throw on an unknown id, so they come before any tile is made.
    const StageTileProfile& profile = profileWithId(_stageTileProfiles, profileId);
    const ColorProfile& colors = profileWithId(_colorProfiles, colorProfileId);
    const int count = HGameController::instance().GetCurrentStageTileCount(currentStageIndex);
    // Of three stages, index 2 gets the treasure box and the others a diamond. An unset template
    // falls back to the profile's plain tile.
    const engine::Template& top = currentStageIndex + 1 == stageTotalCount ? TreasureBoxPrefab : DiamondPrefab;

    buildTower(profile, colors, count, top ? top : profile.prefab);
    placeEnemies();
    _content->setActive(false);
}

void Stage::buildTower(const StageTileProfile& profile, const ColorProfile& colors, int count,
                       const engine::Template& top) {
    // The tiles are placed in world space from the content's position, so it has to be lowered
    // first. Ten tiles 0.2 thick put it at -2.
    setTowerHeight(-profile.thickness * float(count));
    for (int i = 0; i < count; ++i) {
        const bool isTop = i == count - 1;
        const engine::Vec3 position = _content->position() + engine::upAxis * (profile.thickness * float(i));
        const engine::Quat rotation = engine::angleAxis(profile.deltaAngle * float(i), engine::upAxis);
        auto& tile = engine::instantiate(isTop ? top : profile.prefab, position, rotation, _content)->get<StageTile>();
        // The top tile keeps its template's own colours, even when it is the plain one.
        if (!isTop) tile.setColor(i % 2 == 0 ? colors.colorOne : colors.colorTwo);
        _tiles.push_back(tile);
        allStageNum = currentTileCount();
    }
}

void Stage::placeEnemies() {
    // One enemy selects entry 0; a count of 0, or one beyond the array, makes `at` throw.
    const auto& choices = enemyPrefabArray.at(HGameController::instance().GetEnemyCount() - 1).EnemyPrefabs;
    // Hung from the stage and not from `_content`, so the enemies neither rise nor sink with the
    // tower.
    _enemyGroup = engine::instantiate(LinqExtensions::GetRandom(choices), object())->get<EnemyGroup>();
}

void Stage::setTowerHeight(float height) {
    const engine::Vec3 position = _content->position();
    _content->setPosition({position.x, height, position.z});
}

engine::Routine Stage::Activate() {
    if (CurrentState != State::None) co_return;
    HGameController::instance().OnStageStartPlay(*this);
    // Set before the first wait, so a second call during the rise returns at once.
    CurrentState = State::Intro;
    _content->setActive(true);

    const float depth = _content->position().y;
    const auto raise = [this, depth](float n) { setTowerHeight(engine::lerp(depth, 0, n)); };
    auto rise = SimpleCoroutine::MoveTowardsEnumerator(0, 1, raise, {}, 3);
    co_await rise;

    UpdateTileTxt();
    co_await engine::seconds(0.1);
    _enemyGroup->Show();
    co_await engine::seconds(0.2);
    _anim->setEnabled(true);
    // Comes last because `onFrame` moves the tower only in this state and would otherwise work
    // against the rise.
    CurrentState = State::Breaking;
}

void Stage::Break() {
    // Holds only for a hit that finds no tile left, as the last tile is erased further down.
    if (isCleared()) {
        // Adding nothing uploads the records, with the tile rewards that only the device knows of so far.
        RedeemAward::updateCoidNumber(0, 0, true);
        RedeemAward::updateDiamondNum(0, 0, true);
        UtilsLog::log("更新金币钻石服务器上的数据");
    }
    if (_tiles.empty()) return;

    StageTile& tile = *_tiles.front();
    tile.LoseHealth();
    if (tile.Health > 0) return;

    // Removed before the event, so that listeners and the tile text already count one tile fewer.
    _tiles.erase(_tiles.begin());
    BreakTile(tile);
    UpdateTileTxt();
    tile.Break();
    // Follows `tile.Break()`, so the last tile's reward is paid before `Completed` is raised.
    if (isCleared()) Complete();
    UtilsLog::log(fmt::format("层数：{}", allStageNum));
    UtilsLog::log(fmt::format("第几层：{}", currentTileCount()));
}

void Stage::Complete() {
    // In one long frame the enemies have had no time to leave, and a late ball must not lose a cleared stage.
    _enemyGroup->SetEnemyCollisible(false);
    startRoutine(SimpleCoroutine::DelayEnumerator(0.1f, [this] { _enemyGroup->Hide(); }));
    Completed();
    CurrentState = State::Finish;
}

void Stage::onFrame() {
    if (_tiles.empty() || CurrentState != State::Breaking) return;
    TileSpeedY = GameConfig::cube_dropspeedValue();
    // The first tile's local height, negated, brings that tile to height 0. Once two tiles 0.2
    // thick are gone, the next lies at 0.4 and the content sinks to -0.4.
    const float restingHeight = -_tiles.front()->object().localPosition().y;
    setTowerHeight(engine::moveTowards(_content->position().y, restingHeight, TileSpeedY * engine::clock::frameTime()));
}

// Takes the order in which the search returns the tiles, and `Break` will treat the first as the
// lowest.
void Stage::AutoAssignTiles() { _tiles = object().componentsInChildren<StageTile>(engine::Among::All); }

void Stage::PlayClipIfCan(const engine::AudioClipRef& clip, float volume) { playLevelSound(clip, volume); }
