#pragma once

#include "development/ui/cards/CardLinks.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <cstdint>
#include <memory>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

/// What the game's and the console's project cards show alike in the HUD's column: the counting title, the status
/// line, the aspect bars, the hype gauge and the release button, and the moves the card's page plays. Each card's
/// screen adds what only its card has.
class ProjectCardScreen : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString status READ status NOTIFY textsChanged)
    Q_PROPERTY(QString hypeText READ hypeText NOTIFY textsChanged)
    Q_PROPERTY(bool aspectsExpanded READ aspectsExpanded NOTIFY stateChanged)
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY stateChanged)
    Q_PROPERTY(bool hypeShown READ hypeShown NOTIFY stateChanged)
    Q_PROPERTY(qreal hype READ hype NOTIFY stateChanged)

public:
    ~ProjectCardScreen() override;

    bool shown() const;
    QString title() const;
    QString status() const;
    QString hypeText() const;
    bool aspectsExpanded() const;
    QVariantList aspects() const;
    bool hypeShown() const;
    qreal hype() const;

    Q_INVOKABLE void release();
    Q_INVOKABLE void expandAspects();
    Q_INVOKABLE void shrinkAspects();

Q_SIGNALS:
    void stateChanged();
    void textsChanged();
    /// The card moves to the state above; `animated` false when it is set at once.
    void moved(bool animated);
    void popIn();
    void shrinkAway();
    void aspectsPanel(bool expanded);
    void hypePanel(bool shown);

protected:
    /// `find` gives the card while the game scene has one, else null; the screen follows its events from now on.
    template <typename Card>
    ProjectCardScreen(QObject* parent, Card* (*find)())
        : QObject(parent)
        , _card(std::make_unique<CardOf<Card>>(find))
    {
        if (Card* card = find()) {
            LinkCard(*card, this, _links);
            LinkCardPanels(*card, this, _links);
        }
    }

    /// Keeps a link of the card's own for as long as the screen lives.
    void Keep(sigc::connection link) { _links.push_back(std::move(link)); }

private:
    /// The card's side that both cards have alike.
    class Face {
    public:
        virtual ~Face() = default;
        virtual bool Exists() const = 0;
        virtual bool Shown() const = 0;
        virtual std::string Title() const = 0;
        virtual std::string Status() const = 0;
        virtual std::string HypeText() const = 0;
        virtual bool AspectsExpanded() const = 0;
        virtual std::array<float, 4> Aspects() const = 0;
        virtual bool HypeShown() const = 0;
        virtual std::int32_t Hype() const = 0;
        virtual void Release() = 0;
        virtual void ExpandAspectsPanel() = 0;
        virtual void ShrinkAspectsPanel() = 0;
    };

    template <typename Card> class CardOf final : public Face {
    public:
        explicit CardOf(Card* (*find)())
            : _find(find)
        { }
        bool Exists() const override { return _find() != nullptr; }
        bool Shown() const override { return _find() && _find()->Shown(); }
        std::string Title() const override { return _find() ? _find()->Title() : std::string(); }
        std::string Status() const override { return _find() ? _find()->Status() : std::string(); }
        std::string HypeText() const override { return _find() ? _find()->HypeText() : std::string(); }
        bool AspectsExpanded() const override { return _find() && _find()->AspectsExpanded(); }
        std::array<float, 4> Aspects() const override { return _find() ? _find()->Aspects() : std::array<float, 4> {}; }
        bool HypeShown() const override { return _find() && _find()->HypeShown(); }
        std::int32_t Hype() const override { return _find() ? _find()->Hype() : 0; }
        void Release() override
        {
            if (Card* card = _find())
                card->Release();
        }
        void ExpandAspectsPanel() override
        {
            if (Card* card = _find())
                card->ExpandAspectsPanel();
        }
        void ShrinkAspectsPanel() override
        {
            if (Card* card = _find())
                card->ShrinkAspectsPanel();
        }

    private:
        Card* (*_find)();
    };

    std::unique_ptr<Face> _card;
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
