/*
 * Gives Context a newly made container, marked as project level.
 */
#include "platform/di/project_context.h"

namespace platform {

ProjectContext::ProjectContext() : Context(std::make_shared<DiContainer>(), Level::Project) {}

}  // namespace platform
