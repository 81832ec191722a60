#pragma once

#include <QVariantList>

namespace brannoch {

struct Employee;
class StudyWallet;

/// The rows of the employees app's studies panel for one person: each study they can take, what it teaches and
/// what it costs, whether the studio can pay for it and whether it waits for its second click.
class StudyRows {
public:
    /// Each row holds "title", "gains", "costs", "affordable" and "armed".
    static QVariantList Build(const Employee& person, const StudyWallet& wallet, int armedIndex);
};

} // namespace brannoch
