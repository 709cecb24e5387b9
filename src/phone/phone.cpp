/*
 * Settles the device's id and locale once, so that both Java classes describe the same phone.
 */
#include "phone/phone.h"

#include "phone/java_classes.h"

namespace phone {

void install(const Settings& settings) {
    const Device device{installationId(), settings.locale ? *settings.locale : Locale::ofSystem()};
    defineAppClass(settings, device);
    definePlugin(settings, device);
    defineHashMap();
}

}  // namespace phone
