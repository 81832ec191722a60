#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// What one compatibility circle shows: a value in its band with a face and a percentage, or an importance with its
/// dots and its shade of blue. Set `value` or `importance` (an importance of 0 or more wins); the circle binds to the
/// rest. It is also the way to colour any picture in the value bands.
class CompatibilityCircleLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY lookChanged)
    Q_PROPERTY(int importance READ importance WRITE setImportance NOTIFY lookChanged)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY lookChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY lookChanged)
    Q_PROPERTY(int face READ face NOTIFY lookChanged)
    Q_PROPERTY(QString text READ text NOTIFY lookChanged)
    /// The value as a percentage ("65%") whatever the mode.
    Q_PROPERTY(QString percent READ percent NOTIFY lookChanged)
    Q_PROPERTY(double progress READ progress NOTIFY lookChanged)
    Q_PROPERTY(bool showsIcon READ showsIcon NOTIFY lookChanged)
    Q_PROPERTY(bool showsText READ showsText NOTIFY lookChanged)

public:
    /// The faces, as `face` gives them.
    enum Face { NoFace = 0, Negative = 1, Neutral = 2, Positive = 3 };
    Q_ENUM(Face)

    explicit CompatibilityCircleLook(QObject* parent = nullptr);

    int value() const { return _value; }
    void setValue(int value);
    int importance() const { return _importance; }
    void setImportance(int importance);
    int mode() const { return _mode; }
    void setMode(int mode);

    QColor colour() const { return _colour; }
    int face() const { return _face; }
    QString text() const { return _text; }
    QString percent() const { return _percent; }
    double progress() const { return _progress; }
    bool showsIcon() const;
    bool showsText() const;

Q_SIGNALS:
    void lookChanged();

private:
    void Update();

    int _value = 60;
    int _importance = -1;
    int _mode = 2;
    QColor _colour;
    int _face = NoFace;
    QString _text;
    QString _percent;
    double _progress = 0;
};

} // namespace brannoch
