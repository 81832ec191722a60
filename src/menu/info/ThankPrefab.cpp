/*
 * Turns raw row data into one display row and opens its link on a click, which relies solely on
 * the answer Init stored.
 */
#include "menu/info/ThankPrefab.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "platform/web/SystemBrowser.h"
#include "platform/web/WebClient.h"

#include <algorithm>

namespace brannoch {

void ThankPrefab::Init(std::string name, const std::string& forStr, bool hasLink, std::string link)
{
    _name = std::move(name);
    _hasLink = hasLink && IsOpenableLink(link);
    _link = std::move(link);
    _for.clear();
    static const std::string Separator = ", ";
    std::size_t start = 0;
    // With "a, b", start runs 0, 3, 6 and stops past size 4; an empty forStr still makes one pass
    // and looks up an empty key.
    while (start <= forStr.size()) {
        const std::size_t end = std::min(forStr.find(Separator, start), forStr.size());
        if (!_for.empty())
            _for += Separator;
        _for += LanguageController::GetString(forStr.substr(start, end - start));
        start = end + Separator.size();
    }
    _for = StringUtility::ToCap(_for);
}

void ThankPrefab::Click() const
{
    if (_hasLink)
        SystemBrowser::Open(_link);
}

} // namespace brannoch
