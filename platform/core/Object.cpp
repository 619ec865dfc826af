/*
 * Numbers objects from one atomic counter, so constructors on different threads still get distinct
 * ids.
 */
#include "platform/core/Object.h"

namespace platform {
namespace {

std::atomic<int> lastInstanceId = 0;

} // namespace

Object::Object() : instanceId_(++lastInstanceId) {}

} // namespace platform
