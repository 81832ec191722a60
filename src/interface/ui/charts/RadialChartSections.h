#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The sections of a pie chart for QML: each with the part of the circle it fills and how far it is turned
/// clockwise from the top, in degrees.
class RadialChartSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)

public:
    explicit RadialChartSections(QObject* parent = nullptr);

    QVariantList sections() const { return _sections; }

    /// Shares that should add up to 1.
    Q_INVOKABLE void setValues(const QVariantList& shares);
    /// Whole values, each shown as its part of their sum; a sum of 0 shows no sections.
    Q_INVOKABLE void setIntValues(const QVariantList& values);
    Q_INVOKABLE void setLongValues(const QVariantList& values);

Q_SIGNALS:
    void sectionsChanged();

private:
    void Show(const std::vector<float>& shares);

    QVariantList _sections;
};

} // namespace brannoch
