#pragma once

#include <string>

#include "core/codec/json.h"

/// One template {"type", "data"} for each message. They are shared: what a sender or the connection writes into one
/// stays there for its next use.
class ProtocolCode {
public:
    static Json C2S_reg_login, C2S_preference, C2S_update_credit, C2S_info, C2S_ad202103_event, C2S_duihuan_202103_list,
        C2S_duihuan_history, C2S_duihuan_202103, C2S_duihuan_202103_his, C2S_credit202107_list, C2S_credit202107,
        C2S_credit202107_his, C2S_202202_game_list, C2S_202202_duihuan_list, C2S_202202_duihuan, C2S_202202_duihuan_his,
        C2S_ad202202_event, C2S_ac_his;

    /// Makes the login template anew, before every login.
    static void Init();
    static Json build_Reg_login();

    /// Message numbers start somewhere among those of six digits.
    static constexpr int lowestSeq = 100000;
    /// Far above what a run can count to from its start, and far below what overflows.
    static constexpr int highestSeq = 1'000'000'000;
    static int randomSeq();
};

/// One change to an account.
struct C2SAcUpdate {
    std::string key;
    int change = 0;
    std::string comment;
};
