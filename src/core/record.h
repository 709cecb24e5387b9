#pragma once

#include <string>

#include "core/codec/json.h"

/// The base of the persistent records. Each is one entry, under its tag, of the document that is saved and uploaded.
class BFormat {
public:
    explicit BFormat(std::string recordTag) : tag(std::move(recordTag)) {}
    virtual ~BFormat() = default;

    const std::string tag;

    virtual Json getInfo() { return Json::object(); }
    virtual void toInfo(const Json& /*info*/) {}
    virtual void clearYesterdayData() {}
    /// Takes this record's part of the server's settings block.
    virtual void setGameSetting(const Json& /*settings*/) {}

    /// Loads the record from its entry of the document; without an entry, or with a null one, it stays as it is.
    void toObj(const Json& document);
    Json getObj() { return getInfo(); }
    const std::string& getTag() const { return tag; }
};
