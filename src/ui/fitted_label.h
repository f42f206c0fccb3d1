// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line label whose text was laid out for a face with narrower blanks
// than the Ming face: blanks are a quarter of a Chinese character wide, and
// if the text still overruns the label it is squeezed to fit. text() stays
// exactly the text given; the accessible name is its words, blanks folded.

#include <QLabel>

namespace ravlo {

class FittedLabel : public QLabel {
    Q_OBJECT
public:
    FittedLabel(const QString& text, QWidget* parent);

    // Fit the text into the first `width` pixels, where a control in front
    // covers the rest (default: the label's own width).
    void set_fit_width(int width) { fit_width_ = width; update(); }
    int fit_width() const { return fit_width_ >= 0 ? fit_width_ : width(); }
    // The width the text would take unsqueezed, and the width it takes when painted.
    qreal natural_width() const;
    qreal painted_width() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Extra advance per non-blank character (zero or negative) that makes the text fit.
    qreal squeeze() const;

    int fit_width_ = -1;
};

}  // namespace ravlo
