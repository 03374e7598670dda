#pragma once
// The adoption's choice between two families, each button showing a drawn
// first name as it is. A button moves the adoption on to that family's cut
// scene first and then records the family for the cat; the screen stays
// open until the adoption's next step closes all screens.

#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/items/text_button.h"

namespace pellucor {

struct SelectFamilyScreenModel {
  std::string Family1Id;
  std::string Family2Id;
};

class SelectFamilyScreenView : public platform::Cloneable<SelectFamilyScreenView, UIBaseView> {
 public:
  SelectFamilyScreenView() = default;
  SelectFamilyScreenView(const SelectFamilyScreenView&) = default;
  platform::ObjectRef<TextButton> family1Button;
  platform::ObjectRef<TextButton> family2Button;

 protected:
  void AwakeEngineEvent() override;
};

class SelectFamilyScreenPresenter
    : public halvane::HalvaneBaseScreenPresenter<SelectFamilyScreenView, SelectFamilyScreenModel> {
 public:
  static constexpr corbelin::ScreenInfo<SelectFamilyScreenPresenter> kScreenInfo{"SelectFamilyScreenView"};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, RunTimeData>;
  SelectFamilyScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<corbelin::ILogService> logService,
                              std::shared_ptr<RunTimeData> runTimeData)
      : HalvaneBaseScreenPresenter(std::move(signalBus), std::move(logService)), runTimeData_(std::move(runTimeData)) {}

  using HalvaneBaseScreenPresenter::BindData;
  platform::Task<> BindData(std::shared_ptr<SelectFamilyScreenModel> screenModel) override;

  void OnClickFamily1();
  void OnCliCKFamily2();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<RunTimeData> runTimeData_;
};

// A continue screen of the adoption set (no step of the flow opens it): its
// hand hint shows, and the button works, one second after it opens.
class AdoptScreenView : public platform::Cloneable<AdoptScreenView, UIBaseView> {
 public:
  AdoptScreenView() = default;
  AdoptScreenView(const AdoptScreenView&) = default;
  platform::ObjectRef<platform::GameObject> handTut;
  platform::ObjectRef<platform::Button> continueButton;

 protected:
  void AwakeEngineEvent() override;
  void OnEnable() override;
};

class AdoptScreenPresenter : public halvane::HalvaneBaseScreenPresenter<AdoptScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<AdoptScreenPresenter> kScreenInfo{"AdoptScreenView"};
  static constexpr double DelayTimeShowHandTut = 1.0;
  using Inject = platform::Inject<platform::SignalBus>;
  using HalvaneBaseScreenPresenter::HalvaneBaseScreenPresenter;

  platform::Task<> BindData() override;
  void Dispose() override;
  void OnClickContinue();

 private:
  platform::Subscription continueClicked_;
};

}  // namespace pellucor
