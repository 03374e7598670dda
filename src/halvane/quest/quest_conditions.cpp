/*
 * Evaluates the quest conditions, and reads and writes them and their progress objects as JSON. A
 * progress object names its handler class; once the handler holds its condition and progress,
 * Initialize() prepares it and CurrentProgress() answers from then on. Some handlers count signals
 * into the stored progress, some keep a starting point there and measure from it, and the rest
 * store nothing and ask a service or the clock at each call. RegisterQuestProgressTypes() must
 * have run before stored progress lists can be read back by type name.
 */
#include "halvane/quest/quest_conditions.h"

#include <chrono>
#include <mutex>
#include <string>

#include "corbelin/utilities/errors.h"
#include "halvane/high_score/halvane_high_score_data_controller.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/quest/halvane_quest_controller.h"
#include "halvane/quest/halvane_quest_manager.h"
#include "halvane/quest/quest_kinds.h"
#include "platform/json/json_members.h"
#include "platform/json/json_type_registry.h"
#include "platform/loop/clock.h"

namespace halvane {
namespace {

using Wall = platform::DateTime::WallTime;

// The UTC reading of a time; a time without zone counts as UTC.
Wall UtcWall(const platform::DateTime& time) {
  // The offset is what local time is ahead of UTC, so it is subtracted: 09:00 at +02:00 becomes
  // 07:00.
  if (time.Kind() == platform::DateTimeKind::Local) return time.Wall() - time.Offset();
  return time.Wall();
}

// The time tests below take the present from here, so they agree on one clock.
platform::DateTime UtcNowOnClock() { return platform::DateTime::UtcNow(platform::CurrentClock()); }

// The calendar day in UTC. local_days serves only as a day without a zone; the player's own
// midnight plays no part.
std::chrono::local_days DayOf(const platform::DateTime& time) {
  return std::chrono::floor<std::chrono::days>(UtcWall(time));
}

// Midnight of the Sunday that starts the week of `day`.
std::chrono::local_days WeekStartOf(std::chrono::local_days day) {
  // c_encoding() runs from 0 for Sunday to 6 for Saturday: a Wednesday goes back 3 days, and a
  // Sunday is its own week start.
  const unsigned fromSunday = std::chrono::weekday(day).c_encoding();
  return day - std::chrono::days(fromSunday);
}

// Puts a yes/no test on the float scale that IsSatisfied() compares with the maximum; such
// progress has no steps in between.
float YesOrNo(bool yes) { return yes ? 1.0F : 0.0F; }

void RequireCondition(const nlohmann::json& json) { platform::RequireObject(json, "a condition"); }
void RequireProgress(const nlohmann::json& json) { platform::RequireObject(json, "a progress"); }

// Reads a member that may be unset. Missing and null both clear it, so a value the object held
// before does not survive the read.
template <class T>
void ReadOptional(const nlohmann::json& json, std::string_view name, std::optional<T>& member) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) {
    member.reset();
    return;
  }
  // Read into a local first: if the read throws, the member keeps its old value.
  T value{};
  platform::ReadIfPresent(json, name, value);
  member = std::move(value);
}

// Writes nothing for an unset member, which ReadOptional() turns back into unset. Call it after
// the object has been assigned, since a later assignment would drop the key.
template <class T>
void WriteOptional(nlohmann::json& json, std::string_view name, const std::optional<T>& member) {
  if (member) json[std::string(name)] = *member;
}

}  // namespace

// [SECTION] handler classes

ICondition::IProgress::HandlerClass CollectCurrencyCondition::Progress::HandlerType() const {
  // Handler is looked up in the scope of the Progress class, so the same line names a different
  // class in each of these methods.
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass CompleteQuestCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass CompleteQuestCountCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass ReachHighScoreCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass ReachLevelCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass AfterTimeCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass BeforeTimeCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass InTimeRangeCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass NewDayCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass NewWeekCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass NewMonthCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}
ICondition::IProgress::HandlerClass WatchAdCountCondition::Progress::HandlerType() const {
  return HandlerClass::Of<Handler>();
}

// [SECTION] handlers

void CollectCurrencyCondition::Progress::Handler::Initialize() {
  // Adds to the stored progress itself, so the count carries on when a new handler is given the
  // same object. The callback captures this handler, so the subscription must not outlive it.
  subscription_ = signalBus_->Subscribe<OnUpdateCurrencySignal>([this](const OnUpdateCurrencySignal& signal) {
    if (signal.Id == Condition().CurrencyId) Progress().Count += signal.Amount;
  });
}

