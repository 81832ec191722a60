#pragma once

#include "journeys/Journey.h"

#include "core/scenes/ScenesController.h"

#include <QString>

namespace brannoch::testing {

/// The data editor scene, reached from the settings page of the main menu, and the steps its pages share.
class EditorsJourney : public Journey {
protected:
    /// From the main menu to the data editor's start page.
    void OpenDataEditor()
    {
        Click("settingsButton");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("openDataManagement") != nullptr; }, 2));
        Advance(0.5);
        Click("openDataManagement");
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("dataStartPage") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 5));
    }
    /// From the start page to the menu of editors, waiting until `card` (one of its editors) shows.
    void ShowEditors(const QString& card)
    {
        Click("openEditors");
        ASSERT_TRUE(AdvanceUntil([&] { return Find(card) != nullptr; }, 1)) << card.toStdString();
        Advance(0.4);
    }
    /// From the main menu to the menu of editors.
    void OpenEditors(const QString& card)
    {
        OpenDataEditor();
        if (!HasFatalFailure())
            ShowEditors(card);
    }
    /// Opens the editor of `card`, waiting until its field `firstInput` shows.
    void Open(const QString& card, const QString& firstInput)
    {
        Click(card);
        ASSERT_TRUE(AdvanceUntil([&] { return Find(firstInput) != nullptr; }, 1)) << firstInput.toStdString();
        Advance(0.3);
    }
    /// Clears the field and types `text` into it.
    void Retype(const QString& name, const QString& text)
    {
        Click(name);
        Key(Qt::Key_End);
        for (int i = 0; i < 40; ++i)
            Key(Qt::Key_Backspace);
        Type(text);
    }
    QString TextOf(const QString& name) const { return Get(name)->property("text").toString(); }
    /// Saves the page `page` and waits until it has closed.
    void SaveAndWaitClosed(const QString& page)
    {
        Click(page + "Save");
        ASSERT_TRUE(AdvanceUntil([&] { return Find(page) == nullptr; }, 1)) << page.toStdString();
        Advance(0.3);
    }
    /// From the main menu, founds a company called `studio` on the custom tables: the wizard warns that the company
    /// starts on the player's tables, and the player goes on.
    void FoundCompanyOnCustomData(const QString& studio)
    {
        Click("playButton");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardIgnoreCustomData") != nullptr; }, 2));
        Advance(0.5);
        Click("wizardIgnoreCustomData");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 2));
        Advance(0.5);
        Click("wizardCharacterName");
        Type("Ada");
        Click("wizardCharacterNext");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardStudioName") != nullptr; }, 2));
        Advance(0.5);
        Click("wizardStudioName");
        Type(studio);
        Click("wizardStudioNext");
        if (AdvanceUntil([&] { return Find("wizardModsPage") != nullptr; }, 0.5)) {
            Advance(0.5);
            Click("wizardStart");
        }
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
        Advance(0.5);
    }
};

} // namespace brannoch::testing
