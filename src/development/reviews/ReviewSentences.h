#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace brannoch {

/// The critics' sentences, several wordings under one key, and the choice among them: within one set of reviews a
/// wording is not used twice while others remain.
class ReviewSentences {
public:
    using Variants = std::unordered_map<std::string, std::vector<std::string>>;

    explicit ReviewSentences(Variants table)
        : _table(std::move(table))
    { }

    /// One wording of the sentence; the key itself when the table lacks it.
    std::string Get(const std::string& key);
    std::string GetCap(const std::string& key);
    /// A new set of reviews begins: every wording may be used again.
    void Forget() { _used.clear(); }

    const Variants& Table() const { return _table; }

private:
    Variants _table;
    std::unordered_map<std::string, std::vector<std::size_t>> _used;
};

} // namespace brannoch