void CompleteQuestCountCondition::Progress::Handler::Initialize() {
  subscription_ = signalBus_->Subscribe<QuestStatusChangedSignal>(
      [this](const QuestStatusChangedSignal& signal) { OnQuestStatusChanged(signal); });
}

void CompleteQuestCountCondition::Progress::Handler::OnQuestStatusChanged(const QuestStatusChangedSignal& signal) {
  const HalvaneQuestController* quest = signal.QuestController;
  // The status is read from the quest, not from the signal. Only a quest that is now completed but
  // not yet collected counts; the later change to collected adds nothing.
  if (quest == nullptr || quest->Status() != QuestStatus::NotCollected) return;
  const auto& tag = Condition().Tag;
  // Without a tag any quest counts; with one, a quest that has no record is passed over, as its
  // tags can't be known.
  if (tag && (quest->Record == nullptr || !quest->Record->HasTag(*tag))) return;
  Progress().Count += 1;
}

void WatchAdCountCondition::Progress::Handler::Initialize() {
  // Set only once: progress restored from storage keeps its first baseline, and ads watched since
  // then still count.
  if (!Progress().StartCount) Progress().StartCount = adsController_->WatchRewardedAds();
}

float WatchAdCountCondition::Progress::Handler::CurrentProgress() const {
  const int watched = adsController_->WatchRewardedAds();
  // Ads watched since the baseline: 12 at the start and 15 now gives 3. Before Initialize() has
  // set a baseline, the fallback makes the difference 0.
  return static_cast<float>(watched - Progress().StartCount.value_or(watched));
}

void CompleteQuestCondition::Progress::Handler::Initialize() {
  // The quest is looked up once and kept; a second Initialize() changes nothing. The manager is
  // held weakly, so it can be gone by now, which throws.
  if (quest_) return;
  const std::shared_ptr<HalvaneQuestManager> manager = questManager_.lock();
  if (!manager) throw corbelin::InvalidOperationError("The quest manager is gone");
  quest_ = manager->GetController(Condition().QuestId);
}

float CompleteQuestCondition::Progress::Handler::CurrentProgress() const {
  // Tests a flag instead of comparing for equality, so a status that has further flags beside
  // Completed counts too. With no quest found, or before Initialize(), the answer is 0.
  return YesOrNo(quest_ && HasFlag(quest_->Status(), QuestStatus::Completed));
}

float ReachHighScoreCondition::Progress::Handler::CurrentProgress() const {
  // The score itself, not a yes/no, so partial progress can be shown.
  return static_cast<float>(highScores_->GetHighScore(Condition().Key, Condition().Type));
}

float ReachLevelCondition::Progress::Handler::CurrentProgress() const {
  return YesOrNo(levels_->CurrentLevel() >= Condition().Level);
}

float AfterTimeCondition::Progress::Handler::CurrentProgress() const {
  // Strictly later: at the exact instant of Begin the answer is still 0. Both sides are brought to
  // UTC first, so a Begin given in local time compares correctly.
  return YesOrNo(UtcWall(UtcNowOnClock()) > UtcWall(Condition().Begin));
}

float BeforeTimeCondition::Progress::Handler::CurrentProgress() const {
  return YesOrNo(UtcWall(UtcNowOnClock()) < UtcWall(Condition().End));
}

float InTimeRangeCondition::Progress::Handler::CurrentProgress() const {
  // Taken once, so both bounds are tested against the same instant. Both are exclusive: a time
  // equal to Begin or End is outside.
  const Wall now = UtcWall(UtcNowOnClock());
  return YesOrNo(now > UtcWall(Condition().Begin) && now < UtcWall(Condition().End));
}

void NewDayCondition::Progress::Handler::Initialize() {
  // Kept if already stored; otherwise each new handler would restart the wait.
  if (!Progress().StartTime) Progress().StartTime = UtcNowOnClock();
}

float NewDayCondition::Progress::Handler::CurrentProgress() const {
  const auto& start = Progress().StartTime;
  // Compares calendar days, not elapsed hours: from 23:50 UTC to 00:05 is a new day after 15
  // minutes, while 00:05 to 23:55 is not. Without a start time the answer is 0.
  return YesOrNo(start && DayOf(UtcNowOnClock()) > DayOf(*start));
}

