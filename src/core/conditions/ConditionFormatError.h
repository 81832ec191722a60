#pragma once

#include <stdexcept>

namespace brannoch {

/// A condition text whose number is not a decimal whole number, or that lacks an argument. It stops the loading
/// of the table that holds it.
class ConditionFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brannoch
