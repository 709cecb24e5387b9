#pragma once

#include "core/codec/json.h"
#include "core/codec/text_cipher.h"
#include "support/fake_java.h"

namespace support {

/// A phone's side that has nothing but a device record and a settings record. Null stands for an unusable answer.
inline void defineNativeRecords(const Json& device, const Json& settings = {}) {
    FakeJavaClass app(appClass);
    app.answer("getDevice", codec::encodeNativeText(device.dump()));
    app.answer("loadData", codec::encodeNativeText(settings.dump()));
}

}  // namespace support
