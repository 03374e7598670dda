/*
 * Splits a quest goal into a target read from the table, a tally kept for the player, and a
 * handler that weighs one against the other. SetupProgress makes the empty tally for a condition,
 * and the tally's HandlerType names the handler class to run on the pair. Handlers that count
 * signals hold a subscription until Dispose; the others read a service or the clock when asked,
 * some against a starting point kept in the tally. Whatever the kind, the outcome is
 * CurrentProgress set against MaxProgress.
 */
#pragma once
// The condition kinds of the template. Each condition holds its JSON
// members (read from a quest-table cell), each nested Progress its stored
// members, and each nested Progress::Handler evaluates the pair while the
// quest needs it. Yes-or-no kinds count 1 or 0 out of 1. Times are UTC, read
// from the frame loop's clock; times read from the table without a zone are
// UTC.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "halvane/high_score/high_score_type.h"
#include "halvane/quest/quest_condition.h"
#include "halvane/quest/quest_status_changed_signal.h"
#include "halvane/signals/currency_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/json/date_time.h"
#include "platform/json/json_error.h"

namespace halvane {

// Forward declarations are enough because the handlers keep these classes only behind shared_ptr
// and weak_ptr, which accept an incomplete type. A method that calls into one of them needs the
// full class, so it is only declared in this header.
class HalvaneQuestManager;
class HalvaneQuestController;
class HalvaneHighScoreDataController;
class HalvaneLevelDataController;
class HalvaneAdsController;

// [SECTION] counting kinds

// Earn `Count` of currency `CurrencyId`: every balance change of that
// currency while the handler lives counts with its sign.
class CollectCurrencyCondition final : public BaseCondition {
 public:
  // Table cells name this kind "CollectCurrency", without the "Condition" ending, and its tally is
  // stored under "CollectCurrencyCondition.Progress". After a rename, cells and saved data that
  // carry the old name no longer match.
  static constexpr std::string_view kTypeName = "CollectCurrencyCondition";
  std::string CurrencyId;
  std::int32_t Count = 0;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    // The running total, where the condition's Count is the target. It moves both ways: changes of
    // +50 and then -20 leave 30.
    std::int32_t Count = 0;
    // Only declared here because Handler is still an incomplete type at this point.
    HandlerClass HandlerType() const override;
  };
  // Makes a new tally on each call and keeps no link to it, so counting changes the tally and not
  // the condition.
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class CollectCurrencyCondition::Progress::Handler final
    : public BaseHandler<CollectCurrencyCondition, CollectCurrencyCondition::Progress> {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  explicit Handler(std::shared_ptr<platform::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}
  void Initialize() override;
  void Dispose() override { subscription_.Unsubscribe(); }
  float CurrentProgress() const override { return static_cast<float>(Progress().Count); }
  float MaxProgress() const override { return static_cast<float>(Condition().Count); }

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  // Declared after signalBus_, so it is destroyed first, while this handler still holds the bus.
  platform::SignalSubscription subscription_;
};

// `Count` quests reaching "completed, not collected" while the handler
// lives; only quests tagged `Tag` when it is given.
class CompleteQuestCountCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "CompleteQuestCountCondition";
  std::optional<std::string> Tag;
  std::int32_t Count = 0;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    std::int32_t Count = 0;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class CompleteQuestCountCondition::Progress::Handler final
    : public BaseHandler<CompleteQuestCountCondition, CompleteQuestCountCondition::Progress> {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  explicit Handler(std::shared_ptr<platform::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}
  void Initialize() override;
  void Dispose() override { subscription_.Unsubscribe(); }
  float CurrentProgress() const override { return static_cast<float>(Progress().Count); }
  float MaxProgress() const override { return static_cast<float>(Condition().Count); }

 private:
  // The signal fires for every status change, so this has to pick out the one status and, when
  // given, the tag. A controller reuses one signal object, so whatever is needed must be read
  // during the call and not kept by reference.
  void OnQuestStatusChanged(const QuestStatusChangedSignal& signal);
  std::shared_ptr<platform::SignalBus> signalBus_;
  platform::SignalSubscription subscription_;
};

// `Count` rewarded ads watched after the handler first started.
class WatchAdCountCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "WatchAdCountCondition";
  std::int32_t Count = 0;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    // Optional so that a player who had watched 0 ads at the start differs from a tally that was
    // never started. With StartCount 7 and a target Count of 3, the goal is met at 10 ads watched
    // in total.
    std::optional<std::int32_t> StartCount;  // rewarded ads watched when first started
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class WatchAdCountCondition::Progress::Handler final
    : public BaseHandler<WatchAdCountCondition, WatchAdCountCondition::Progress> {
 public:
  using Inject = platform::Inject<HalvaneAdsController>;
  explicit Handler(std::shared_ptr<HalvaneAdsController> adsController) : adsController_(std::move(adsController)) {}
  // A saved tally can meet a new handler, so only the first start may set StartCount; setting it
  // again would forget the ads watched in between.
  void Initialize() override;
  float CurrentProgress() const override;
  float MaxProgress() const override { return static_cast<float>(Condition().Count); }

 private:
  std::shared_ptr<HalvaneAdsController> adsController_;
};

// [SECTION] state kinds (nothing stored)

// The quest `QuestId` is completed. Its controller is looked up once, when
// the handler starts; that quest's row must come earlier in the table.
class CompleteQuestCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "CompleteQuestCondition";
  std::string QuestId;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class CompleteQuestCondition::Progress::Handler final
    : public BaseHandler<CompleteQuestCondition, CompleteQuestCondition::Progress> {
 public:
  using Inject = platform::Inject<HalvaneQuestManager>;
  // Keeps only a weak copy of the pointer, so building the handler adds no owner to the manager.
  explicit Handler(const std::shared_ptr<HalvaneQuestManager>& questManager) : questManager_(questManager) {}
  // Throws the manager's missing-key error when the quest has no controller.
  void Initialize() override;
  float CurrentProgress() const override;
  float MaxProgress() const override { return 1.0F; }

 private:
  // Weak: the manager owns the controllers that own this handler.
  std::weak_ptr<HalvaneQuestManager> questManager_;
  // Empty until Initialize. It owns a share of the other quest's controller; since that quest's
  // row comes earlier, such links run one way up the table and cannot close into a ring.
  std::shared_ptr<HalvaneQuestController> quest_;
};

// The best score of `Key` in the current period of `Type` reaches `HighScore`.
class ReachHighScoreCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "ReachHighScoreCondition";
  // A cell that leaves out all three members asks for the all-time score kept under "DEFAULT",
  // with a target of 0.
  std::string Key = "DEFAULT";
  HighScoreType Type = HighScoreType::AllTime;
  std::int32_t HighScore = 0;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class ReachHighScoreCondition::Progress::Handler final
    : public BaseHandler<ReachHighScoreCondition, ReachHighScoreCondition::Progress> {
 public:
  using Inject = platform::Inject<HalvaneHighScoreDataController>;
  explicit Handler(std::shared_ptr<HalvaneHighScoreDataController> highScores) : highScores_(std::move(highScores)) {}
  // With a Type whose period renews, the value can drop when a new period starts, since the tally
  // remembers no earlier best.
  float CurrentProgress() const override;
  float MaxProgress() const override { return static_cast<float>(Condition().HighScore); }

 private:
  std::shared_ptr<HalvaneHighScoreDataController> highScores_;
};

// The current level is at least `Level`.
class ReachLevelCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "ReachLevelCondition";
  std::int32_t Level = 0;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class ReachLevelCondition::Progress::Handler final
    : public BaseHandler<ReachLevelCondition, ReachLevelCondition::Progress> {
 public:
  using Inject = platform::Inject<HalvaneLevelDataController>;
  explicit Handler(std::shared_ptr<HalvaneLevelDataController> levels) : levels_(std::move(levels)) {}
  float CurrentProgress() const override;
  // Out of 1 and not out of Level, so there is no partial credit: for Level 10, level 9 gives 0
  // and level 10 gives 1.
  float MaxProgress() const override { return 1.0F; }

 private:
  std::shared_ptr<HalvaneLevelDataController> levels_;
};

// Now is strictly later than `Begin`.
class AfterTimeCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "AfterTimeCondition";
  // With Begin at 10:00:00 the goal is still unmet at exactly 10:00:00 and met from the next
  // instant on.
  platform::DateTime Begin;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

// Has no constructor or Inject list, because the time comes from the frame loop's clock and not
// from a service handed in.
class AfterTimeCondition::Progress::Handler final
    : public BaseHandler<AfterTimeCondition, AfterTimeCondition::Progress> {
 public:
  float CurrentProgress() const override;
  float MaxProgress() const override { return 1.0F; }
};

// Now is strictly earlier than `End`.
class BeforeTimeCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "BeforeTimeCondition";
  // This goal can be lost again: with End at 10:00:00 it gives 1 at 09:59:59 and 0 from 10:00:00
  // on.
  platform::DateTime End;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class BeforeTimeCondition::Progress::Handler final
    : public BaseHandler<BeforeTimeCondition, BeforeTimeCondition::Progress> {
 public:
  float CurrentProgress() const override;
  float MaxProgress() const override { return 1.0F; }
};

// Now is strictly between `Begin` and `End`.
class InTimeRangeCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "InTimeRangeCondition";
  // Both ends are left out: for 10:00 to 12:00, 10:01 counts while 10:00 and 12:00 do not. No
  // moment fits when End is not later than Begin.
  platform::DateTime Begin;
  platform::DateTime End;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class InTimeRangeCondition::Progress::Handler final
    : public BaseHandler<InTimeRangeCondition, InTimeRangeCondition::Progress> {
 public:
  float CurrentProgress() const override;
  float MaxProgress() const override { return 1.0F; }
};

// [SECTION] calendar kinds: a later day, week (from Sunday) or month than
// the one the handler first started in. The start time is stored.

// The stored progress of the calendar kinds.
class CalendarProgress : public BaseCondition::BaseProgress {
 public:
  // Empty means never started. It may be set only while empty, since setting it at each start
  // would keep moving the day, week or month that has to pass.
  std::optional<platform::DateTime> StartTime;  // UTC; set when first started
};

// The day turns at midnight UTC, not after 24 hours: started at 23:59, the goal is met two minutes
// later.
class NewDayCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "NewDayCondition";

