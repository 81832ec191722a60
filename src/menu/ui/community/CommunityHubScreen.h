/*
 * Declares the QML type for the community page as a view over the hub it owns. The properties are
 * grouped by the signal that refreshes them: fades, content, rows, questions and readers. Only the
 * picture addresses are cached; the other getters take the hub's state at the moment QML reads
 * them, so a change that sends no signal stays unseen in the bindings.
 */
#pragma once

#include "menu/community/CommunityHub.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The community page of the main menu: the announcements, the changelog and the answers on their tabs, each list
/// with its reader, and the marks of what is new. Section numbers: 0 announcements, 1 changelog, 2 questions.
class CommunityHubScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal opacity READ opacity NOTIFY fadesChanged)
    Q_PROPERTY(bool active READ active NOTIFY fadesChanged)
    Q_PROPERTY(bool interactive READ interactive NOTIFY fadesChanged)
    Q_PROPERTY(int section READ section NOTIFY contentChanged)
    Q_PROPERTY(qreal spinnerOpacity READ spinnerOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool spinnerActive READ spinnerActive NOTIFY fadesChanged)
    Q_PROPERTY(qreal spinnerRotation READ spinnerRotation NOTIFY fadesChanged)
    Q_PROPERTY(qreal refreshOpacity READ refreshOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool refreshActive READ refreshActive NOTIFY fadesChanged)
    Q_PROPERTY(qreal newMarkOpacity READ newMarkOpacity NOTIFY fadesChanged)
    Q_PROPERTY(qreal announcementsMarkOpacity READ announcementsMarkOpacity NOTIFY fadesChanged)
    Q_PROPERTY(qreal changelogMarkOpacity READ changelogMarkOpacity NOTIFY fadesChanged)
    Q_PROPERTY(qreal announcementsOpacity READ announcementsOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool announcementsActive READ announcementsActive NOTIFY fadesChanged)
    Q_PROPERTY(qreal changelogOpacity READ changelogOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool changelogActive READ changelogActive NOTIFY fadesChanged)
    Q_PROPERTY(qreal questionsOpacity READ questionsOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool questionsActive READ questionsActive NOTIFY fadesChanged)
    Q_PROPERTY(bool announcementsEmpty READ announcementsEmpty NOTIFY contentChanged)
    Q_PROPERTY(bool changelogEmpty READ changelogEmpty NOTIFY contentChanged)
    Q_PROPERTY(QVariantList announcementRows READ announcementRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList changelogRows READ changelogRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList questions READ questions NOTIFY questionsChanged)
    Q_PROPERTY(QVariantMap announcementReader READ announcementReader NOTIFY readersChanged)
    Q_PROPERTY(QVariantMap changelogReader READ changelogReader NOTIFY readersChanged)

public:
    explicit CommunityHubScreen(QObject* parent = nullptr);
    ~CommunityHubScreen() override;

    // Alpha and Active are separate properties, here and for the tabs, so QML can tell a page that
    // is off from one that is merely transparent.
    qreal opacity() const { return _hub->Page().Alpha(); }
    bool active() const { return _hub->Page().Active(); }
    bool interactive() const { return _hub->Page().Interactive(); }
    int section() const { return _hub->CurrentSection(); }
    qreal spinnerOpacity() const { return _hub->Spinner().Alpha(); }
    bool spinnerActive() const { return _hub->Spinner().Active(); }
    qreal spinnerRotation() const { return _hub->Spinner().Rotation(); }
    qreal refreshOpacity() const { return _hub->RefreshButton().Alpha(); }
    bool refreshActive() const { return _hub->RefreshButton().Active(); }
    // An inactive mark reads as 0 whatever its alpha, so QML needs no second property to hide it.
    qreal newMarkOpacity() const { return _hub->NewPing().Active() ? _hub->NewPing().Alpha() : 0; }
    qreal announcementsMarkOpacity() const { return MarkOpacity(_hub->AnnouncementsTabPing()); }
    qreal changelogMarkOpacity() const { return MarkOpacity(_hub->ChangelogTabPing()); }
    qreal announcementsOpacity() const { return _hub->View(CommunityHub::AnnouncementsSection).Alpha(); }
    bool announcementsActive() const { return _hub->View(CommunityHub::AnnouncementsSection).Active(); }
    qreal changelogOpacity() const { return _hub->View(CommunityHub::ChangelogSection).Alpha(); }
    bool changelogActive() const { return _hub->View(CommunityHub::ChangelogSection).Active(); }
    qreal questionsOpacity() const { return _hub->View(CommunityHub::QuestionsSection).Alpha(); }
    bool questionsActive() const { return _hub->View(CommunityHub::QuestionsSection).Active(); }
    bool announcementsEmpty() const;
    bool changelogEmpty() const;
    // Each read builds a whole new list of plain values; QML holds no live rows and has to read
    // again after rowsChanged.
    QVariantList announcementRows() const { return Rows(CommunityHub::AnnouncementsSection); }
    QVariantList changelogRows() const { return Rows(CommunityHub::ChangelogSection); }
    QVariantList questions() const;
    QVariantMap announcementReader() const { return Reader(CommunityHub::AnnouncementsSection); }
    QVariantMap changelogReader() const { return Reader(CommunityHub::ChangelogSection); }

    // The screen keeps ownership, so the reference is valid only as long as the screen lives.
    CommunityHub& Hub() { return *_hub; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void selectSection(int section);
    // The index is the row's position in that section's list; one outside the list is ignored.
    Q_INVOKABLE void selectItem(int section, int index);
    Q_INVOKABLE void like(int section);
    Q_INVOKABLE void openLink(int section);
    Q_INVOKABLE void clickQuestion(int index);

Q_SIGNALS:
    void fadesChanged();
    // Sent only when the hub itself reports a change, followed by rowsChanged, readersChanged and
    // questionsChanged.
    void contentChanged();
    // Sent for a change of the hub or of a single row; readersChanged follows in both cases.
    void rowsChanged();
    void questionsChanged();
    // Also sent for changes of a reader's fades and spinner, so the whole reader map is rebuilt
    // repeatedly during a fade.
    void readersChanged();

private:
    // For example, alpha 0.4 gives 0.4 while the mark is active and 0 once it is not.
    static qreal MarkOpacity(const MenuPage& mark) { return mark.Active() ? mark.Alpha() : 0; }
    QVariantList Rows(int section) const;
    QVariantMap Reader(int section) const;
    /// The picture as an address the window can show, made once per picture.
    QString PictureSource(const PreviewPicture& picture) const;
    // Has to run after a list grows: a row without the callback changes without telling QML.
    void WatchRows();

    std::unique_ptr<CommunityHub> _hub;
    // The sigc links to the hub, its pages and its readers, kept for the destructor to cut.
    std::vector<sigc::connection> _connections;
    // The number of rows already given a callback, by section. Only sections 0 and 1 have an
    // entry; the questions, section 2, report through their panel.
    std::size_t _watchedRows[2] {};
    // Mutable because const getters fill it while they build their lists and maps.
    mutable QHash<const std::string*, QString> _pictures;
};

} // namespace brannoch
