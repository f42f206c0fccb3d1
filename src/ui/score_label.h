// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A score label: its caption is the score alone, but a screen reader hears
// whose score it is ("你的分數 2"), reads the number as the label's value, and
// is told when it changes.

#include <QLabel>

namespace ravlo {

class ScoreLabel : public QLabel {
    Q_OBJECT
public:
    // `whose`: what the score is, in words ("你的分數").
    ScoreLabel(const QString& whose, const QString& score, QWidget* parent);

    const QString& whose() const { return whose_; }
    // The caption becomes `score`; listeners hear the new name and value.
    void set_score(const QString& score);

private:
    QString whose_;
};

// Lets Qt build the accessible interface of every ScoreLabel. Idempotent.
void install_score_accessibility();

}  // namespace ravlo