  class Progress final : public CalendarProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class NewDayCondition::Progress::Handler final : public BaseHandler<NewDayCondition, NewDayCondition::Progress> {
 public:
  void Initialize() override;
  float CurrentProgress() const override;
  float MaxProgress() const override { return 1.0F; }
};

// Started on a Saturday, the goal is met the next day; started on a Sunday, it takes until the
// following Sunday.
class NewWeekCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "NewWeekCondition";

  class Progress final : public CalendarProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class NewWeekCondition::Progress::Handler final : public BaseHandler<NewWeekCondition, NewWeekCondition::Progress> {
 public:
  void Initialize() override;
  float CurrentProgress() const override;
  float MaxProgress() const override { return 1.0F; }
};

// Started on the 31st, the goal is met the next day; started on the 1st, it takes the whole month.
class NewMonthCondition final : public BaseCondition {
 public:
  static constexpr std::string_view kTypeName = "NewMonthCondition";

  class Progress final : public CalendarProgress {
   public:
    class Handler;
    HandlerClass HandlerType() const override;
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

class NewMonthCondition::Progress::Handler final
    : public BaseHandler<NewMonthCondition, NewMonthCondition::Progress> {
 public:
  void Initialize() override;
  float CurrentProgress() const override;
  float MaxProgress() const override { return 1.0F; }
};

// [SECTION] signal counting, for a game's own kinds

// `Count` firings of TSignal while the handler lives. A game derives its
// own kind from it and lists the class with the condition kinds.
template <class TSignal>
class BaseSignalCountCondition : public BaseCondition {
 public:
  std::int32_t Count = 0;

