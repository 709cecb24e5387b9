/*
 * Flies a coin or diamond icon from where it appears to a random point nearby, and from there
 * along a curve to its counter in the head bar. Call initData first, as it sets the kind and the
 * target that the later steps use. The last icon of a batch carries the whole sum, which is
 * credited when it lands, or when it is destroyed on the way.
 */
#include "shell/flying_icon.h"

#include <utility>

#include "core/global.h"
#include "core/numbers.h"
#include "data/redeem_award.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/render/lines.h"
#include "game/stage/combo.h"
#include "native/andrio.h"
#include "shell/head_bar.h"
#include "shell/sound.h"

using engine::Vec3;

namespace {

engine::Gradient trailOf(unsigned rgb, std::vector<engine::Gradient::AlphaKey> alphas) {
    const engine::Color colour = engine::Color::hex(rgb);
    return {{{0, colour}, {1, colour}}, std::move(alphas)};
}

/// One generator for all icons, so that those made in the same millisecond still part ways.
engine::Generator& scatter() {
    static engine::Generator generator(engine::clock::ticks());
    return generator;
}

}  // namespace

void DiaItem::initData(Vec3 pos, int kind, int) {
    type = kind;
    const bool isCoin = type == Coin;
    bigNode->setActive(isCoin);
    ppCoin->setActive(!isCoin);
    targetNode = (isCoin ? Global::HeadCtr->CreditNode : Global::HeadCtr->DiamonNode)->at("icon");
    object().get<engine::TrailRenderer>("Trail").colorGradient =
        isCoin ? trailOf(0xF8DD48, {{0.5f, 1}, {0.5f, 0.5f}}) : trailOf(0x87CEEB, {{0, 0}, {1, 0.5f}});
    object().setLocalPosition(pos);
}

void DiaItem::diaOut(bool isLast, double Dia, const std::string& from, const engine::Action& callback) {
    // The sum is noted before the flight starts, so that an icon destroyed in mid-air still pays
    // it. The last icon jumps for a full second and the others for at most 0.3, so it sets off for
    // the counter after them.
    carry(isLast, Dia, from);
    const float jumpTime = isLast ? 1 : float(scatter().fraction()) * 0.3f;
    const Vec3 goal{scatter().below(-200, 201), scatter().below(100, 201), 0};
    startRoutine(Jump(jumpTime, object().localPosition(), goal, [=, this] { diaPut(isLast, Dia, from, callback); }));
}

engine::Routine DiaItem::Jump(float jumpTime, Vec3 from, Vec3 to, engine::Action callback) {
    float flown = 0;  // It runs one frame ahead of the elapsed time.
    for (float elapsed = 0; elapsed < jumpTime; elapsed += engine::clock::frameTime()) {
        flown += engine::clock::frameTime();
        // The lift is an arc that is zero at both ends: with a jumpTime of 1 it peaks at 0.25
        // after half a second. As `flown` can pass jumpTime in the last frame, the lift is kept
        // from going below zero.
        const float lift = std::max(flown - flown * flown / jumpTime, 0.f);
        object().setLocalPosition(engine::lerp(from, to, flown / jumpTime) + engine::upAxis * lift);
        co_await engine::nextFrame();
    }
    if (callback) callback();
}

void DiaItem::diaPut(bool isLast, double Dia, const std::string& from, const engine::Action&) {
    carry(isLast, Dia, from);
    const Vec3 start = object().localPosition();
    // The start is in the parent's coordinates, so the target is brought into them too.
    const Vec3 target = object().parent()->toLocal(targetNode->position());
    const Vec3 control{(start.x - target.x) / 2, (start.y - target.y) / 2, 0};
    object().get<Combo>().StartAnimation(1.1f, start, control, target, engine::callback(this, &DiaItem::land));
}

void DiaItem::carry(bool isLast, double Dia, const std::string& from) {
    // The sum is set, not added, so passing through both diaOut and diaPut still owes it once.
    if (isLast && from != "OpenResultPanel") owed_ = Dia;
}

void DiaItem::land() {
    // The steps below still use the icon's members, so they rely on destroy() not ending it on the
    // spot.
    object().destroy();
    SoundContrl::playEffect("diamond", 1);
    if (!owed_) return;

    if (type == Coin) {
        Global::HeadCtr->setCoinTips(*owed_);
    } else {
        Global::HeadCtr->setDiamomdTips(*owed_);
    }
    credit();
    Andrio::onStop();
}

void DiaItem::onDestroyed() {
    // After a landing nothing is owed any more, so the sum is not paid twice.
    if (owed_) credit();
}

void DiaItem::credit() {
    // Callers must check that something is owed. The sum is cleared before it is paid; coins are
    // rounded to whole numbers, diamonds are not.
    const double amount = *std::exchange(owed_, std::nullopt);
    if (type == Coin) {
        RedeemAward::updateCoidNumber(numbers::roundToInt(amount));
    } else {
        RedeemAward::updateDiamondNum(amount);
    }
}
