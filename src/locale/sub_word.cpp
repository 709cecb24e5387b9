/*
 * Fills a label with the word stored under its key, when it is enabled and again at each GM_SWITCH
 * event.
 */
#include "locale/sub_word.h"

#include "core/notification_center.h"
#include "data/other_data.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "locale/word.h"

Handlers<SubWord> SubWord::handlers() { return {{"start", &SubWord::start}}; }

void SubWord::start() {
    // An unknown key leaves the widget's text as it was.
    if (isDestroyed() || !Word::AllViewKey.contains(key)) return;
    std::string text = Word::AllViewKey[key];
    if (text.find("α") != text.npos) text = Word::fomatWord(text, OtherData::getGIftName(0));
    if (const auto widget = object().component<engine::Text>()) widget->setText(std::move(text));
}

void SubWord::onEnabled() {
    Notificationcenter::getInstance().addObjToList(this, "start", EventID::GM_SWITCH);
    // The label is not subscribed while disabled, so a switch made meanwhile is caught up with
    // here.
    start();
}

// Withdrawing by class would silence every other label too.
void SubWord::onDisabled() { Notificationcenter::getInstance().removeSubscriber(this); }
