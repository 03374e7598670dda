#pragma once
// Per-screen hooks: HalvaneScreenShowServices runs every bound hook
// (IHalvaneScreenShow) whose presenter class has the short name of the
// presenter just shown; namespaces are not compared and several hooks may run
// for one screen. The template defines no hook; a game lists its own in
// ScreenShowFamily (each then bound with its interfaces, made at start-up).

#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/signals/screen_signals.h"
#include "corbelin/utilities/container/type_family.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"

namespace halvane {

class IHalvaneScreenShow {
 public:
  virtual ~IHalvaneScreenShow() = default;
  // The short class name of the presenter the hook is for.
  virtual std::string ScreenPresenter() const = 0;
  virtual void OnProcessScreenShow() = 0;
};

class HalvaneBaseScreenShow : public IHalvaneScreenShow {
 public:
  using Inject = platform::Inject<corbelin::ILogService>;
  using Interfaces = platform::Contracts<IHalvaneScreenShow>;
  explicit HalvaneBaseScreenShow(std::shared_ptr<corbelin::ILogService> logger) : logger_(std::move(logger)) {}

 protected:
  // The short name of presenter class P, for ScreenPresenter().
  template <class P>
  static std::string NameOf() {
    return platform::TypeName<P>();
  }
  const std::shared_ptr<corbelin::ILogService>& Logger() const { return logger_; }

 private:
  std::shared_ptr<corbelin::ILogService> logger_;
};

// The hooks, listed explicitly (none in the template).
using ScreenShowFamily = corbelin::TypeFamily<IHalvaneScreenShow>;

class HalvaneScreenShowServices : public platform::IInitializable {
 public:
  using Inject = platform::Inject<std::vector<std::shared_ptr<IHalvaneScreenShow>>, platform::SignalSink>;
  using Interfaces = platform::Contracts<platform::IInitializable>;

  HalvaneScreenShowServices(std::vector<std::shared_ptr<IHalvaneScreenShow>> screenShows,
                            std::shared_ptr<platform::SignalSink> signalBus)
      : screenShows_(std::move(screenShows)), signalBus_(std::move(signalBus)) {}

  void Initialize() override;
  void OnScreenShow(const corbelin::ScreenShowSignal& signal);
  const std::vector<std::shared_ptr<IHalvaneScreenShow>>& ScreenShows() const { return screenShows_; }

 private:
  std::vector<std::shared_ptr<IHalvaneScreenShow>> screenShows_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  platform::SignalSubscription subscription_;
};

}  // namespace halvane
