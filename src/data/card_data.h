#pragma once

#include "core/codec/json.h"
#include "core/handlers.h"
#include "core/record.h"

/// The two flags from which Global::showAward decides on the reward mode. Neither is saved.
class CardData : public BFormat {
public:
    /// Subscribes the new record to KRQ_OPEN for the rest of the run.
    CardData();

    static Handlers<CardData> handlers();

    static Json Info;
    static inline bool isFlag = false;      ///< The developer panel's switch.
    static inline bool isKRQ_OPEN = false;  ///< The SDK's switch, as last reported.

    /// Both post FRESH_FLAG, also when nothing changes.
    static void KRQ_OPEN(bool flag);
    static void updateFlag(bool flag);

    Json getInfo() override;
    void toInfo(const Json& data) override;
};
