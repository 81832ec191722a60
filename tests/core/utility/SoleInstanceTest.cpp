/*
 * Checks how SoleInstance keeps track of the one reachable object of a type as objects are made,
 * destroyed or fail while being made. Small structs derive from it in its two modes: by default a
 * second object is refused, with TakesOver the newest becomes the instance. The tests steer
 * lifetimes with scopes and std::optional, then look through Exists and Instance.
 */
#include "core/utility/SoleInstance.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace brannoch {

namespace {

/// A scene's one ledger: a second one is refused.
struct Ledger : SoleInstance<Ledger, "a ledger"> {
    explicit Ledger(int pages)
        : pages(pages)
    { }
    int pages;
};

/// The shown notes: the newest ones take over.
struct Notes : SoleInstance<Notes, "open notes", SecondInstance::TakesOver> {
    explicit Notes(int lines)
        : lines(lines)
    { }
    int lines;
};

/// A ledger that cannot be bound: its making fails after it has become the instance.
struct BrokenLedger : SoleInstance<BrokenLedger, "a broken ledger"> {
    // The base is complete by the time this body runs, so the throw runs the base's destructor,
    // and that is what has to clear the instance.
    BrokenLedger() { throw std::runtime_error("the binding tore"); }
};

/// Notes that fail while they are being shown.
struct BrokenNotes : SoleInstance<BrokenNotes, "broken notes", SecondInstance::TakesOver> {
    // The flag lets one type both succeed and fail. Two types would not do, as each has an
    // instance of its own.
    explicit BrokenNotes(bool fail)
    {
        if (fail)
            throw std::runtime_error("the page tore");
    }
};

// Takes a plain function pointer, so only lambdas without captures fit. Errors other than
// logic_error pass through and fail the test.
std::string Message(void (*reach)())
{
    try {
        reach();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

} // namespace

TEST(SoleInstance, NoneAliveIsRefusedInPlainWordsAndTheEndOfTheOneClearsIt)
{
    EXPECT_FALSE(Ledger::Exists());
    // The label shapes the sentence: "a ledger" loses its article and takes "is", while "open
    // notes" has no article and is treated as a plural.
    EXPECT_EQ(Message([] { Ledger::Instance(); }), "There is no ledger");
    EXPECT_EQ(Message([] { Notes::Instance(); }), "There are no open notes");

    {
        Ledger ledger(12);
        EXPECT_TRUE(Ledger::Exists());
        EXPECT_EQ(&Ledger::Instance(), &ledger);
        EXPECT_FALSE(Notes::Exists()) << "each kind has its own instance";
    }
    EXPECT_FALSE(Ledger::Exists());
    EXPECT_THROW(Ledger::Instance(), std::logic_error);
}

TEST(SoleInstance, ASecondWhileOneLivesIsRefusedAndTheFirstStaysTheInstance)
{
    // The optional builds the object in place, so it is never moved, and lets the test end its
    // life at a chosen line.
    std::optional<Ledger> first(std::in_place, 3);
    EXPECT_EQ(Message([] { Ledger second(4); }), "There is already a ledger");
    ASSERT_TRUE(Ledger::Exists());
    // Reading the first one's pages shows that the refused second neither replaced it nor cleared
    // it on its way out.
    EXPECT_EQ(Ledger::Instance().pages, 3);

    first.reset();
    first.emplace(5);
    EXPECT_EQ(Ledger::Instance().pages, 5) << "once the first is gone, a new one may come";
}

TEST(SoleInstance, ASecondThatTakesOverIsReachedAndOnlyTheReachedOnesEndClears)
{
    std::optional<Notes> older(std::in_place, 1);
    std::optional<Notes> newer(std::in_place, 2);
    EXPECT_EQ(Notes::Instance().lines, 2);

    newer.reset();
    EXPECT_FALSE(Notes::Exists()) << "the newer one's end leaves none, though an older one lives";

    // The older notes are still alive here, so the new ones take over once more before the older
    // ones end.
    newer.emplace(3);
    older.reset();
    ASSERT_TRUE(Notes::Exists()) << "an unreached one's end clears nothing";
    EXPECT_EQ(Notes::Instance().lines, 3);
}

TEST(SoleInstance, AConstructorThatFailsLeavesNoInstanceBehind)
{
    EXPECT_THROW(BrokenLedger {}, std::runtime_error);
    EXPECT_FALSE(BrokenLedger::Exists()) << "the failed one must not stay reachable";
    EXPECT_THROW(BrokenLedger::Instance(), std::logic_error);

    std::optional<BrokenNotes> older(std::in_place, false);
    // The failing object took over before its body threw, so its removal leaves no instance; the
    // older one is not put back.
    EXPECT_THROW(BrokenNotes { true }, std::runtime_error);
    EXPECT_FALSE(BrokenNotes::Exists()) << "a failed newer one leaves none rather than a dangling one";
    // The older object is destroyed while it is not the instance, and the type must still accept a
    // new one afterwards.
    older.reset();
    older.emplace(false);
    EXPECT_TRUE(BrokenNotes::Exists());
}

} // namespace brannoch
