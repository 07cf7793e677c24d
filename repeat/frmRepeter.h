// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_form.h"
#include "repeat_study.h"

#include <QPointer>

#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTimer;

namespace kubalia {

class ContextMenu;
class Form;
class RepeatPlot;
class RepeatProgress;

// "Répéter l'expérience": M whole games of a decay window's N0 dice (its
// own rule of leaving), then the same M for N0 = 100 to 1 000 000, played
// in slices from the event loop so that the dialog answers throughout (the
// page has no thread to play them in); a progress bar, "Annuler" at once;
// then the histogram of the half-lives with their mean and deviation, and
// the relative scatter against N0. The window's own game is never touched:
// the games have a generator of their own. Its numbers are copied (Ctrl+C)
// and saved from its right-click menu, as a study window's are.
class frmRepeter : public DialogForm {
    Q_OBJECT
public:
    // `what`: the games as the title says them ("200 dés à six faces").
    frmRepeter(int dice, LeavingRule rule, const QString& what, QWidget* parent);
    ~frmRepeter() override;

    // "Lancer les parties" with the number of games chosen.
    void start();
    // "Annuler": the run stops now; nothing of it is shown.
    void cancel();
    bool running() const;
    // The last run played to its end, null before.
    const RepeatStudy* finished() const { return finished_.get(); }
    // The seed of the next run (tests); otherwise one drawn from the clock.
    void setNextSeed(std::uint64_t seed) { nextSeed_ = seed; }
    // The table "Copier les données" copies.
    QString table() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void step();
    void showProgress();
    void showResults();
    int chosenGames() const;

    int dice_;
    LeavingRule rule_;
    std::unique_ptr<RepeatStudy> study_;
    std::unique_ptr<RepeatStudy> finished_;
    std::optional<std::uint64_t> nextSeed_;
    QTimer* timer_;
    QButtonGroup* choices_;
    QPushButton* startButton_;
    QPushButton* cancelButton_;
    RepeatProgress* progress_;
    QLabel* progressText_;
    QLabel* spreadText_;
    QLabel* slopeText_;
    RepeatPlot* histogram_;
    RepeatPlot* scatter_;
    ContextMenu* menu_;
};

// "200 dés à six faces", "1 000 000 dés à six faces".
QString sixFaceDiceText(int dice);

// The entry "Répéter l'expérience…" of a decay window's right-click menu,
// which opens the dialog for the window's dice.
void addRepeatEntry(Form& window, int dice, LeavingRule rule, const QString& what);

} // namespace kubalia
