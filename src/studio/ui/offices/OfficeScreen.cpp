/*
 * It keeps a copy of the current office for the page and turns the points that the office produces
 * into flying bubbles. Refresh() runs on a change of office or seats and once data is loaded, and
 * signals only what differs from the copy. Frame() takes the bubbles due from OfficesController
 * and sends each out as bubbleLeft; the page asks targetOf() where it should fly and reports its
 * landing through arrived(), which hands the points back to the controller.
 */
#include "OfficeScreen.h"

#include "BubbleCounterScreen.h"
#include "core/conditions/GameProgress.h"
#include "core/random/GlobalRandom.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"
#include "studio/offices/OfficesController.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace brannoch {

namespace {
QColor PointColour(OfficePoint::Kind kind)
{
    switch (kind) {
    case OfficePoint::Kind::Technology:
        return { 50, 150, 255 };
    case OfficePoint::Kind::Design:
        return { 255, 150, 50 };
    case OfficePoint::Kind::Bugs:
        return { 255, 50, 50 };
    case OfficePoint::Kind::Research:
        return { 150, 50, 255 };
    }
    // A kind without a case above comes out white.
    return { 255, 255, 255 };
}

/// A removed bug shows a minus; a single point shows no number; the sign of the rest shows in the counter.
QString BubbleText(const OfficePoint& point)
{
    // Bugs at -1 give "-" and at -12 give "12"; a Technology point of 1 gives no text and one of 5
    // gives "5".
    if (point.value == -1 && point.kind == OfficePoint::Kind::Bugs)
        return QStringLiteral("-");
    const std::int64_t size = point.value < 0 ? -point.value : point.value;
    return size < 2 ? QString() : QString::number(size);
}
} // namespace

OfficeScreen::OfficeScreen(QObject* parent)
    : QObject(parent)
{
    _officeChanged = OfficesController::OnOfficeChanged().connect([this](std::int32_t) { Refresh(); });
    _seatsChanged = OfficesController::OnSeatsChanged().connect([this] { Refresh(); });
    _loaded = DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] { Refresh(); });
    _frame = FrameClock::Instance().onFrame.connect([this](double seconds) { Frame(seconds); });
    // The signals tell only of later changes, so the state at creation is read here.
    Refresh();
}

OfficeScreen::~OfficeScreen()
{
    // The four lambdas hold a plain this that sigc cannot track, so each link has to end before
    // the object does.
    _officeChanged.disconnect();
    _seatsChanged.disconnect();
    _loaded.disconnect();
    _frame.disconnect();
}

void OfficeScreen::Refresh()
{
    Guarded("Showing the office", [this] {
        const bool available = OfficesController::Exists();
        // The copies start from what is shown now. If the office is gone, only the available flag
        // differs, and the last picture and seats stay as they were.
        QString picture = _picture;
        QVariantList seats = _seats;
        qreal seatScale = _seatScale;
        qreal pictureScale = _pictureScale;
        if (available) {
            const Office& office = OfficesController::GetOffice();
            picture = QStringLiteral("image://sprite/") + QString::fromStdString(office.imagePath);
            seats.clear();
            for (const Vector2& seat : office.startPoints)
                seats.push_back(QPointF(seat.x, seat.y));
            seatScale = office.pointsScaleMultiplier;
            pictureScale = office.imageScaleFactor;
        }
        // The seats change with the staff every day or so; the office only when the studio moves. Every desk binds to
        // the office, so it hears of it only then.
        if (available != _available || picture != _picture || seats != _seats || seatScale != _seatScale
            || pictureScale != _pictureScale) {
            // All five fields are stored before the one signal they share, so a binding that reads
            // any of them on officeChanged finds a matching set.
            _available = available;
            _picture = picture;
            _seats = seats;
            _seatScale = seatScale;
            _pictureScale = pictureScale;
            Q_EMIT officeChanged();
        }
        // The player's own character is always at the first desk.
        const int staff = GameProgress::Connected() ? GameProgress::Current().EmployeesNumber() : 0;
        // This comes after _seats is updated, because the number of seats is the upper limit. With
        // 5 seats, a staff of 0 gives 1 occupied desk, 3 gives 3 and 8 gives 5. Without an office
        // the result is 0.
        const int occupied = _available ? std::clamp(staff, 1, static_cast<int>(_seats.size())) : 0;
        if (occupied != _occupied) {
            _occupied = occupied;
            Q_EMIT occupiedChanged();
        }
    });
}

void OfficeScreen::Frame(double seconds)
{
    Guarded("Sending the office's bubbles", [this, seconds] {
        if (!OfficesController::Exists())
            return;
        for (const OfficesController::Bubble& bubble : OfficesController::Instance().Frame(seconds)) {
            const OfficePoint& point = bubble.point;
            std::array<qreal, 4> sway {};
            // Four separate draws, an x and a y for each of two points on the path, let bubbles
            // from the same seat take different curves.
            for (qreal& bend : sway)
                bend = GlobalRandom::Range(-0.2f, 0.2f);
            // A research bubble goes out with counter -1, which lies outside the table's range:
            // targetOf() then finds no item, and arrived() would drop it.
            const bool research = point.IsResearch();
            Q_EMIT bubbleLeft(bubble.from.x, bubble.from.y, research ? -1 : static_cast<int>(point.target),
                static_cast<int>(point.value), static_cast<int>(point.ticket), BubbleText(point),
                PointColour(point.kind), GlobalRandom::Range(0.25f, 0.5f),
                research ? GlobalRandom::Range(200, 250) : GlobalRandom::Range(150, 200),
                GlobalRandom::Range(0.5f, 1.0f), GlobalRandom::Range(0.6f, 2.0f), sway[0], sway[1], sway[2], sway[3]);
        }
    });
}

QQuickItem* OfficeScreen::targetOf(int counter) const
{
    return BubbleCounterScreen::TargetOf(counter);
}

void OfficeScreen::arrived(int counter, int value, int ticket)
{
    Guarded("Counting a bubble", [=] {
        if (!OfficesController::Exists() || counter < 0 || counter >= static_cast<int>(PointsCounter::Count))
            return;
        OfficePoint point;
        // bubbleLeft carries a colour but no kind, so a fixed kind is filled in here; the counter
        // to credit travels in target.
        point.kind = OfficePoint::Kind::Technology;
        point.target = static_cast<PointsCounter>(counter);
        point.value = value;
        point.ticket = static_cast<BubblesPool::Ticket>(ticket);
        OfficesController::Instance().BubbleArrived(point);
    });
}

} // namespace brannoch
