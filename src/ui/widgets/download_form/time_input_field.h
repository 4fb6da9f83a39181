#pragma once
// A time of the cut range as three two-digit boxes (hour, minute, second). Every edit of a box
// is filtered to digits and to the range 00-59, and any change reports the time as "HH:MM:SS".
// MoreSettingFlyout holds one for the start and one for the end of the cut.

#include <QValidator>
#include <QWidget>

class QLineEdit;

// The filter of one box: digits only, then the 0-59 rule (inputfilters::filterTimeBox). As a
// validator it runs on every change of the box's text, typed, pasted or set.
class NumberRangeTextInputFormatter final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

class TimeInputField final : public QWidget {
    Q_OBJECT
public:
    explicit TimeInputField(QWidget *parent = nullptr);

    // Sets the three boxes (each filtered) and reports the time once.
    void setTime(const QString &hour, const QString &minute, const QString &second);
    // "01:30:00" split at ":"; missing parts read "00".
    void setTimeText(const QString &time);
    // "HH:MM:SS", each part two digits.
    QString time() const;

    QLineEdit *hourBox() const { return m_boxes[0]; }
    QLineEdit *minuteBox() const { return m_boxes[1]; }
    QLineEdit *secondBox() const { return m_boxes[2]; }

    // Names the boxes for screen readers: "<label> hour", "<label> minute", "<label> second".
    void setAccessibleLabel(const QString &label);
    void setDark(bool dark);

Q_SIGNALS:
    void timeChanged(const QString &time);

private:
    void onBoxChanged();

    QLineEdit *m_boxes[3];
};
