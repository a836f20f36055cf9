#pragma once

#include "tests/play/stress/Ledger.h"

namespace game {

/// Keeps the books over a run and its restarts. A kill can leave any frame's commit behind, so it holds each one
/// against the one before: a claim or purchase must come with its goods and its price in the same commit and only once,
/// and nothing may be gained or lost without a reason. Each check throws when the books do not balance.
class Auditor {
public:
    /// After every frame.
    void CheckCommit();
    /// The running game has nothing that a kill would lose.
    void CheckAllIsSaved() const;
    /// Every purchase that was paid at the store has brought its goods and is confirmed.
    void CheckPurchasesAreSettled() const;
    /// After every frame that the store's own records have outlived.
    void NotePayments();

    /// How many receipts of each kind it has seen issued.
    const std::map<std::string, int>& Tally() const { return tally_; }

    /// The books as a text, to carry them past the kill of the process that keeps them.
    std::string Save() const;
    static Auditor Load(const std::string& text);
    /// Changes whenever the books do.
    int Revision() const { return revision_; }

private:
    /// A self-producer's items wait for the next save, since it would make them again after a kill.
    void CreditSelfProduced();
    void CheckStep(const Ledger& before, const Ledger& after);
    void CheckWithoutReceipt(const Ledger& before, const Ledger& after);

    Ledger::Texts texts_;
    std::optional<Ledger> ledger_;
    /// An ad may pay a star wave or a cookie once more, and leaves no mark of that in the save.
    std::optional<Goods> encore_;
    int itemsMade_ = 0;
    std::set<std::string> issued_, paid_;
    std::map<std::string, int> tally_;
    int revision_ = 0;
};

}  // namespace game
