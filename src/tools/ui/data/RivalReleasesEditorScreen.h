#pragma once

#include "tools/data/RivalReleasesEditor.h"
#include "tools/ui/data/EditorPageScreen.h"

#include <QStringList>
#include <QVariantList>

namespace brannoch {

/// The rival releases page: a button per calendar quarter, and the games of the chosen quarter one per row. Save
/// applies a quarter and, on the quarter buttons, writes the table; reset leaves a quarter and then the page.
class RivalReleasesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList quarters READ quarters NOTIFY viewChanged)
    /// The quarter whose games are shown, or -1 on the quarter buttons.
    Q_PROPERTY(int quarter READ quarter NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    /// The shown rows that kept the quarter from being applied at the last try.
    Q_PROPERTY(QVariantList failing READ failing NOTIFY failingChanged)

public:
    explicit RivalReleasesEditorScreen(QObject* parent = nullptr);

    QStringList quarters() const;
    int quarter() const { return _editor.SelectedQuarter().value_or(-1); }
    QString title() const;
    QVariantList failing() const { return _failing; }

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void addQuarter();
    Q_INVOKABLE void openQuarter(int quarter);
    Q_INVOKABLE void addGame();
    Q_INVOKABLE void remove(int row);
    /// "title" (which also sets the key), "key", "developer", "releaseDate", "rating", "genre1", "genre2",
    /// "theme1" or "theme2", as typed.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);
    Q_INVOKABLE void cycleSize(int row);
    Q_INVOKABLE void cycleAudience(int row);
    /// Opens the logo editor on the game's logo, giving it a default one first when it has none.
    Q_INVOKABLE void editLogo(int row);
    Q_INVOKABLE void save();
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void viewChanged();
    void failingChanged();

private:
    void SetFailing(QVariantList rows);

    RivalReleasesEditor _editor;
    QVariantList _failing;
};

} // namespace brannoch
