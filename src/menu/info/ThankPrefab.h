#pragma once

#include <string>

namespace brannoch {

/// One row of the thanks list: who, for what (localised), and their page when they have one.
class ThankPrefab {
public:
    /// `forStr` holds text keys separated by ", ".
    void Init(std::string name, const std::string& forStr, bool hasLink, std::string link);
    /// Opens the person's page, only a web or mail address.
    void Click() const;

    const std::string& Name() const { return _name; }
    const std::string& ForText() const { return _for; }
    bool LinkShown() const { return _hasLink; }

private:
    std::string _name;
    std::string _for;
    bool _hasLink = false;
    std::string _link;
};

} // namespace brannoch
