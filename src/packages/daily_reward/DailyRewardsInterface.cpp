#include "packages/daily_reward/DailyRewardsInterface.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/DataFolder.h"

namespace daily_reward {

LocalTime DailyRewardsInterface::Now() const { return clock_ ? clock_() : SystemLocalTime(); }

// A missing file is a first claim; a damaged one is reported and counts as none claimed yet,
// except that its latest time is lost: the player gains at most one claim from the damage.
DailyRewardBook DailyRewardsInterface::ReadBook() {
  DailyRewardBook book(prizes);
  if (!engine().data().Exists(RecordFile())) return book;
  std::string error;
  const auto text = engine().data().Read(RecordFile(), &error);
  if (!text) {
    engine().log().Warning(std::string("daily reward: cannot read ") + RecordFile() + ": " + error);
    return book;
  }
  if (auto state = DailyRewardBook::Parse(*text, error)) {
    book.SetState(*state);
  } else {
    engine().log().Warning(std::string("daily reward: ") + RecordFile() + " is damaged (" + error + "); starting over");
  }
  return book;
}

void DailyRewardsInterface::WriteBook(const DailyRewardBook& book) {
  std::string error;
  if (!engine().data().Write(RecordFile(), book.Serialize(), &error))
    engine().log().Warning(std::string("daily reward: cannot write ") + RecordFile() + ": " + error);
}

std::optional<std::int64_t> DailyRewardsInterface::lastClaimedDay() { return ReadBook().state().lastClaimDay; }

bool DailyRewardsInterface::CanClaim() { return ReadBook().CanClaim(Now()); }

void DailyRewardsInterface::ClaimPrize() {
  DailyRewardBook book = ReadBook();
  last_ = book.Claim(Now());
  if (!last_.granted) {
    if (statusLabel) statusLabel->text = "COME BACK TOMORROW";
    onRefused.Invoke(engine());
    return;
  }
  // Written before paying: a crash in between loses one prize rather than paying it twice.
  WriteBook(book);
  if (prizeLabel) prizeLabel->text = std::to_string(last_.prize);
  if (statusLabel) statusLabel->text = "CLAIMED!";
  PayPrize(last_.prize);
  onClaimed.Invoke(engine());
}

void DailyRewardsInterface::PayPrize(int prize) {
  engine::ActionList calls;
  for (engine::PersistentCall call : onPrize.persistent()) {
    call.args = {nlohmann::json(prize)};
    calls.AddPersistent(std::move(call));
  }
  calls.Invoke(engine());
}

void DailyRewardsInterface::Register(engine::Registry& registry) {
  registry.Add<DailyRewardsInterface>("DailyRewardsInterface")
      .Field("prizes", &DailyRewardsInterface::prizes)
      .Field("onPrize", &DailyRewardsInterface::onPrize)
      .Field("onClaimed", &DailyRewardsInterface::onClaimed)
      .Field("onRefused", &DailyRewardsInterface::onRefused)
      .Field("prizeLabel", &DailyRewardsInterface::prizeLabel)
      .Field("statusLabel", &DailyRewardsInterface::statusLabel)
      .Op("ClaimPrize", &DailyRewardsInterface::ClaimPrize);
}

}  // namespace daily_reward
