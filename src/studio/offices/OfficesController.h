#pragma once

#include "core/data/Office.h"
#include "core/utility/SoleInstance.h"
#include "studio/offices/BubblesPool.h"
#include "studio/offices/EmployeePointsVisualizer.h"
#include "studio/offices/OfficePoints.h"

#include <array>

#include <cstdint>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <vector>

namespace brannoch {

/// The studio's offices: the ordered levels from the first room of a new company upward, the one the studio
/// occupies, how many people it seats and what it costs a month. The upgrades app moves the studio; the office view
/// of the main screen follows every move. One lives in the game scene; its static queries reach it.
class OfficesController : public SoleInstance<OfficesController, "an offices controller"> {
public:
    static constexpr const char* LevelKey = "office_level";

    /// `offices` is the scene's own list, level 0 first; it is copied, so that what a load changes never reaches
    /// the next load.
    explicit OfficesController(std::vector<Office> offices = SceneOffices());
    ~OfficesController();

    /// The studio's offices as the game ships them.
    static std::vector<Office> SceneOffices();

    /// The load step: the difficulty's expenses on a fresh copy of the list, the stored level (held within the
    /// list), and the level's writer on the save event.
    void LoadData(bool hard);

    static const Office& GetOffice(std::int32_t level);
    static const Office& GetOffice();
    static std::int32_t GetOfficeLevel();
    static std::int32_t GetOfficeCapacity();
    static std::int32_t GetMaxOfficeLevel();
    const std::vector<Office>& Offices() const { return _offices; }

    /// Moves the studio to that level; the office view rebuilds itself on OnOfficeChanged.
    void UpdateOffice(std::int32_t level);
    /// The employees' working day, a holiday or a firing changed what the seats show.
    void UpdateProgressBars();

    // The point bubbles of the seats.
    /// A bubble that leaves a seat this frame.
    struct Bubble {
        std::int32_t seat = 0;
        Vector2 from {};
        OfficePoint point;
    };
    /// The day's output of the employee at a seat, into the project card's counters.
    void VisualizePointsGeneration(
        std::int32_t seat, std::int64_t technology, std::int64_t design, std::int64_t bugs, std::int64_t research);
    /// The same into the console card's counters.
    void VisualizeConsolePointsGeneration(
        std::int32_t seat, std::int64_t technology, std::int64_t design, std::int64_t bugs, std::int64_t research);
    /// The same into the contract card's counters, which count the points still wanted down.
    void VisualizeTaskPoints(std::int32_t seat, std::int64_t technology, std::int64_t design, std::int64_t research);
    /// One frame: the bubbles that leave their seats now.
    std::vector<Bubble> Frame(double seconds);
    /// A flying bubble reached its counter; false when the counter no longer expected it.
    bool BubbleArrived(const OfficePoint& point);
    BubblesPool& Counter(PointsCounter counter);
    const EmployeePointsVisualizer& Emitter(std::int32_t seat) const
    {
        return _emitters.at(static_cast<std::size_t>(seat));
    }
    std::size_t EmittersNumber() const { return _emitters.size(); }

    /// Raised after every move, with the new level.
    static sigc::signal<void(std::int32_t)>& OnOfficeChanged();
    /// Raised when the seats' status bars should show the staff again.
    static sigc::signal<void()>& OnSeatsChanged();

private:
    void Queue(std::int32_t seat, PointsCounter technology, PointsCounter design, PointsCounter bugs,
        std::int64_t technologyPoints, std::int64_t designPoints, std::int64_t bugPoints, std::int64_t research);
    void CreditDropped(const std::vector<OfficePoint>& points);

    std::vector<Office> _sceneOffices;
    std::vector<Office> _offices;
    std::int32_t _officeLevel = 0;
    std::array<BubblesPool, static_cast<std::size_t>(PointsCounter::Count)> _counters {};
    std::vector<EmployeePointsVisualizer> _emitters;
    sigc::connection _saveConnection;
};

} // namespace brannoch
