#pragma once
// Binds the game-data reader's services, its tables and its signals, in
// this order: PreProcessBlueprintMobile (cached, eager); FetchBlueprintInfo
// and BlueprintDownloader (visible only to BlueprintReaderManager);
// BlueprintReaderManager (cached, on first request); BlueprintConfig (the
// foundation configuration's entry; the defaults, which select resource
// mode, when it has none; its data folder is the preference store's); every
// class of the blueprint table family (each to itself, cached, eager); and
// the signals LoadBlueprintDataSucceedSignal, LoadBlueprintDataProgressSignal
// and ReadBlueprintProgressSignal. Needs the signal bus, VardoConfig,
// ILogService and IHandleUserDataServices bound before.

#include "platform/di/installer.h"

namespace corbelin {

class BlueprintServicesInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
