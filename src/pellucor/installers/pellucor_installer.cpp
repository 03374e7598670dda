#include "pellucor/installers/pellucor_installer.h"

#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/systems/question/personal_question_system.h"
#include "pellucor/main/systems/question/questions_system.h"
#include "pellucor/main/systems/question/yes_or_no_question_system.h"

#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"
#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"
#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/notification/mobile_notification_handler.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/signal_bus_installer.h"

namespace pellucor {

void PellucorInstaller::BindSignal() { platform::DeclareSignal<ShowSkinSignal>(Container()); }

void PellucorInstaller::InstallBindings() {
  BindSignal();
  auto& container = Container();
  // Read once per visit of the main scene.
  container.Bind<PellucorRemoteConfig>().AsSingle().NonLazy();
  container.Bind<CatScaleHelper>().AsSingle();
  // The daily-reward item and pack helpers are bound here, before the
  // notification handler, by the feature that brings them.
  container.Bind<MobileNotificationHandler>().AsSingle();
  container.Bind<FeatureUnlockSystem>().AsSingle();
  container.Bind<TutorialSystem>().AsSingle();
  container.Bind<RunTimeData>().AsSingle();
  // The fly reward comes here with its screens.
  container.Bind<BubbleChatSystem>().AsSingle();
  container.Bind<QuestionsSystem>().AsSingle();
  container.Bind<YesOrNoQuestionSystem>().AsSingle();
  container.Bind<PersonalQuestionSystem>().AsSingle();
  container.Bind<PiggyBankSystem>().AsSingle();
  // Then the skin preview, by the feature that brings it.
}

}  // namespace pellucor
