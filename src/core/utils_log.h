#pragma once

#include "core/codec/json.h"

/// The game's lines in the log: "UtilsLog:: " and the value, a text as it is and anything else as compact JSON.
class UtilsLog {
public:
    /// A JSON document, such as a message of the server, to be written indented.
    struct Document {
        const Json& node;
    };

    static void log(const Json& value = {});
    static void log(Document document);
    /// Without a value there is no error to tell of, so the bare prefix is written as information.
    static void logError(const Json& value = {});
    static void logError(Document document);
};
