#pragma once
// Declarations of the container, its installers and contexts, and the signal
// bus, for headers that only name them (pointers, references, parameters).
// Include the full header where a member is called or a binding is made.

namespace platform {

class DiContainer;
template <class Concrete, class... ContractTs>
class Binder;
enum class BindingScope { Transient, Cached, Single };

class Installer;
class SignalBusInstaller;

class Context;
class ProjectContext;
class SceneContext;
class ContainerLocator;

class SignalSink;
class SignalBus;
class SignalSubscription;
class SignalError;

}  // namespace platform
