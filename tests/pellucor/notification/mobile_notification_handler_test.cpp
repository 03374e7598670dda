// The reminders name the current cat: the handler hands the cat's name to
// the template's text helper and asks for the reminders again, and the main
// scene does so at every start once a cat is adopted.

#include "pellucor/notification/mobile_notification_handler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "halvane/notification/i_notification_service.h"
#include "halvane/notification/notification_mapping_helper.h"
#include "pellucor/models/user_data/cat_food_local_data.h"
#include "pellucor/models/user_data/cat_local_data.h"
#include "pellucor/models/user_data/piggy_bank_local_data.h"
#include "pellucor/support/story_world.h"
#include "platform/di/project_context.h"
#include "platform/notifications/notification_centre.h"

namespace pellucor {
namespace {

// Counts the set-ups asked of it.
class CountingNotificationService final : public halvane::INotificationService {
 public:
  bool IsInitialized() const override { return true; }
  platform::Task<> CheckPermission() override { return platform::Task<>::Completed(); }
  void SetUpNotification() override { ++setUps; }
  void CancelNotification() override {}
  void SendNotification(const std::string&, const std::string&, const platform::DateTime&,
                        halvane::NotificationDelay) override {}
  void SetupCustomNotification(const std::string&, std::optional<halvane::NotificationDelay>) override {}
  int setUps = 0;
};

class MobileNotificationHandlerTest : public ::testing::Test {
 protected:
  MobileNotificationHandlerTest() {
    project.Container().Bind<halvane::NotificationMappingHelper>().FromInstance(mapping).AsSingle();
    project.Container().Bind<halvane::INotificationService>().FromInstance(notifications).AsSingle();
    project.FinishInstall();
  }
  MobileNotificationHandler Handler() { return MobileNotificationHandler(cats, project.Container()); }

  platform::ProjectContext project;
  std::shared_ptr<halvane::NotificationMappingHelper> mapping = std::make_shared<halvane::NotificationMappingHelper>();
  std::shared_ptr<CountingNotificationService> notifications = std::make_shared<CountingNotificationService>();
  std::shared_ptr<UserLocalDataController> cats = std::make_shared<UserLocalDataController>(
      std::make_shared<CatLocalData>(), std::make_shared<CatFoodLocalData>(), std::make_shared<PiggyBankLocalData>());
};

TEST_F(MobileNotificationHandlerTest, BeforeAdoptionNothingChanges) {
  mapping->ReplacementCustoms = {{"other", "kept"}};
  Handler().SetupNotification();
  EXPECT_EQ(mapping->ReplacementCustoms, (std::map<std::string, std::string>{{"other", "kept"}}));
  EXPECT_EQ(notifications->setUps, 0);
}

TEST_F(MobileNotificationHandlerTest, TheCurrentCatsNameReplacesTheTokensAndTheRemindersAreSetUpAgain) {
  mapping->ReplacementCustoms = {{"other", "dropped"}};
  cats->SelectCat("Mochi");
  Handler().SetupNotification();
  EXPECT_EQ(mapping->ReplacementCustoms, (std::map<std::string, std::string>{{"user_name", "Mochi"}}))
      << "a new map with the one entry";
  EXPECT_EQ(notifications->setUps, 1);
}

// The reminders left scheduled once the main scene is in: on a later start
// they name the cat adopted earlier; on a first start, before adoption,
// they speak of the kitten to come and never name the app.
class RemindersAtStartTest : public testing::StoryWorld {
 protected:
  RemindersAtStartTest() { platform::NotificationCentre::Instance().Reset(); }
  ~RemindersAtStartTest() override { platform::NotificationCentre::Instance().Reset(); }

  // Boots at 10:00, inside the reminders' hours, and plays a second of the
  // main scene once a reminder is scheduled.
  const std::vector<platform::ScheduledNotification>& StartAndCollect() {
    using namespace std::chrono;
    clock->SetUtc(sys_days{year{2026} / March / 2} + hours(10));
    BootGame();
    const auto& scheduled = platform::NotificationCentre::Instance().Scheduled();
    EXPECT_TRUE(LoadToMain());
    EXPECT_TRUE(Play([&] { return !scheduled.empty(); }, 5));
    PlayFor(1);
    return scheduled;
  }
};

TEST_F(RemindersAtStartTest, ALaterStartNamesTheAdoptedCat) {
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":3})");
  StoreRecord("CatLocalData",
              R"({"CharacterIdToCatData":{"Mochi":{"Id":"Mochi","FamilyData":{"Id":2,"Name":"Luna"},)"
              R"("CatStat":{"Months":6,"Skin":"","HellPoint":0,"HeavenPoint":0},"CatState":0}}})");
  const auto& scheduled = StartAndCollect();
  ASSERT_FALSE(scheduled.empty());
  for (const platform::ScheduledNotification& reminder : scheduled) {
    EXPECT_NE(reminder.notification.text.find("Mochi"), std::string::npos) << reminder.notification.text;
  }
}

TEST_F(RemindersAtStartTest, AFirstStartSpeaksOfTheKittenToComeNotOfTheApp) {
  const auto& scheduled = StartAndCollect();
  ASSERT_FALSE(scheduled.empty());
  for (const platform::ScheduledNotification& reminder : scheduled) {
    EXPECT_EQ(reminder.notification.text.rfind("Your kitten ", 0), 0U) << reminder.notification.text;
    EXPECT_EQ(reminder.notification.text.find("Zephly"), std::string::npos) << reminder.notification.text;
  }
}

}  // namespace
}  // namespace pellucor
