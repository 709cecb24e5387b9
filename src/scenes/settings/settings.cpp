/*
 * Builds the settings panel and the contact and text panels, and registers them along with the
 * rating dialog and the developer panel. The dialogs built here name their close button
 * "CloseView", and closable relies on that to add the component and bind the button in one step.
 * The buttons then call methods of that component. Contact, terms and privacy come from shared
 * builders, so a change there shows in more than one panel.
 */
#include "scenes/settings/settings.h"

#include "engine/scene/resources.h"
#include "shell/settings_panel.h"

namespace scenes {
namespace {

using engine::ObjectRef;

// Works for a component that has a method CloseView, on a dialog whose close button carries that
// same name under main. It returns the component so that the caller can bind more callbacks and
// fill its fields.
template <class Panel>
Panel& closable(const ObjectRef& root) {
    auto& panel = root->add<Panel>();
    root->get<engine::Button>("main/CloseView").onClick.add(&panel, &Panel::CloseView);
    return panel;
}

/// A row that is one large button. Its label is its child "Text".
template <class Toggle>
Toggle& switchRow(kit::Node parent, std::string_view name, float y, const std::string& label, const std::string& icon) {
    auto& row = kit::tile(parent, name, {.at = {0, y}, .size = {780, 150}});
    kit::picture(row, "Icon", {.at = {-306, 4}, .size = 84, .image = icon, .color = kit::palette::purple});
    kit::label(row, "Text", {.at = {-50, 4}, .size = 52, .box = {380, 110}, .key = label, .align = kit::Align::Start});

    // Toggle has to offer imageRef, activeSprite, disableSprite and OnClick. The component sits on
    // the row itself and is given both switch pictures, so it can change imageRef from one to the
    // other.
    auto& toggle = row.object().add<Toggle>();
    toggle.imageRef = kit::picture(row, "imageRef", {.at = {262, 4}, .size = {180, 104}, .image = "kit_switch_on"});
    toggle.activeSprite = kit::sprite("kit_switch_on");
    toggle.disableSprite = kit::sprite("kit_switch_off");
    // The whole row takes the tap, not just the picture of the switch.
    kit::tappable(row).onClick.add(&toggle, &Toggle::OnClick);
    return toggle;
}

ObjectRef settingsPanel() {
    auto [root, main] = kit::dialog("SettingPanel", {.title = "Setting", .height = 1380, .close = "CloseView"});
    auto& panel = closable<SettingPanelView>(root);
    auto& head = kit::tappable(kit::picture(main, "onHead", {.at = {0, 440}, .size = {560, 260}, .image = "logo"}));
    head.sinks = false;
    head.onClick.add(&panel, &SettingPanelView::onHead);

    auto& sound = switchRow<SettingsSoundToggleButton>(main, "Sound", 210, "SoundEffects", "glyph_sound");
    // The two toggle types name their label field differently, voiceText and vibrationText, so it
    // is set here and not in the template. The child "Text" is the label that switchRow has made.
    sound.voiceText = sound.object().at("Text");
    auto& vibration = switchRow<SettingsVibrationToggleButton>(main, "Vibration", 40, "Vibration", "glyph_vibration");
    vibration.vibrationText = vibration.object().at("Text");

    kit::button(main, "CallOpenContactUs",
                {.at = {0, -170}, .size = {700, 150}, .label = "ContactUs", .tone = kit::Tone::Blue})
        .onClick.add(&panel, &SettingPanelView::CallOpenContactUs);
    kit::quietButton(main, "CallOpenTermsPanel", {.at = {0, -350}, .size = {700, 140}, .label = "TermsOfUse"})
        .onClick.add(&panel, &SettingPanelView::CallOpenTermsPanel);
    kit::quietButton(main, "CallOpenPrivacyPanel", {.at = {0, -520}, .size = {700, 140}, .label = "PrivacyPolicy"})
        .onClick.add(&panel, &SettingPanelView::CallOpenPrivacyPanel);
    return root;
}

// The name becomes the name of the root object. Two templates use this builder, with "Contactus"
// and "ContactUs", which differ in one capital and are separate entries.
ObjectRef contactPanel(const std::string& name) {
    auto [root, main] = kit::dialog(name, {.title = "ContactUs", .height = 960, .close = "CloseView"});
    auto& panel = closable<ContactUs>(root);
    kit::bob(kit::picture(main, "Letter", {.at = {0, 240}, .size = 240, .image = "contact_letter"}), 8);
    kit::well(main, "Well", {.at = {0, -40}, .size = {800, 280}});
    panel.Usdesc = kit::text(main, "Usdesc", {.at = {0, -40}, .size = 36, .box = {770, 250}, .markup = false});
    kit::button(main, "copyUrl", {.at = {0, -320}, .label = "CopyUrl", .icon = "glyph_copy"})
        .onClick.add(&panel, &ContactUs::copyUrl);
    return root;
}

// Takes the object's name, then the title, then the key of the long text. Terms and privacy both
// carry a PrivacyPanelView and differ in these three strings.
ObjectRef textPanel(const std::string& name, const std::string& title, const std::string& body) {
    auto [root, main] = kit::dialog(name, {.title = title, .height = 1520, .width = 940, .close = "CloseView"});
    auto& panel = closable<PrivacyPanelView>(root);
    kit::well(main, "Well", {.at = {0, 46}, .size = {844, 1150}});
    auto& list = kit::list(main, "scrollView", {.at = {0, 46}, .size = {844, 1126}, .padding = 32});
    panel.contextDesc = kit::paragraph(list.content, "contextDesc", {.size = 38, .box = {760, 0}, .key = body});
    // OK does the same as the close button that closable has bound.
    kit::button(main, "OK", {.at = {0, -630}, .size = {480, 140}, .label = "OK"})
        .onClick.add(&panel, &PrivacyPanelView::CloseView);

    panel.taskContent = list.content;
    // This is the object directly above the content, whatever kit::list has put there, so the
    // assignment depends on how the list is nested.
    panel.scrollView = list.content->parent();
    // Replaces the anchoring that kit::list has set. The view now spans its parent from corner to
    // corner, while the content spans the full width along the bottom edge, both with the bottom
    // as their third point.
    panel.scrollView->setAnchoring({kit::bottomLeft, kit::topRight, kit::bottom});
    panel.taskContent->setAnchoring({kit::bottomLeft, kit::bottomRight, kit::bottom});
    return root;
}

}  // namespace

void defineSettings() {
    using engine::resources::defineTemplate;
    defineTemplate("Prefab/SettingPanel", settingsPanel);
    // A template is built by a function without arguments, so the builders that need some are
    // wrapped in lambdas.
    defineTemplate("Prefab/Contactus", [] { return contactPanel("Contactus"); });
    defineTemplate("Prefab/ContactUs", [] { return contactPanel("ContactUs"); });
    defineTemplate("Prefab/TermsPanel", [] { return textPanel("TermsPanel", "TermsOfUse", "TermsText"); });
    defineTemplate("Prefab/PrivacyPanel", [] { return textPanel("PrivacyPanel", "PrivacyPolicy", "PrivacyText"); });
    defineTemplate("Prefab/Rating", ratingDialog);
    defineTemplate("Prefab/GMNode", developerPanel);
}

}  // namespace scenes
