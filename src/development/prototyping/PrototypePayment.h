#pragma once

#include <cstdint>

namespace brannoch {

class DevelopmentServices;

/// What every confirmed prototype does to the books and the project: the money is paid as a development expense
/// (down to the loan limit), the game carries it as expense and loss, and the prototype's daily step is set so that
/// it takes `days` days at the staff's speed. A prototype always takes at least one day.
class PrototypePayment {
public:
    /// The balance can pay `money` without going below minus the maximum loan.
    static bool Affordable(std::int64_t money);
    static void Pay(DevelopmentServices& services, std::int32_t days, std::int64_t money);
};

} // namespace brannoch
