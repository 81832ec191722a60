#pragma once

#include "interface/ui/import/GalleryLogo.h"
#include "market/companiesapp/CompanyRebranding.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <string>

namespace brannoch {

/// The player's rebranding page: the company's logo and name as they will look on the left, and on the right the
/// name, lettering, logo and its gradient to choose; the confirm button reads "cancel" until something changed.
class CompanyRebrandingPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString titlePreview READ titlePreview NOTIFY changed)
    Q_PROPERTY(int titleFont READ titleFont WRITE setTitleFont NOTIFY changed)
    Q_PROPERTY(QStringList fonts READ fonts CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)
    Q_PROPERTY(QString logoKey READ logoKey NOTIFY changed)
    Q_PROPERTY(QString logoPreviewKey READ logoPreviewKey NOTIFY changed)
    Q_PROPERTY(bool logoFromGallery READ logoFromGallery NOTIFY changed)
    Q_PROPERTY(QStringList logoKeys READ logoKeys CONSTANT)
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1 NOTIFY changed)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2 NOTIFY changed)
    Q_PROPERTY(qreal angle READ angle NOTIFY changed)
    Q_PROPERTY(qreal angleSlider READ angleSlider NOTIFY changed)
    Q_PROPERTY(QString angleText READ angleText NOTIFY changed)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY changed)

public:
    explicit CompanyRebrandingPanel(QObject* parent = nullptr);
    ~CompanyRebrandingPanel() override;

    QString name() const;
    void setName(const QString& name);
    QString titlePreview() const;
    int titleFont() const;
    void setTitleFont(int font);
    QStringList fonts() const;
    QString fontFamily() const;
    QString logoKey() const;
    QString logoPreviewKey() const;
    bool logoFromGallery() const;
    QStringList logoKeys() const;
    QColor color1() const;
    void setColor1(const QColor& colour);
    QColor color2() const;
    void setColor2(const QColor& colour);
    qreal angle() const;
    qreal angleSlider() const;
    QString angleText() const;
    bool confirmEnabled() const;

    Q_INVOKABLE void openRebranding();
    Q_INVOKABLE void setAngleSlider(qreal value);
    Q_INVOKABLE void selectLogo(int index);
    Q_INVOKABLE void openLogoFromGallery();
    /// 0 nothing changed (the page goes back), 1 the name is a rival's (the field pulses), 2 rebranded.
    Q_INVOKABLE int confirmButtonClick();

Q_SIGNALS:
    void changed();
    /// A logo was taken from the grid: the grid gives way to the editing area.
    void logoChosen();

private:
    std::unique_ptr<CompanyRebranding> _page;
    GalleryLogo _galleryLogo { "rebranding.gallery_logo." };
};

} // namespace brannoch
