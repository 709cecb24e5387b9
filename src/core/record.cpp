/*
 * Picks a record's entry by tag and leaves reading it to toInfo.
 */
#include "core/record.h"

#include "core/utils.h"
#include "core/values.h"

void BFormat::toObj(const Json& document) {
    const Json info = Utils::getDictionaryFromObj(values::member(document, tag));
    if (!info.is_null()) toInfo(info);
}
