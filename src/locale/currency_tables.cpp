// Most rows follow the Unicode locale data. U+00A0 is the no-break space.

#include <span>
#include <sstream>

#include "locale/currency_formatter.h"

namespace {

// One line of a two-column table, keyed by currency code. Two tables share it, and value means
// something else in each: the symbol in symbolRows, a locale id in defaultLocaleRows. Codes must
// be in capitals, because getFormatter raises the caller's code to capitals before it looks it up;
// a row keyed "usd" would not be found.
struct Row {
    // Both point at string literals, which live as long as the program, so the arrays can be
    // constexpr; tableOf copies the characters. Neither may be null, since a std::string cannot be
    // built from a null pointer.
    const char *currency, *value;
};

/// The locales, separated by blanks, that write money in one way.
struct Format {
    // The pattern marks places with "," and "." whatever the locale writes there; group and
    // decimal are what gets written. With "!#,##0.00", "." and ",", as for tr, 1234.5 comes out as
    // the symbol followed by 1.234,50. Group stands before decimal, and as all four are plain
    // text, a swapped pair compiles and shows only in the output. In ids, adjacent literals are
    // joined as they stand, so a break between two needs a blank on one side, or two ids fuse into
    // one.
    const char *pattern, *group, *decimal, *ids;
};

// clang-format off
constexpr Row symbolRows[] = {
    {"AED", "&#x62f;&#x2e;&#x625;&#x2e;"}, {"AFN", "&#x60b;"}, {"ALL", "&#x4c;&#x65;&#x6b;&#xeb;"}, {"AMD", "&#x58f;"},
    {"ANG", "&#x4e;&#x41;&#x66;&#x2e;"}, {"AOA", "&#x4b;&#x7a;"}, {"ARS", "ASR"}, {"AUD", "$"},
    {"AWG", "&#x41;&#x66;&#x6c;&#x2e;"}, {"AZN", "&#x20bc;"}, {"BAM", "&#x4b;&#x4d;"}, {"BBD", "$"}, {"BDT", "&#x9f3;"},
    {"BGN", "&#x43b;&#x432;&#x2e;"}, {"BHD", "&#x62f;&#x2e;&#x628;&#x2e;"}, {"BIF", "&#x46;&#x42;&#x75;"}, {"BMD", "$"},
    {"BND", "$"}, {"BOB", "&#x42;&#x73;"}, {"BRL", "R$"}, {"BSD", "$"}, {"BTN", "&#x4e;&#x75;&#x2e;"},
    {"BWP", "&#x50;"}, {"BYR", "&#x42;&#x72;"}, {"BZD", "$"}, {"CAD", "$"}, {"CDF", "&#x46;&#x43;"},
    {"CHF", "&#x43;&#x48;&#x46;"}, {"CLP", "$"}, {"CNY", "¥"}, {"COP", "$"}, {"CRC", "&#x20a1;"}, {"CUC", "$"},
    {"CUP", "$"}, {"CVE", "&#x200b;"}, {"CZK", "&#x4b;&#x10d;"}, {"DJF", "&#x46;&#x64;&#x6a;"},
    {"DKK", "&#x6b;&#x72;&#x2e;"}, {"DOP", "&#x52;&#x44;$"}, {"DZD", "&#x62f;&#x2e;&#x62c;&#x2e;"},
    {"EGP", "&#x62c;&#x2e;&#x645;&#x2e;"}, {"ERN", "&#x4e;&#x66;&#x6b;"}, {"ETB", "&#x1265;&#x122d;"},
    {"EUR", "&#x20ac;"}, {"FJD", "$"}, {"FKP", "&#xa3;"}, {"GBP", "&#xa3;"}, {"GEL", "&#x20be;"},
    {"GHS", "&#x47;&#x48;&#x20b5;"}, {"GIP", "&#xa3;"}, {"GMD", "&#x44;"}, {"GNF", "&#x46;&#x47;"}, {"GTQ", "&#x51;"},
    {"GYD", "$"}, {"HKD", "&#x48;&#x4b;$"}, {"HNL", "&#x4c;"}, {"HRK", "&#x6b;&#x6e;"}, {"HTG", "&#x47;"},
    {"HUF", "&#x46;&#x74;"}, {"IDR", "Rp"}, {"ILS", "&#x20aa;"}, {"INR", "&#x20b9;"},
    {"IQD", "&#x62f;&#x2e;&#x639;&#x2e;"}, {"IRR", "&#x631;&#x6cc;&#x627;&#x644;"}, {"ISK", "&#x6b;&#x72;&#x2e;"},
    {"JMD", "$"}, {"JOD", "&#x62f;&#x2e;&#x623;&#x2e;"}, {"JPY", "&#xa5;"}, {"KES", "Ksh"},
    {"KGS", "&#x441;&#x43e;&#x43c;"}, {"KHR", "&#x17db;"}, {"KMF", "&#x43;&#x46;"}, {"KPW", "&#x4b;&#x50;&#x57;"},
    {"KRW", "&#x20a9;"}, {"KWD", "&#x62f;&#x2e;&#x643;&#x2e;"}, {"KYD", "$"}, {"KZT", "&#x20b8;"}, {"LAK", "&#x20ad;"},
    {"LBP", "&#x644;&#x2e;&#x644;&#x2e;"}, {"LKR", "&#xdbb;&#xdd4;&#x2e;"}, {"LRD", "$"}, {"LSL", "&#x4c;"},
    {"LYD", "&#x62f;&#x2e;&#x644;&#x2e;"}, {"MAD", "&#x62f;&#x2e;&#x645;&#x2e;"}, {"MDL", "&#x4c;"},
    {"MGA", "&#x41;&#x72;"}, {"MKD", "&#x434;&#x435;&#x43d;&#x2e;"}, {"MMK", "&#x4b;"}, {"MNT", "&#x20ae;"},
    {"MOP", "&#x4d;&#x4f;&#x50;$"}, {"MRO", "&#x623;&#x2e;&#x645;&#x2e;"}, {"MUR", "&#x52;&#x73;"},
    {"MWK", "&#x4d;&#x4b;"}, {"MXN", "MX$"}, {"MYR", "RM"}, {"MZN", "&#x4d;&#x54;&#x6e;"}, {"NAD", "$"},
    {"NGN", "&#x20a6;"}, {"NIO", "&#x43;$"}, {"NOK", "&#x6b;&#x72;"}, {"NPR", "&#x928;&#x947;&#x930;&#x942;"},
    {"NZD", "$"}, {"OMR", "&#x631;&#x2e;&#x639;&#x2e;"}, {"PAB", "&#x42;&#x2f;&#x2e;"}, {"PEN", "S/"},
    {"PGK", "&#x4b;"}, {"PHP", "&#x20b1;"}, {"PKR", "&#x52;&#x73;"}, {"PLN", "&#x7a;&#x142;"},
    {"PYG", "&#x47;&#x73;&#x2e;"}, {"QAR", "&#x631;&#x2e;&#x642;&#x2e;"}, {"RSD", "&#x52;&#x53;&#x44;"}, {"RUB", "₽"},
    {"RWF", "&#x52;&#x46;"}, {"SAR", "&#x631;&#x2e;&#x633;&#x2e;"}, {"SBD", "$"}, {"SCR", "&#x53;&#x52;"},
    {"SDG", "&#x62c;&#x2e;&#x633;&#x2e;"}, {"SEK", "&#x6b;&#x72;"}, {"SGD", "$"}, {"SHP", "&#xa3;"},
    {"SLL", "&#x4c;&#x65;"}, {"SOS", "&#x53;"}, {"SRD", "$"}, {"SSP", "&#xa3;"}, {"STD", "&#x44;&#x62;"},
    {"SYP", "&#x644;&#x2e;&#x633;&#x2e;"}, {"SZL", "&#x45;"}, {"THB", "&#xe3f;"}, {"TMT", "&#x54;&#x4d;&#x54;"},
    {"TND", "&#x62f;&#x2e;&#x62a;&#x2e;"}, {"TOP", "&#x54;$"}, {"TRY", "&#x20ba;"}, {"TTD", "$"},
    {"TWD", "&#x4e;&#x54;$"}, {"TZS", "&#x54;&#x53;&#x68;"}, {"UAH", "&#x20b4;"}, {"UGX", "&#x55;&#x53;&#x68;"},
    {"USD", "$"}, {"UYU", "$"}, {"UZS", "&#x73;&#x6f;&#x2bb;&#x6d;"}, {"VEF", "&#x42;&#x73;&#x2e;&#x53;"},
    {"VND", "&#x20ab;"}, {"VUV", "&#x56;&#x54;"}, {"WST", "&#x57;&#x53;$"}, {"XAF", "&#x46;&#x43;&#x46;&#x41;"},
    {"XCD", "$"}, {"XOF", "&#x46;&#x202f;&#x43;&#x46;&#x41;"}, {"XPF", "&#x46;&#x43;&#x46;&#x50;"},
    {"YER", "&#x631;&#x2e;&#x64a;&#x2e;"}, {"ZAR", "R"}, {"ZMW", "&#x4b;"},
};

// Gives the locale for a currency when the caller names none. EUR leads to de, so 1234.5 is
// written as 1.234,50, a no-break space and the symbol; NZD leads to en_NZ, an alias of en, and
// gives $1,234.50. A value must be a key of the locale table, or getFormatter raises
// std::invalid_argument. The two currency tables need not match: TJS has a locale but no symbol,
// and is written by its code, while CUC has a symbol but no locale, so its caller must name one.
constexpr Row defaultLocaleRows[] = {
    {"AED", "ar_AE"}, {"AFN", "fa_AF"}, {"ALL", "sq"}, {"AMD", "hy"}, {"ANG", "nl_CW"}, {"AOA", "pt_AO"},
    {"ARS", "es_AR"}, {"AUD", "en_AU"}, {"AWG", "nl_AW"}, {"AZN", "az"}, {"BAM", "bs"}, {"BBD", "en_BB"}, {"BDT", "bn"},
    {"BGN", "bg"}, {"BHD", "ar_BH"}, {"BIF", "rn"}, {"BMD", "en_BM"}, {"BND", "ms_BN"}, {"BOB", "es_BO"},
    {"BRL", "pt_BR"}, {"BSD", "en_BS"}, {"BTN", "dz"}, {"BWP", "en_BW"}, {"BYR", "be"}, {"BZD", "en_BZ"},
    {"CAD", "en_CA"}, {"CDF", "sw_CD"}, {"CHF", "de_CH"}, {"CLP", "es_CL"}, {"CNY", "zh_Hans_CN"}, {"COP", "es_CO"},
    {"CRC", "es_CR"}, {"CUP", "es_CU"}, {"CVE", "pt_CV"}, {"CZK", "cs"}, {"DJF", "ar_DJ"}, {"DKK", "da"},
    {"DOP", "es_DO"}, {"DZD", "ar_MR"}, {"EGP", "ar_EG"}, {"ERN", "ti"}, {"ETB", "am"}, {"EUR", "de"}, {"FJD", "en_FJ"},
    {"FKP", "en_FK"}, {"GBP", "en"}, {"GEL", "ka"}, {"GHS", "ak"}, {"GIP", "en_GI"}, {"GMD", "en_GM"}, {"GNF", "fr_GN"},
    {"GTQ", "es_GT"}, {"GYD", "en_GY"}, {"HKD", "zh_Hant_HK"}, {"HNL", "es_HN"}, {"HRK", "hr"}, {"HTG", "fr_HT"},
    {"HUF", "hu"}, {"IDR", "id"}, {"ILS", "he"}, {"INR", "en_IN"}, {"IQD", "ar_IQ"}, {"IRR", "fa_IR"}, {"ISK", "is"},
    {"JMD", "en_JM"}, {"JOD", "ar_JO"}, {"JPY", "ja"}, {"KES", "sw_KE"}, {"KGS", "ky"}, {"KHR", "km"}, {"KMF", "ar_KM"},
    {"KPW", "ko_KP"}, {"KRW", "ko_KR"}, {"KWD", "ar_KW"}, {"KYD", "en_KY"}, {"KZT", "ru_KZ"}, {"LAK", "lo"},
    {"LBP", "ar_MR"}, {"LKR", "si"}, {"LRD", "en_LR"}, {"LSL", "en_LS"}, {"LYD", "ar_MR"}, {"MAD", "ar_MR"},
    {"MDL", "ro_MD"}, {"MGA", "mg"}, {"MKD", "mk"}, {"MMK", "my"}, {"MNT", "mn"}, {"MOP", "zh_Hant_MO"},
    {"MRO", "ar_MR"}, {"MUR", "mfe"}, {"MVR", "en_MV"}, {"MWK", "en_MW"}, {"MXN", "es_MX"}, {"MYR", "ms_MY"},
    {"MZN", "pt_MZ"}, {"NAD", "af"}, {"NGN", "en_NG"}, {"NIO", "es_NI"}, {"NOK", "nb"}, {"NPR", "ne"}, {"NZD", "en_NZ"},
    {"OMR", "ar_OM"}, {"PAB", "es_PA"}, {"PEN", "es_PE"}, {"PGK", "en_PG"}, {"PHP", "fil"}, {"PKR", "ur_PK"},
    {"PLN", "pl_PL"}, {"PYG", "es_PY"}, {"QAR", "ar_QA"}, {"RON", "ro_RO"}, {"RSD", "sr_Cyrl_RS"}, {"RUB", "ru"},
    {"RWF", "rw_RW"}, {"SAR", "ar_SA"}, {"SBD", "en_SB"}, {"SCR", "fr_SC"}, {"SDG", "ar_SD"}, {"SEK", "sv_SE"},
    {"SGD", "en_SG"}, {"SHP", "en_SH"}, {"SLL", "en_SL"}, {"SOS", "so_SO"}, {"SRD", "nl_SR"}, {"SSP", "en_SS"},
    {"STD", "pt_ST"}, {"SYP", "ar_SY"}, {"SZL", "en_SZ"}, {"THB", "th_TH"}, {"TJS", "tg_TJ"}, {"TMT", "tk_TM"},
    {"TND", "ar_MR"}, {"TOP", "to_TO"}, {"TRY", "tr_TR"}, {"TTD", "en_TT"}, {"TWD", "zh_Hant_TW"}, {"TZS", "sw_TZ"},
    {"UAH", "uk_UA"}, {"UGX", "sw_UG"}, {"USD", "en_US"}, {"UYU", "es_UY"}, {"UZS", "uz_Latn_UZ"}, {"VEF", "es_VE"},
    {"VND", "vi_VN"}, {"VUV", "en_BI"}, {"WST", "en_WS"}, {"XAF", "fr_CM"}, {"XCD", "en_AG"}, {"XOF", "fr_SN"},
    {"XPF", "fr_PF"}, {"YER", "ar_YE"}, {"ZAR", "en_ZA"}, {"ZMW", "en_ZM"}, {"ZWL", "en_ZW"},
};
// clang-format on

constexpr Format formats[] = {
    {"!#,##0.00", ",", ".",
     "ak am bem bho bm ceb cgg chr cy dav doi ebu ee en es_419 es_BR es_BZ es_CU es_DO es_GT es_HN es_NI es_PA "
     "es_PR es_SV es_US es_mx fil ga gd guz gv haw ig ja_JP jmc kde ki kln kn ko ks kw mas mer ml mr ms mt naq nd"
     " nus nyn om or pcm rof saq si sn so th ti ug ur vun yo yue zh zu"},
    {"!#,##0.00", ".", ",", "es_BO es_GQ id ms_ID mua su tr"},
    {"!#,##0.00", "\u00A0", ",", "af en_ZA es_CR"},
    {"!#,##0.00", "\u00A0", ".", "xh"},
    {"#,##0.00\u00A0!", ",", ".", "ar ce my"},
    {"#,##0.00\u00A0!", ".", ",",
     "ar_MR az bs ca da de el en_BE en_DE en_DK en_SI es eu fo fr_LU fr_MA gl hr is it ku lb ln mk ro sc sl sr vi"},
    {"#,##0.00\u00A0!", "\u00A0", ",",
     "be bg br cs cv en_FI et ff fi fr hu hy ka kk ky lt nn pl pt_AO pt_CH pt_CV pt_GQ pt_GW pt_LU pt_MZ pt_PT "
     "pt_ST pt_TL ru se sk sq sv tg tk tt uk uz"},
    {"#,##0.00\u00A0!", "\u00A0", ".", "fr_CH"},
    {"#,##0.00\u00A0!", "\u2019", ".", "rm"},
    {"!\u00A0#,##0.00", ",", ".", "bo es_PE ha ii mg mi mn qu root sd sw to yi"},
    {"!\u00A0#,##0.00", ".", ",",
     "de_AT en_AT es_AR es_CO es_UY ia jgo jv kkj mgh ms_BN nnh ps pt qu_BO rw sw_CD wo yrl"},
    {"!\u00A0#,##0.00", "\u00A0", ",", "eo os"},
    {"!\u00A0#,##0.00", "\u00A0", ".", "mfe"},
    {"!\u00A0#,##0.00", "\u2019", ",", "wae"},
    {"#,##0.00!", ",", ".", "ksb lg rwk sbp"},
    {"#,##0.00!", ".", ",", "en_NL km lu rn seh"},
    {"#,##0.00!", "\u00A0", ",", "kab shi zgh"},
    {"#,##0.00!", "\u00A0", ".", "agq dje khq ses twq"},
    {"!\u00A0#,##,##0.00", ",", ".", "as brx dz en_IN kok ne pa sa ta"},
    {"!#,##0.00;!-#,##0.00", ".", ",", "es_CL es_EC es_VE kl lo sg"},
    {"!\u00A0#,##0.00;!-#,##0.00", "'", ".", "de_CH de_LI it_CH"},
    {"!\u00A0#,##0.00;!-#,##0.00", "\u2019", ".", "en_CH"},
    {"!#,##,##0.00", ",", ".", "bn_IN gu hi te"},
    {"!\u00A0#,##0.00;!\u00A0-#,##0.00", ".", ",", "es_PY nl"},
    {"!\u00A0#,##0.00;!\u00A0-#,##0.00", "\u00A0", ",", "nb"},
    {"#,##,##0.00!", ",", ".", "bn"},
    {"!\u00A0#0.00", ",", ".", "en_US_POSIX"},
    {"\u200E!#,##0.00", ",", ".", "fa"},
    {"!\u00A0#,##0.00;!\u00A0#,##0.00-", ".", ",", "fy"},
    {"##0.00,#!", ",", ".", "ja"},
    {"!#,##0.00;!-\u00A0#,##0.00", ",", ".", "luy"},
    {"#0.00\u00A0!", "\u00A0", ",", "lv"},
    {"#,##0.00 !", ",", ".", "he"},
};

/// Each of these is an alias of its own language.
constexpr char regionalIds[] =
    "af_NA af_ZA agq_CM ak_GH am_ET ar_001 ar_AE ar_BH ar_DJ ar_DZ ar_EG ar_EH ar_ER ar_IL ar_IQ ar_JO ar_KM "
    "ar_KW ar_LB ar_LY ar_MA ar_OM ar_PS ar_QA ar_SA ar_SD ar_SO ar_SS ar_SY ar_TD ar_TN ar_YE as_IN az_AZ "
    "az_Cyrl az_Cyrl_AZ az_Latn az_Latn_AZ be_BY bem_ZM bg_BG bho_IN bm_ML bn_BD bo_CN bo_IN br_FR brx_IN bs_BA "
    "bs_Cyrl bs_Cyrl_BA bs_Latn bs_Latn_BA ca_AD ca_ES ca_FR ca_IT ce_RU ceb_PH cgg_UG chr_US cs_CZ cv_RU cy_GB "
    "da_DK da_GL dav_KE de_BE de_DE de_IT de_LU dje_NE doi_IN dz_BT ebu_KE ee_GH ee_TG el_CY el_GR en_001 en_150 "
    "en_AE en_AG en_AI en_AS en_AU en_BB en_BI en_BM en_BS en_BW en_BZ en_CA en_CC en_CK en_CM en_CX en_CY en_DG "
    "en_DM en_ER en_FJ en_FK en_FM en_GB en_GD en_GG en_GH en_GI en_GM en_GU en_GY en_HK en_IE en_IL en_IM en_IO "
    "en_JE en_JM en_KE en_KI en_KN en_KY en_LC en_LR en_LS en_MG en_MH en_MO en_MP en_MS en_MT en_MU en_MV en_MW "
    "en_MY en_NA en_NF en_NG en_NR en_NU en_NZ en_PG en_PH en_PK en_PN en_PR en_PW en_RW en_SB en_SC en_SD en_SE "
    "en_SG en_SH en_SL en_SS en_SX en_SZ en_TC en_TK en_TO en_TT en_TV en_TZ en_UG en_UM en_US en_VC en_VG en_VI "
    "en_VU en_WS en_ZM en_ZW eo_001 es_EA es_ES es_IC es_PH et_EE eu_ES fa_AF fa_IR ff_Adlm ff_Adlm_BF ff_Adlm_CM"
    " ff_Latn ff_Latn_BF ff_Latn_CM ff_Latn_GH ff_Latn_GM ff_Latn_GN ff_Latn_GW ff_Latn_LR ff_Latn_MR ff_Latn_NE "
    "ff_Latn_NG ff_Latn_SL ff_Latn_SN fi_FI fil_PH fo_DK fo_FO fr_BE fr_BF fr_BI fr_BJ fr_BL fr_CA fr_CD fr_CF "
    "fr_CG fr_CI fr_CM fr_DJ fr_DZ fr_FR fr_GA fr_GF fr_GN fr_GP fr_GQ fr_HT fr_KM fr_MC fr_MF fr_MG fr_ML fr_MQ "
    "fr_MR fr_MU fr_NC fr_NE fr_PF fr_PM fr_RE fr_RW fr_SC fr_SN fr_SY fr_TD fr_TG fr_TN fr_VU fr_WF fr_YT fy_NL "
    "ga_GB ga_IE gd_GB gl_ES gu_IN guz_KE gv_IM ha_GH ha_NE ha_NG haw_US he_IL hi_IN hi_Latn hi_Latn_IN hr_BA "
    "hr_HR hu_HU hy_AM ia_001 id_ID ig_NG ii_CN is_IS it_IT it_SM it_VA jgo_CM jmc_TZ jv_ID ka_GE kab_DZ kde_TZ "
    "khq_ML ki_KE kk_KZ kkj_CM kl_GL kln_KE km_KH kn_IN ko_KP ko_KR kok_IN ks_Arab ks_Arab_IN ks_Deva ks_Deva_IN "
    "ksb_TZ ku_TR kw_GB ky_KG lb_LU lg_UG ln_AO ln_CD ln_CF ln_CG lo_LA lt_LT lu_CD luy_KE mas_KE mas_TZ mer_KE "
    "mfe_MU mg_MG mgh_MZ mi_NZ mk_MK ml_IN mn_MN mr_IN ms_MY ms_SG mt_MT mua_CM my_MM naq_NA nb_NO nb_SJ nd_ZW "
    "ne_IN ne_NP nl_AW nl_BE nl_BQ nl_CW nl_NL nl_SR nl_SX nn_NO nnh_CM nus_SS nyn_UG om_ET om_KE or_IN os_GE "
    "os_RU pa_Guru pa_Guru_IN pa_IN pcm_NG pl_PL ps_AF ps_PK pt_BR qu_EC qu_PE rm_CH rn_BI ro_MD ro_RO rof_TZ "
    "ru_BY ru_KG ru_KZ ru_MD ru_RU ru_UA rw_RW rwk_TZ sa_IN saq_KE sbp_TZ sc_IT sd_Arab sd_Arab_PK sd_Deva "
    "sd_Deva_IN se_FI se_NO se_SE seh_MZ ses_ML sg_CF shi_Latn shi_Latn_MA shi_Tfng shi_Tfng_MA si_LK sk_SK sl_SI"
    " sn_ZW so_DJ so_ET so_KE so_SO sq_AL sq_MK sq_XK sr_BA sr_Cyrl sr_Cyrl_BA sr_Cyrl_ME sr_Cyrl_RS sr_Cyrl_XK "
    "sr_Latn sr_Latn_BA sr_Latn_ME sr_Latn_RS sr_Latn_XK sr_ME sr_RS su_Latn su_Latn_ID sv_AX sv_FI sv_SE sw_KE "
    "sw_TZ sw_UG ta_IN ta_LK te_IN tg_TJ th_TH ti_ER ti_ET tk_TM to_TO tr_CY tr_TR tt_RU twq_NE ug_CN uk_UA ur_IN"
    " ur_PK uz_Cyrl uz_Cyrl_UZ uz_Latn uz_Latn_UZ uz_UZ vi_VN vun_TZ wae_CH wo_SN xh_ZA yi_001 yo_BJ yo_NG yrl_BR"
    " yrl_CO yrl_VE yue_Hans yue_Hans_CN yue_Hant yue_Hant_HK zgh_MA zh_CN zh_HK zh_Hans zh_Hans_CN zh_Hans_HK "
    "zh_Hans_MO zh_Hans_SG zh_Hant zh_Hant_HK zh_Hant_MO zh_Hant_TW zh_MO zh_SG zh_TW zu_ZA";

// The span takes arrays of any length, so both currency tables go through here without a count to
// keep up to date.
std::map<std::string, std::string> tableOf(std::span<const Row> rows) {
    std::map<std::string, std::string> table;
    // emplace leaves an existing key alone, so of two rows with the same code the first would hold
    // and the second be dropped silently. The locale table does the reverse, because it assigns.
    for (const Row& row : rows) table.emplace(row.currency, row.value);
    return table;
}

// Builds the locale table in three layers: two aliases set by hand, the ids listed in formats, and
// then the regional ids. A later layer overwrites an earlier one. An id that differs from its
// language, such as de_AT, therefore stands in formats and must stay out of regionalIds, where it
// would turn into an alias of de and lose its own pattern.
std::map<std::string, currencyFormatter::Locale> localeTable() {
    // These two cannot follow the rule that cuts an id at its underscore. es_MX would become an
    // alias of es and write 1234.5 as 1.234,50 with the symbol behind it; through es_mx, MXN gives
    // MX$1,234.50. The two keys differ only in case, and the map tells them apart. in_ID would be
    // cut to "in", which has no row, so it points to id.
    std::map<std::string, currencyFormatter::Locale> table{{"es_MX", {.h = "es_mx"}}, {"in_ID", {.h = "id"}}};
    std::string id;
    for (const Format& format : formats) {
        // Reading with >> skips any run of blanks, and the loop ends when no id is left. Each row
        // gets a new stream, because one that has reached its end stays in a failed state.
        for (std::istringstream ids(format.ids); ids >> id;) {
            // h stays empty here, which getFormatter takes as the sign that the row has a pattern
            // of its own.
            table[id] = {.p = format.pattern, .g = format.group, .d = format.decimal};
        }
    }
    // The alias is what stands before the first underscore: en_US gives en, and zh_Hant_TW gives
    // zh, with the script dropped too. An id without an underscore would be kept whole, since
    // substr takes npos as the rest of the text; it would then name itself and replace the
    // language's row with one that has no pattern. The target is not checked here: if it has no
    // row, the error comes only when the locale is used.
    for (std::istringstream ids(regionalIds); ids >> id;) table[id] = {.h = id.substr(0, id.find('_'))};
    return table;
}

}  // namespace

// This table is not const, so other code can add or replace a symbol, and the next getFormatter
// call uses it, because the map is read each time. A std::map has no lock of its own, so such a
// change must not run alongside formatting on another thread.
std::map<std::string, std::string> currencyFormatter::symbols = tableOf(symbolRows);
// The maps are filled during static initialization, in the order written here. Their order against
// static objects of other source files is not fixed, so no initializer there may rely on
// formatting.
const std::map<std::string, std::string> currencyFormatter::defaultLocales = tableOf(defaultLocaleRows);
// Ids are matched exactly: pt_PT is found, while pt_pt or pt-PT raises std::invalid_argument. An
// unknown region does not fall back to its language.
const std::map<std::string, currencyFormatter::Locale> currencyFormatter::locales = localeTable();
