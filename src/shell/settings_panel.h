#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.h"
#include "shell/panel_manager.h"

/// Leads to the contact, terms and privacy panels. Its head picture hides a gesture: five quick taps open the developer
/// panel, and any sixth tap the rating dialog.
class SettingPanelView : public AnimationViewBase {
public:
    int headCount = 0;
    std::int64_t clickTime = 0;  ///< Of the first tap that was counted.

    void ShowPanel() { object().resetRotation(); }
    void CallOpenContactUs();
    void CallOpenTermsPanel();
    void CallOpenPrivacyPanel();
    void onHead();

protected:
    void onWake() override;
    void onStart() override;
};

class SettingsButtonBase : public engine::Component {
public:
    int index = 0;
    engine::Ref<SettingPanelView> settingsPanel;

    void Init(int place, SettingPanelView& panel);
    const engine::ObjectRef& RectTransform() const { return rect_; }

    virtual bool IsActive() const = 0;
    virtual void OnClick() = 0;

private:
    engine::ObjectRef rect_;
};

/// A switch of the music settings. It reads them when it starts, and saves and uploads them at every click.
class SettingsToggleButton : public SettingsButtonBase {
public:
    engine::Ref<engine::Image> imageRef;
    engine::SpriteRef activeSprite, disableSprite;
    bool isActive = true;

    bool IsActive() const override { return isActive; }
    void OnClick() override;
    void textColor(bool isOn);

protected:
    void show(bool isOn);

private:
    virtual engine::Object& label() const = 0;
    /// Writes the new state into the settings, and acts on it.
    virtual void apply() = 0;
};

/// Effects and music together.
class SettingsSoundToggleButton : public SettingsToggleButton {
public:
    engine::ObjectRef voiceText;

protected:
    void onStart() override;

private:
    engine::Object& label() const override { return *voiceText; }
    void apply() override;
    void switchSound() const;
};

class SettingsVibrationToggleButton : public SettingsToggleButton {
public:
    engine::ObjectRef vibrationText;

protected:
    void onStart() override;

private:
    engine::Object& label() const override { return *vibrationText; }
    void apply() override;
};

/// The contact link, as the contact panel and the rating dialog both offer it.
namespace contact {

std::string description();
/// Copies the link and says so. `button` names the place for analytics.
void copyLink(const std::string& button);

}  // namespace contact

class ContactUs : public AnimationViewBase {
public:
    engine::Ref<engine::Text> Usdesc;

    void copyUrl() { contact::copyLink("ContactUsPanel.CopyURL"); }

protected:
    void onEnabled() override;
    void onStart() override { object().resetRotation(); }
};

/// A long text to scroll through: the terms, or the privacy policy.
class PrivacyPanelView : public AnimationViewBase {
public:
    engine::ObjectRef scrollView;   ///< The visible area, with its origin at its bottom edge.
    engine::ObjectRef taskContent;  ///< Its child, likewise.
    engine::Ref<engine::Text> contextDesc;

protected:
    void onStart() override;
};
