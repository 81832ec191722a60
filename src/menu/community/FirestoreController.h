#pragma once

#include "menu/community/FirestoreAnnouncement.h"
#include "menu/community/FirestoreFrequentlyAskedQuestion.h"
#include "menu/community/FirestoreIndexFile.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The community pages' one way to the studio's documents: announcements, update logs and answers, and their view
/// and like counters. Every operation starts one request and answers later, on the main thread, through exactly one
/// of its callbacks; a document that cannot be read as what it should be fails the read. It keeps no state.
class FirestoreController {
public:
    using Failure = std::function<void()>;
    template <typename T> using Success = std::function<void(T)>;

    static constexpr const char* AnnouncementsCollection = "announcements";
    static constexpr const char* ChangelogCollection = "changelog";
    static constexpr const char* FaqCollection = "faq";
    static constexpr const char* IndexDocument = "index_file";

    static void LoadIndexFile(Success<FirestoreIndexFile> onSuccess, Failure onFailure);
    /// Newest first by date; items of one date keep the database's order.
    static void LoadAnnouncements(Success<std::vector<FirestoreAnnouncement>> onSuccess, Failure onFailure);
    static void LoadChangelog(Success<std::vector<FirestoreAnnouncement>> onSuccess, Failure onFailure);
    /// In the database's order.
    static void LoadFaqs(Success<std::vector<FirestoreFrequentlyAskedQuestion>> onSuccess, Failure onFailure);

    static void SetAnnouncementRead(const std::string& id);
    static void LikeAnnouncement(const std::string& id);
    static void SetChangelogRead(const std::string& id);
    static void LikeChangelog(const std::string& id);

    /// The record of one document's fields; none without fields. Throws std::invalid_argument for a date that is
    /// not a day, a month and a year.
    static std::optional<FirestoreAnnouncement> ParseAnnouncement(
        const nlohmann::ordered_json* fields, const std::string& id);

    /// The name shown for an item without an author: the studio's public handle, from the configuration.
    static std::string DefaultAuthor();

    /// The day count an item is ordered by: 0 for an empty date. Throws std::invalid_argument for anything but three
    /// whole numbers joined by points with a month from 1 to 12.
    static int DateDays(const std::string& date);

private:
    static void LoadList(
        const char* collection, Success<std::vector<FirestoreAnnouncement>> onSuccess, Failure onFailure);
    static void Increment(const char* collection, const std::string& id, const char* field);
};

} // namespace brannoch