void NewWeekCondition::Progress::Handler::Initialize() {
  if (!Progress().StartTime) Progress().StartTime = UtcNowOnClock();
}

float NewWeekCondition::Progress::Handler::CurrentProgress() const {
  const auto& start = Progress().StartTime;
  // Compares the Sundays that begin the two weeks: Saturday to the next day is a new week, but
  // Sunday to the Saturday six days later is not.
  return YesOrNo(start && WeekStartOf(DayOf(UtcNowOnClock())) > WeekStartOf(DayOf(*start)));
}

void NewMonthCondition::Progress::Handler::Initialize() {
  if (!Progress().StartTime) Progress().StartTime = UtcNowOnClock();
}

float NewMonthCondition::Progress::Handler::CurrentProgress() const {
  const auto& start = Progress().StartTime;
  // Must come before the start time is dereferenced below.
  if (!start) return 0.0F;
  const std::chrono::year_month_day now(DayOf(UtcNowOnClock()));
  const std::chrono::year_month_day then(DayOf(*start));
  // The year test covers the turn of the year: from December to January the month falls from 12 to
  // 1, and only the year has grown. January 31 to February 1 holds by the month.
  return YesOrNo(now.year() > then.year() || now.month() > then.month());
}

// [SECTION] conditions as JSON

void from_json(const nlohmann::json& json, CollectCurrencyCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "CurrencyId", value.CurrencyId);
  platform::ReadIfPresent(json, "Count", value.Count);
}
void to_json(nlohmann::json& json, const CollectCurrencyCondition& value) {
  json = nlohmann::json{{"CurrencyId", value.CurrencyId}, {"Count", value.Count}};
}

void from_json(const nlohmann::json& json, CompleteQuestCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "QuestId", value.QuestId);
}
void to_json(nlohmann::json& json, const CompleteQuestCondition& value) {
  json = nlohmann::json{{"QuestId", value.QuestId}};
}

void from_json(const nlohmann::json& json, CompleteQuestCountCondition& value) {
  RequireCondition(json);
  ReadOptional(json, "Tag", value.Tag);
  platform::ReadIfPresent(json, "Count", value.Count);
}
void to_json(nlohmann::json& json, const CompleteQuestCountCondition& value) {
  json = nlohmann::json{{"Count", value.Count}};
  WriteOptional(json, "Tag", value.Tag);
}

void from_json(const nlohmann::json& json, ReachHighScoreCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "Key", value.Key);
  platform::ReadIfPresent(json, "Type", value.Type);
  // Type arrives as a plain number, and a cast enum can hold one that names no period. Valid
  // values run from 0 to one below the size of kHighScoreTypes; others are refused here, before a
  // handler could ask for a score with them.
  if (static_cast<int>(value.Type) < 0 || static_cast<int>(value.Type) >= static_cast<int>(kHighScoreTypes.size())) {
    throw platform::JsonError("member \"Type\": no period " + std::to_string(static_cast<int>(value.Type)));
  }
  platform::ReadIfPresent(json, "HighScore", value.HighScore);
}
void to_json(nlohmann::json& json, const ReachHighScoreCondition& value) {
  json = nlohmann::json{{"Key", value.Key}, {"Type", static_cast<int>(value.Type)}, {"HighScore", value.HighScore}};
}

void from_json(const nlohmann::json& json, ReachLevelCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "Level", value.Level);
}
void to_json(nlohmann::json& json, const ReachLevelCondition& value) { json = nlohmann::json{{"Level", value.Level}}; }

void from_json(const nlohmann::json& json, AfterTimeCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "Begin", value.Begin);
}
void to_json(nlohmann::json& json, const AfterTimeCondition& value) { json = nlohmann::json{{"Begin", value.Begin}}; }

void from_json(const nlohmann::json& json, BeforeTimeCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "End", value.End);
}
void to_json(nlohmann::json& json, const BeforeTimeCondition& value) { json = nlohmann::json{{"End", value.End}}; }

void from_json(const nlohmann::json& json, InTimeRangeCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "Begin", value.Begin);
  platform::ReadIfPresent(json, "End", value.End);
}
void to_json(nlohmann::json& json, const InTimeRangeCondition& value) {
  json = nlohmann::json{{"Begin", value.Begin}, {"End", value.End}};
}

