/*
 * Registers the service and its text helper as cached, non-lazy bindings; the service subscribes
 * to the blueprint-load signal in its constructor, so it must exist beforehand.
 */
#include "halvane/notification/notification_installer.h"

#include "halvane/notification/android_local_notification_service.h"
#include "halvane/notification/notification_mapping_helper.h"
#include "platform/di/di_container.h"

namespace halvane {

void NotificationInstaller::InstallBindings() {
  Container().BindInterfacesAndSelfTo<AndroidLocalNotificationService>().AsCached().NonLazy();
  Container().Bind<NotificationMappingHelper>().AsCached().NonLazy();
}

}  // namespace halvane
