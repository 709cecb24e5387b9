/*
 * Builds the short messages that lie over a scene: the toast, the tips dialog and the busy
 * overlay. buildNotices makes the busy overlay and an empty toast layer at once, but gives the
 * root controller the toast and the dialog as functions, so that a new one can be built when
 * needed. titleTipsDialog starts from the same dialog as the plain tips and then frees its title
 * for the caller to set.
 */
#include "shell/notices.h"

#include "locale/sub_word.h"
#include "scenes/shell/shell.h"
#include "shell/root_controller.h"

namespace scenes {
namespace {

using engine::ObjectRef;

ObjectRef toast() {
    const ObjectRef root = engine::Object::create("Toast", {}, engine::Anchoring::stretched());
    auto& plate = kit::picture(root, "bg", {.size = {940, 144}, .image = "toast_plate"});
    auto& notice = root->add<Toast>();
    notice.bg = plate.object();
    // With markup off, a message that happens to contain markup characters is shown as it stands.
    notice.msg = kit::number(plate, "msg", {.at = {0, 4}, .size = 42, .box = {840, 108}, .markup = false}).object();
    return root;
}

ObjectRef messageDialog(std::string name, const std::string& titleKey) {
    // Makes room for the title ribbon. With the key "Hint" this is 30, so the dialog grows from
    // 660 to 720 and the message moves from y = 90 down to 60.
    const float lowered = titleKey.empty() ? 0 : 30;
    auto [root, main] = kit::dialog(std::move(name), {.title = titleKey, .height = 660 + 2 * lowered});
    auto& tips = root->add<Tips>();
    tips.msgLabel =
        kit::text(main, "msgLabel", {.at = {0, 90 - lowered}, .size = 48, .box = {760, 320}, .markup = false}).object();
    kit::button(main, "closePage", {.at = {0, 140}, .label = "OK", .from = kit::bottom})
        .onClick.add(&tips, &Tips::closePage);
    return root;
}

ObjectRef busyOverlay(kit::Node parent) {
    const ObjectRef root = kit::group(parent, "mLoading");
    kit::backdrop(root);
    kit::picture(root, "Planet", {.at = {0, 90}, .size = 120, .image = "planet_candy"});
    kit::spin(kit::picture(root, "Comet", {.at = {0, 90}, .size = 280, .image = "busy_comet"}), 1.1f);

    auto& panel = root->add<LoadingsPanel>();
    panel.label_msg = kit::number(root, "label_msg", {.at = {0, -130}, .size = 52, .box = {900, 130}}).object();
    panel.label_se = kit::number(root, "label_se", {.at = {0, -230}, .size = 44}).object();
    root->setActive(false);
    return root;
}

}  // namespace

ObjectRef titleTipsDialog() {
    const ObjectRef root = messageDialog("TitleTipsNode", "Hint");
    // Relies on the names that kit::dialog gives its nodes; renaming one there breaks this lookup.
    engine::Object& title = root->at("main/Ribbon/Title");
    title.get<SubWord>().key.clear();  // The caller supplies the title, and a change of language must leave it alone.
    root->get<Tips>().title = title;
    return root;
}

void buildNotices(MainCtr& root, kit::Node parent) {
    // Built before the toast layer, so that a toast shows above the busy overlay.
    root.mLoading = busyOverlay(parent);
    root.toastPanel = kit::group(parent, "toastPanel");
    root.toastPre = toast;
    root.tipsPre = [] { return messageDialog("Tips", ""); };
}

}  // namespace scenes
