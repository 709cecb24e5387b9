#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

/// One coin or diamond of a burst: it jumps out of the middle of the screen and then flies to its counter. The last of
/// a burst carries the reward, and credits it exactly once: when it lands, or when it is destroyed on the way.
class DiaItem : public engine::Component {
public:
    enum Type { Coin = 0, Diamond = 1 };

    engine::ObjectRef bigNode;  ///< The coin's picture.
    engine::ObjectRef ppCoin;   ///< The diamond's picture.
    engine::ObjectRef targetNode;
    int type = Coin;  ///< Any other value is a diamond.

    /// The colour is not read.
    void initData(engine::Vec3 pos, int kind, int color);
    /// The callbacks of these two are never called.
    void diaOut(bool isLast, double Dia, const std::string& from, const engine::Action& callback);
    void diaPut(bool isLast, double Dia, const std::string& from, const engine::Action& callback);
    engine::Routine Jump(float jumpTime, engine::Vec3 from, engine::Vec3 to, engine::Action callback);

protected:
    void onDestroyed() override;

private:
    void carry(bool isLast, double Dia, const std::string& from);
    void land();
    void credit();

    std::optional<double> owed_;  ///< What this icon has yet to credit.
};