  class Progress final : public BaseProgress {
   public:
    class Handler;
    std::int32_t Count = 0;
    // Can be written inline, unlike in the kinds above: a template's bodies are compiled only when
    // used, and Handler is defined by then.
    HandlerClass HandlerType() const override { return HandlerClass::Of<Handler>(); }

    // A friend inside the class because TSignal cannot be deduced from a nested type, so a free
    // template like the condition's below would not be picked. The double braces matter: a Count
    // of 3 gives {"Count":3}, while single ones would give the array ["Count",3].
    friend void to_json(nlohmann::json& json, const Progress& value) { json = nlohmann::json{{"Count", value.Count}}; }
    friend void from_json(const nlohmann::json& json, Progress& value) {
      // A find on a JSON value that is not an object reports nothing found, so without this check
      // an array or a number would pass as a tally without a Count.
      if (!json.is_object()) throw platform::JsonError("a progress must be a JSON object");
      // A missing or null Count leaves the value as it was; text in its place throws the JSON
      // library's type error.
      if (auto it = json.find("Count"); it != json.end() && !it->is_null()) value.Count = it->get<std::int32_t>();
    }
  };
  std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }
};

template <class TSignal>
class BaseSignalCountCondition<TSignal>::Progress::Handler final
    : public BaseCondition::BaseProgress::BaseHandler<BaseSignalCountCondition<TSignal>,
                                                      typename BaseSignalCountCondition<TSignal>::Progress> {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  explicit Handler(std::shared_ptr<platform::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}
  // The this-> is required because the base class depends on TSignal. A plain Progress() would not
  // find the base's method but name the enclosing class, and so count on a new, temporary tally.
  void Initialize() override {
    subscription_ = signalBus_->Subscribe<TSignal>([this](const TSignal&) { this->Progress().Count += 1; });
  }
  // The callback holds a bare this, so the subscription has to end before the handler is
  // destroyed; a later signal would write through a dangling pointer.
  void Dispose() override { subscription_.Unsubscribe(); }
  float CurrentProgress() const override { return static_cast<float>(this->Progress().Count); }
  float MaxProgress() const override { return static_cast<float>(this->Condition().Count); }

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  platform::SignalSubscription subscription_;
};

// [SECTION] JSON: conditions as read from their cells (members missing from
// the text keep their defaults), progress objects as stored.

void from_json(const nlohmann::json& json, CollectCurrencyCondition& value);
void from_json(const nlohmann::json& json, CompleteQuestCondition& value);
void from_json(const nlohmann::json& json, CompleteQuestCountCondition& value);
void from_json(const nlohmann::json& json, ReachHighScoreCondition& value);
void from_json(const nlohmann::json& json, ReachLevelCondition& value);
void from_json(const nlohmann::json& json, AfterTimeCondition& value);
void from_json(const nlohmann::json& json, BeforeTimeCondition& value);
void from_json(const nlohmann::json& json, InTimeRangeCondition& value);
// The calendar kinds have no members, but these overloads let them be read through the same call
// as the rest.
void from_json(const nlohmann::json& json, NewDayCondition& value);
void from_json(const nlohmann::json& json, NewWeekCondition& value);
void from_json(const nlohmann::json& json, NewMonthCondition& value);
void from_json(const nlohmann::json& json, WatchAdCountCondition& value);
void to_json(nlohmann::json& json, const CollectCurrencyCondition& value);
void to_json(nlohmann::json& json, const CompleteQuestCondition& value);
void to_json(nlohmann::json& json, const CompleteQuestCountCondition& value);
void to_json(nlohmann::json& json, const ReachHighScoreCondition& value);
void to_json(nlohmann::json& json, const ReachLevelCondition& value);
void to_json(nlohmann::json& json, const AfterTimeCondition& value);
void to_json(nlohmann::json& json, const BeforeTimeCondition& value);
void to_json(nlohmann::json& json, const InTimeRangeCondition& value);
void to_json(nlohmann::json& json, const NewDayCondition& value);
void to_json(nlohmann::json& json, const NewWeekCondition& value);
void to_json(nlohmann::json& json, const NewMonthCondition& value);
void to_json(nlohmann::json& json, const WatchAdCountCondition& value);

// Also accepts a class derived from the template, so a game's kind without further members needs
// no JSON functions of its own. Members it adds are not read here.
template <class TSignal>
void from_json(const nlohmann::json& json, BaseSignalCountCondition<TSignal>& value) {
  if (!json.is_object()) throw platform::JsonError("a condition must be a JSON object");
  if (auto it = json.find("Count"); it != json.end() && !it->is_null()) value.Count = it->template get<std::int32_t>();
}
template <class TSignal>
void to_json(nlohmann::json& json, const BaseSignalCountCondition<TSignal>& value) {
  json = nlohmann::json{{"Count", value.Count}};
}

// Progress objects: every class is written as an object (empty when it
// stores nothing).
void to_json(nlohmann::json& json, const CollectCurrencyCondition::Progress& value);
void from_json(const nlohmann::json& json, CollectCurrencyCondition::Progress& value);
void to_json(nlohmann::json& json, const CompleteQuestCountCondition::Progress& value);
void from_json(const nlohmann::json& json, CompleteQuestCountCondition::Progress& value);
void to_json(nlohmann::json& json, const WatchAdCountCondition::Progress& value);
void from_json(const nlohmann::json& json, WatchAdCountCondition::Progress& value);
// Serves the day, week and month Progress classes, which convert to this base and have no
// overloads of their own.
void to_json(nlohmann::json& json, const CalendarProgress& value);
void from_json(const nlohmann::json& json, CalendarProgress& value);
void to_json(nlohmann::json& json, const CompleteQuestCondition::Progress& value);
void from_json(const nlohmann::json& json, CompleteQuestCondition::Progress& value);
void to_json(nlohmann::json& json, const ReachHighScoreCondition::Progress& value);
void from_json(const nlohmann::json& json, ReachHighScoreCondition::Progress& value);
void to_json(nlohmann::json& json, const ReachLevelCondition::Progress& value);
void from_json(const nlohmann::json& json, ReachLevelCondition::Progress& value);
void to_json(nlohmann::json& json, const AfterTimeCondition::Progress& value);
void from_json(const nlohmann::json& json, AfterTimeCondition::Progress& value);
void to_json(nlohmann::json& json, const BeforeTimeCondition::Progress& value);
void from_json(const nlohmann::json& json, BeforeTimeCondition::Progress& value);
void to_json(nlohmann::json& json, const InTimeRangeCondition::Progress& value);
void from_json(const nlohmann::json& json, InTimeRangeCondition::Progress& value);

}  // namespace halvane
