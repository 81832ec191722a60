#include "studio/offices/OfficesController.h"

#include "core/saves/SavesController.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace brannoch {

namespace {
/// The floor of every office picture is a square of isometric tiles of this size, centred on the picture as if its
/// back walls were `WallHeight` high; the pictures are drawn to the same numbers.
constexpr float TileWidth = 112;
constexpr float TileHeight = 56;
constexpr float WallHeight = 160;
/// The point above a chair where its sitter's head is, and the seat's bar and bubbles start.
constexpr float HeadHeight = 64;
/// The chair of a desk stands this far into the desk's tile from its back corner.
constexpr float ChairX = 0.5f;
constexpr float ChairY = 0.8f;

/// A desk of a picture, by the back corner of its tile, in floor tiles.
struct Desk {
    float x;
    float y;
};

struct Level {
    std::int32_t floor;
    /// Small offices are drawn larger, so that every office fills the middle of the screen alike.
    float scale;
    std::int64_t price;
    std::int32_t researchPoints;
    std::int64_t expenses;
    /// The desks the picture draws, one a seat, in the order the staff take them; the pictures' script holds the
    /// same table.
    std::span<const Desk> desks;
};

constexpr std::array<Desk, 1> Garage { { { 1.3f, 1.2f } } };
constexpr std::array<Desk, 3> SmallRoom { { { 1.1f, 1.2f }, { 2.1f, 1.2f }, { 3.1f, 1.2f } } };
constexpr std::array<Desk, 5> ProperOffice { {
    { 1.4f, 1.1f },
    { 2.4f, 1.1f },
    { 3.4f, 1.1f },
    { 1.4f, 3.3f },
    { 2.4f, 3.3f },
} };
constexpr std::array<Desk, 8> OpenPlan { {
    { 1.3f, 1.1f },
    { 2.3f, 1.1f },
    { 3.9f, 1.1f },
    { 4.9f, 1.1f },
    { 1.3f, 3.4f },
    { 2.3f, 3.4f },
    { 3.9f, 3.4f },
    { 4.9f, 3.4f },
} };
constexpr std::array<Desk, 12> TwoFloors { {
    { 2.3f, 1.0f },
    { 3.3f, 1.0f },
    { 4.8f, 1.0f },
    { 5.8f, 1.0f },
    { 2.3f, 3.0f },
    { 3.3f, 3.0f },
    { 4.8f, 3.0f },
    { 5.8f, 3.0f },
    { 2.3f, 5.0f },
    { 3.3f, 5.0f },
    { 4.8f, 5.0f },
    { 5.8f, 5.0f },
} };
constexpr std::array<Desk, 16> Tower { {
    { 1.2f, 1.0f },
    { 2.2f, 1.0f },
    { 3.7f, 1.0f },
    { 4.7f, 1.0f },
    { 1.2f, 3.0f },
    { 2.2f, 3.0f },
    { 3.7f, 3.0f },
    { 4.7f, 3.0f },
    { 1.2f, 5.0f },
    { 2.2f, 5.0f },
    { 3.7f, 5.0f },
    { 4.7f, 5.0f },
    { 1.2f, 7.0f },
    { 2.2f, 7.0f },
    { 3.7f, 7.0f },
    { 4.7f, 7.0f },
} };

constexpr std::array<Level, 6> Levels { {
    { 4, 1.5f, 0, 0, 5'000, Garage },
    { 5, 1.4f, 150'000, 20, 9'000, SmallRoom },
    { 6, 1.3f, 400'000, 50, 15'000, ProperOffice },
    { 7, 1.2f, 1'000'000, 100, 35'000, OpenPlan },
    { 8, 1.1f, 2'500'000, 200, 80'000, TwoFloors },
    { 9, 1.0f, 6'000'000, 400, 180'000, Tower },
} };

/// Each desk's seat point, from the middle of the picture: above the middle of its chair.
std::vector<Vector2> Seats(const Level& level)
{
    std::vector<Vector2> seats;
    for (const Desk& desk : level.desks) {
        const float gx = desk.x + ChairX;
        const float gy = desk.y + ChairY;
        const float x = (gx - gy) * TileWidth / 2;
        const float y = (gx + gy) * TileHeight / 2 - static_cast<float>(level.floor) * TileHeight / 2 + WallHeight / 2
            - HeadHeight;
        seats.push_back({ x, y });
    }
    return seats;
}
} // namespace

OfficesController::OfficesController(std::vector<Office> offices)
    : _sceneOffices(std::move(offices))
    , _offices(_sceneOffices)
{
    if (_sceneOffices.empty())
        throw std::invalid_argument("A studio needs at least one office");
}

OfficesController::~OfficesController()
{
    _saveConnection.disconnect();
    OnOfficeChanged().clear();
    OnSeatsChanged().clear();
}

sigc::signal<void(std::int32_t)>& OfficesController::OnOfficeChanged()
{
    static sigc::signal<void(std::int32_t)> event;
    return event;
}

sigc::signal<void()>& OfficesController::OnSeatsChanged()
{
    static sigc::signal<void()> event;
    return event;
}

std::vector<Office> OfficesController::SceneOffices()
{
    std::vector<Office> offices;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        const Level& level = Levels[i];
        Office office;
        office.capacity = static_cast<std::int32_t>(level.desks.size());
        office.imagePath = "office.level_" + std::to_string(i);
        office.imageScaleFactor = level.scale;
        office.startPoints = Seats(level);
        office.pointsScaleMultiplier = 1;
        office.price = level.price;
        office.researchPoints = level.researchPoints;
        office.expenses = level.expenses;
        offices.push_back(std::move(office));
    }
    return offices;
}

void OfficesController::LoadData(bool hard)
{
    // Always from the scene's own list: a second load of the same scene must not raise the expenses again.
    _offices = _sceneOffices;
    if (hard) {
        for (Office& office : _offices)
            office.expenses = office.expenses * 3 / 2;
    }
    const std::int32_t stored = SavesController::GetInt(LevelKey, 0);
    const std::int32_t level = std::clamp(stored, 0, GetMaxOfficeLevel());
    if (level != stored)
        Log::Warning("The stored office level " + std::to_string(stored) + " is not an office; the studio moves into "
            + std::to_string(level));
    _saveConnection.disconnect();
    _saveConnection
        = SavesController::OnSaveEvent().connect([this] { SavesController::SetInt(LevelKey, _officeLevel); });
    UpdateOffice(level);
}

const Office& OfficesController::GetOffice(std::int32_t level)
{
    return Instance()._offices.at(static_cast<std::size_t>(level));
}

const Office& OfficesController::GetOffice()
{
    return GetOffice(GetOfficeLevel());
}

std::int32_t OfficesController::GetOfficeLevel()
{
    return Instance()._officeLevel;
}

std::int32_t OfficesController::GetOfficeCapacity()
{
    return GetOffice().capacity;
}

std::int32_t OfficesController::GetMaxOfficeLevel()
{
    return static_cast<std::int32_t>(Instance()._offices.size()) - 1;
}

void OfficesController::UpdateOffice(std::int32_t level)
{
    if (level < 0 || level > GetMaxOfficeLevel())
        throw std::out_of_range("There is no office of level " + std::to_string(level));
    _officeLevel = level;
    const Office& office = _offices[static_cast<std::size_t>(level)];
    const auto seats = static_cast<std::size_t>(std::max(office.capacity, 0));
    // Points still queued at a seat never fly: they count into their cards at once.
    for (std::size_t seat = seats; seat < _emitters.size(); ++seat)
        CreditDropped(_emitters[seat].Clear());
    _emitters.resize(std::max(seats, _emitters.size()));
    for (std::size_t seat = 0; seat < seats; ++seat) {
        const Vector2 point = seat < office.startPoints.size() ? office.startPoints[seat] : Vector2 {};
        CreditDropped(_emitters[seat].Init(point));
    }
    OnOfficeChanged().emit(level);
}

void OfficesController::UpdateProgressBars()
{
    OnSeatsChanged().emit();
}

} // namespace brannoch

namespace brannoch {

BubblesPool& OfficesController::Counter(PointsCounter counter)
{
    return _counters.at(static_cast<std::size_t>(counter));
}

void OfficesController::CreditDropped(const std::vector<OfficePoint>& points)
{
    for (const OfficePoint& point : points) {
        if (!point.IsResearch())
            Counter(point.target).Credit(point.value, point.ticket);
    }
}

void OfficesController::Queue(std::int32_t seat, PointsCounter technology, PointsCounter design, PointsCounter bugs,
    std::int64_t technologyPoints, std::int64_t designPoints, std::int64_t bugPoints, std::int64_t research)
{
    EmployeePointsVisualizer& emitter = _emitters.at(static_cast<std::size_t>(seat));
    std::vector<OfficePoint> points;
    const auto add = [&](OfficePoint::Kind kind, PointsCounter counter, std::int64_t value) {
        const BubblesPool::Ticket ticket = counter == PointsCounter::Count ? 0 : Counter(counter).CurrentTicket();
        points.push_back({ kind, counter, value, ticket });
    };
    if (technologyPoints != 0)
        add(OfficePoint::Kind::Technology, technology, technologyPoints);
    if (designPoints != 0)
        add(OfficePoint::Kind::Design, design, designPoints);
    if (bugs != PointsCounter::Count && (bugPoints > 0 || bugPoints == -1))
        add(OfficePoint::Kind::Bugs, bugs, bugPoints);
    if (research > 0)
        add(OfficePoint::Kind::Research, PointsCounter::Count, research);
    emitter.AddPoints(std::move(points));
}

void OfficesController::VisualizePointsGeneration(
    std::int32_t seat, std::int64_t technology, std::int64_t design, std::int64_t bugs, std::int64_t research)
{
    Queue(seat, PointsCounter::ProjectTechnology, PointsCounter::ProjectDesign, PointsCounter::ProjectBugs,
        std::max<std::int64_t>(technology, 0), std::max<std::int64_t>(design, 0), bugs, research);
}

void OfficesController::VisualizeConsolePointsGeneration(
    std::int32_t seat, std::int64_t technology, std::int64_t design, std::int64_t bugs, std::int64_t research)
{
    Queue(seat, PointsCounter::ConsoleTechnology, PointsCounter::ConsoleDesign, PointsCounter::ConsoleBugs,
        std::max<std::int64_t>(technology, 0), std::max<std::int64_t>(design, 0), bugs, research);
}

void OfficesController::VisualizeTaskPoints(
    std::int32_t seat, std::int64_t technology, std::int64_t design, std::int64_t research)
{
    // The contract card counts the points still wanted, so they fly in as negative amounts.
    Queue(seat, PointsCounter::TaskTechnology, PointsCounter::TaskDesign, PointsCounter::Count,
        -std::max<std::int64_t>(technology, 0), -std::max<std::int64_t>(design, 0), 0, research);
}

std::vector<OfficesController::Bubble> OfficesController::Frame(double seconds)
{
    std::vector<Bubble> bubbles;
    const auto expected
        = [this](const OfficePoint& point) { return Counter(point.target).CurrentTicket() == point.ticket; };
    const auto seats = static_cast<std::size_t>(std::max(GetOfficeCapacity(), 0));
    for (std::size_t seat = 0; seat < seats && seat < _emitters.size(); ++seat) {
        if (std::optional<OfficePoint> point = _emitters[seat].Step(seconds, expected))
            bubbles.push_back({ static_cast<std::int32_t>(seat), _emitters[seat].Position(), *point });
    }
    for (BubblesPool& counter : _counters)
        counter.Step(seconds);
    return bubbles;
}

bool OfficesController::BubbleArrived(const OfficePoint& point)
{
    if (point.IsResearch())
        return false;
    return Counter(point.target).BubbleReachedPool(point.value, point.ticket);
}

} // namespace brannoch
