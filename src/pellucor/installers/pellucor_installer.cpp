/*
 * Fills the main scene's container with one signal and the helpers and systems its features share.
 * InstallBindings declares the signal, makes the bindings and leaves the preview cat to
 * BindPreviewCharacter. Bindings marked NonLazy are built when the scene starts, so an error in
 * one of them shows up then; the others wait for their first request.
 */
#include "pellucor/installers/pellucor_installer.h"

#include <memory>
#include <stdexcept>

#include "halvane/daily_reward/halvane_daily_reward_view_helpers.h"
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/systems/preview_item/preview_character_system.h"
#include "pellucor/main/ui/popups/daily_reward/daily_reward_view_helpers.h"
#include "pellucor/main/systems/question/personal_question_system.h"
#include "pellucor/main/systems/question/questions_system.h"
#include "pellucor/main/systems/question/yes_or_no_question_system.h"

#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"
#include "pellucor/main/systems/fly_reward/fly_reward_system.h"
#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"
#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/notification/mobile_notification_handler.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"

namespace pellucor {

void PellucorInstaller::BindSignal() { platform::DeclareSignal<ShowSkinSignal>(Container()); }

void PellucorInstaller::InstallBindings() {
  BindSignal();
  auto& container = Container();
  // Read once per visit of the main scene.
  container.Bind<PellucorRemoteConfig>().AsSingle().NonLazy();
  container.Bind<CatScaleHelper>().AsSingle();
  // The template's daily-reward popup draws its days and rewards the game's way.
  container.Rebind<halvane::HalvaneDailyRewardItemViewHelper>().To<DailyRewardItemViewHelper>().AsCached().NonLazy();
  // Rebind takes the place of the binding already held for the template's type, where a plain Bind
  // would stand beside it.
  container.Rebind<halvane::HalvaneDailyRewardPackViewHelper>().To<DailyRewardPackViewHelper>().AsCached().NonLazy();
  container.Bind<MobileNotificationHandler>().AsSingle();
  container.Bind<FeatureUnlockSystem>().AsSingle();
  container.Bind<TutorialSystem>().AsSingle();
  container.Bind<RunTimeData>().AsSingle();
  // Under its own type only, so nothing creates it as the game is wired.
  container.Bind<FlyRewardSystem>().AsSingle();
  container.Bind<BubbleChatSystem>().AsSingle();
  container.Bind<QuestionsSystem>().AsSingle();
  container.Bind<YesOrNoQuestionSystem>().AsSingle();
  container.Bind<PersonalQuestionSystem>().AsSingle();
  container.Bind<PiggyBankSystem>().AsSingle();
  BindPreviewCharacter();
}

void PellucorInstaller::BindPreviewCharacter() {
  auto& container = Container();
  // A local copy lets the factory below capture the handle by value instead of `this`, so it does
  // not depend on the installer still existing when it runs.
  const platform::ObjectRef<platform::GameObject> preview = previewCharacterView_;
  // The copy belongs to the main scene and goes with it.
  container.Bind<PreviewCharacterView>()
      .FromMethod([preview](platform::DiContainer&) {
        // The handle is read when the view is made, not when it is bound: with an empty handle
        // installing still succeeds and the error comes at creation.
        const platform::GameObject* original = preview.Get();
        if (!original) throw std::runtime_error("The main scene was given no preview character template");
        platform::GameObject& copy = platform::Instantiate(*original);
        PreviewCharacterView* view = copy.GetComponent<PreviewCharacterView>();
        // The copy is already in the scene by now, so it is destroyed before the throw; otherwise
        // a failed creation would leave a stray object behind.
        if (!view) {
          platform::Destroy(copy);
          throw std::runtime_error("The preview character template " + original->Name() + " has no PreviewCharacterView");
        }
        // The empty first argument gives a shared_ptr that points at the view but owns nothing: no
        // deleter runs, because the component belongs to its game object. It does not keep the
        // view alive either, and a weak_ptr made from it counts as expired at once.
        return std::shared_ptr<PreviewCharacterView>(std::shared_ptr<PreviewCharacterView>(), view);
      })
      .AsSingle()
      .NonLazy();
  container.Bind<PreviewCharacterSystem>().AsSingle().NonLazy();
}

}  // namespace pellucor
