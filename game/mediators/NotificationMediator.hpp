#pragma once

namespace game {

// Mediates the notification centre.
class NotificationMediator {};

} // namespace game
