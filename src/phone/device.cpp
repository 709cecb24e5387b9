/*
 * Works out what the program says about the device: a locale from a name or the environment, and
 * an id that stays with the installation. A locale is parsed into language and country, both
 * brought to a fixed case, and the country then picks the currency. The lookups rely on those
 * checked codes, so they come after the checks.
 */
#include "phone/device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

#include "core/codec/bytes.h"
#include "engine/platform/desktop.h"
#include "engine/platform/log.h"

namespace phone {
namespace {

constexpr std::size_t idDigits = 16;

// `countries` is a list of two-letter codes with spaces between them, searched as one text.
struct Currency {
    std::string_view countries, code, symbol;
};

/// The first also serves every country that is not listed.
constexpr Currency currencies[] = {
    {"US EC SV", "USD", "$"}, {"AT BE CY DE EE ES FI FR GR HR IE IT LT LU LV MT NL PT SI SK", "EUR", "€"},
    {"AR", "ARS", "$"},       {"AU", "AUD", "$"},
    {"BO", "BOB", "Bs"},      {"BR", "BRL", "R$"},
    {"CA", "CAD", "$"},       {"CH", "CHF", "CHF"},
    {"CL", "CLP", "$"},       {"CN", "CNY", "¥"},
    {"CO", "COP", "$"},       {"DK", "DKK", "kr"},
    {"GB", "GBP", "£"},       {"ID", "IDR", "Rp"},
    {"IN", "INR", "₹"},       {"JP", "JPY", "¥"},
    {"KR", "KRW", "₩"},       {"MX", "MXN", "$"},
    {"MY", "MYR", "RM"},      {"NO", "NOK", "kr"},
    {"NZ", "NZD", "$"},       {"PE", "PEN", "S/"},
    {"PH", "PHP", "₱"},       {"PL", "PLN", "zł"},
    {"RU", "RUB", "₽"},     {"SE", "SEK", "kr"},
    {"SG", "SGD", "$"},       {"TH", "THB", "฿"},
    {"TR", "TRY", "₺"},       {"UY", "UYU", "$"},
    {"VN", "VND", "₫"},       {"ZA", "ZAR", "R"},
};

const Currency& currencyOf(std::string_view country) {
    for (const Currency& currency : currencies) {
        // A substring search is enough because parse() lets through only countries of exactly two
        // letters, and the spaces stop a match across neighbours: "US EC" does not contain "SE".
        // An empty country would match the first entry.
        if (currency.countries.find(country) != std::string_view::npos) return currency;
    }
    return currencies[0];
}

// Expects a lower-case language. One that is not listed gets "US", and with it the dollar.
std::string usualCountry(std::string_view language) {
    static const std::map<std::string_view, std::string> countries = {
        {"de", "DE"}, {"es", "ES"}, {"fr", "FR"}, {"id", "ID"}, {"in", "ID"}, {"it", "IT"}, {"ja", "JP"},
        {"ko", "KR"}, {"pt", "BR"}, {"ru", "RU"}, {"th", "TH"}, {"tr", "TR"}, {"vi", "VN"}, {"zh", "CN"},
    };
    const auto found = countries.find(language);
    return found == countries.end() ? "US" : found->second;
}

/// Changes the case of a code; false unless it has from two to `most` letters.
bool normalise(std::string& code, std::size_t most, int (*toCase)(int)) {
    for (char& letter : code) {
        // A failure can leave the code half changed, so callers must drop it then, as parse()
        // does.
        if (!std::isalpha(static_cast<unsigned char>(letter))) return false;
        letter = char(toCase(letter));
    }
    // Also refuses an empty code, which passes through the loop untouched.
    return code.size() >= 2 && code.size() <= most;
}

bool isId(std::string_view text) {
    return text.size() == idDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::optional<Locale> Locale::parse(std::string_view name) {
    // Cuts off the encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR", then "pt" and "BR", and
    // ends with BRL. "C.UTF-8" becomes "C", which is too short for a language and gives nothing.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t join = name.find_first_of("_-");
    std::string language(name.substr(0, join));
    if (!normalise(language, 3, ::tolower)) return std::nullopt;
    // Everything after the first separator counts as the country, so a name with a script, such as
    // "zh_Hans_CN", is refused.
    std::string country = join == std::string_view::npos ? usualCountry(language) : std::string(name.substr(join + 1));
    if (!normalise(country, 2, ::toupper)) return std::nullopt;
    const Currency& currency = currencyOf(country);
    return Locale{language, country, std::string(currency.code), std::string(currency.symbol)};
}

Locale Locale::ofSystem() {
    const Locale fallback = *parse("en_US");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, even when its name can't be
        // parsed: LC_ALL=C with LANG=pt_BR gives American English, not Brazilian Portuguese.
        if (const char* name = std::getenv(variable); name && *name) return parse(name).value_or(fallback);
    }
    return fallback;
}

std::string installationId() {
    const auto freshId = [] { return codec::toHex(codec::randomBytes(idDigits / 2)); };
    // Without a data folder there is nowhere to keep the id, so every call gives a new one.
    if (engine::desktop::dataFolder().empty()) return freshId();

    const std::filesystem::path file = engine::desktop::dataFolder() / "device-id";
    std::string id;
    // A missing file leaves the text empty, which isId() refuses like any damaged id, and a fresh
    // one replaces it. Reading stops at white space, so the newline written below is not part of
    // the id.
    std::ifstream(file) >> id;
    if (isId(id)) {
        engine::desktop::keepToOwner(file);
    } else {
        id = freshId();
        // A failed write is only logged: the id serves for this run, but the next call makes
        // another.
        if (!engine::desktop::writeForOwner(file, id + "\n")) engine::log::error("Could not write " + file.string());
    }
    return id;
}

}  // namespace phone