// The day, week and month conditions have no members, so checking the shape is all there is to
// read; they are written as an empty object, which passes that check.
void from_json(const nlohmann::json& json, NewDayCondition&) { RequireCondition(json); }
void to_json(nlohmann::json& json, const NewDayCondition&) { json = nlohmann::json::object(); }
void from_json(const nlohmann::json& json, NewWeekCondition&) { RequireCondition(json); }
void to_json(nlohmann::json& json, const NewWeekCondition&) { json = nlohmann::json::object(); }
void from_json(const nlohmann::json& json, NewMonthCondition&) { RequireCondition(json); }
void to_json(nlohmann::json& json, const NewMonthCondition&) { json = nlohmann::json::object(); }

void from_json(const nlohmann::json& json, WatchAdCountCondition& value) {
  RequireCondition(json);
  platform::ReadIfPresent(json, "Count", value.Count);
}
void to_json(nlohmann::json& json, const WatchAdCountCondition& value) { json = nlohmann::json{{"Count", value.Count}}; }

// [SECTION] progress objects as JSON

void to_json(nlohmann::json& json, const CollectCurrencyCondition::Progress& value) {
  json = nlohmann::json{{"Count", value.Count}};
}
void from_json(const nlohmann::json& json, CollectCurrencyCondition::Progress& value) {
  RequireProgress(json);
  platform::ReadIfPresent(json, "Count", value.Count);
}
void to_json(nlohmann::json& json, const CompleteQuestCountCondition::Progress& value) {
  json = nlohmann::json{{"Count", value.Count}};
}
void from_json(const nlohmann::json& json, CompleteQuestCountCondition::Progress& value) {
  RequireProgress(json);
  platform::ReadIfPresent(json, "Count", value.Count);
}
void to_json(nlohmann::json& json, const WatchAdCountCondition::Progress& value) {
  // Made an object first, because without a baseline nothing is added and a null would not be the
  // object that reading requires.
  json = nlohmann::json::object();
  WriteOptional(json, "StartCount", value.StartCount);
}
void from_json(const nlohmann::json& json, WatchAdCountCondition::Progress& value) {
  RequireProgress(json);
  ReadOptional(json, "StartCount", value.StartCount);
}
// The start time shared by the calendar conditions. It is missing until a handler has been
// initialized, and reads back as unset.
void to_json(nlohmann::json& json, const CalendarProgress& value) {
  json = nlohmann::json::object();
  WriteOptional(json, "StartTime", value.StartTime);
}
void from_json(const nlohmann::json& json, CalendarProgress& value) {
  RequireProgress(json);
  ReadOptional(json, "StartTime", value.StartTime);
}

// For progress classes with nothing to store: their handlers work the answer out afresh. Reading
// still insists on an object. The functions have to be in this namespace, where the JSON library
// finds them through the argument's type.
#define HALVANE_EMPTY_PROGRESS_JSON(Condition)                                                    \
  void to_json(nlohmann::json& json, const Condition::Progress&) { json = nlohmann::json::object(); } \
  void from_json(const nlohmann::json& json, Condition::Progress&) { RequireProgress(json); }
HALVANE_EMPTY_PROGRESS_JSON(CompleteQuestCondition)
HALVANE_EMPTY_PROGRESS_JSON(ReachHighScoreCondition)
HALVANE_EMPTY_PROGRESS_JSON(ReachLevelCondition)
HALVANE_EMPTY_PROGRESS_JSON(AfterTimeCondition)
HALVANE_EMPTY_PROGRESS_JSON(BeforeTimeCondition)
HALVANE_EMPTY_PROGRESS_JSON(InTimeRangeCondition)
#undef HALVANE_EMPTY_PROGRESS_JSON

// [SECTION] registration

void RegisterQuestProgressTypes() {
  static std::once_flag registered;
  // Repeated or concurrent calls register once. If registering throws, the flag stays unset and
  // the next call tries again.
  std::call_once(registered, [] {
    auto& registry = platform::JsonTypeRegistry<ICondition::IProgress>::Instance();
    QuestConditionKinds::ForEach([&]<class T>() {
      // This name is what stored entries carry in "$type", so changing a kTypeName leaves existing
      // player data with a name that is no longer registered. A kind added to QuestConditionKinds
      // is registered here without further code, provided it has a kTypeName and a nested
      // Progress.
      registry.Register<typename T::Progress>(std::string(T::kTypeName) + ".Progress");
    });
  });
}

}  // namespace halvane
