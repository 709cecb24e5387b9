#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

/// A one-line message that rises, rests, and then asks its owner to remove it.
class Toast : public engine::Component {
public:
    engine::ObjectRef msg;
    engine::ObjectRef bg;  ///< The part that rises.

    void initToast(const std::string& text, std::string_view colour, engine::Action done);
    engine::Routine moveBy(engine::ObjectRef ob, float time, float x, float y, engine::Action done);
};

/// A message dialog, with or without a title, that the player closes.
class Tips : public engine::Component {
public:
    engine::ObjectRef msgLabel, title;

    void setTips(const std::string& message);
    void setTip(const std::string& heading, const std::string& message);
    void closePage();
};

/// The busy overlay: a message and, when there is one, a count of seconds.
class LoadingsPanel : public engine::Component {
public:
    float dt = 0;  ///< Time gathered towards the next second.
    float se = 0;  ///< Seconds left.
    engine::ObjectRef label_se, label_msg;

    void setMsg(const std::string& message, float seconds);
    /// One frame of the countdown. The engine does not call it.
    void update();

private:
    void showSeconds();
};
