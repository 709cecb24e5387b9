#pragma once

#include <string>

#include "core/handlers.h"
#include "engine/scene/component.h"

/// Keeps the text widget of its object showing one entry of Word::AllViewKey, in whatever language is current.
class SubWord : public engine::Component {
public:
    explicit SubWord(std::string entryKey = {}) : key(std::move(entryKey)) {}

    std::string key;

    static Handlers<SubWord> handlers();

    /// Writes the entry, with the first gift's name for "α". An unknown key leaves the widget alone.
    void start();

private:
    void onEnabled() override;
    void onDisabled() override;
};
