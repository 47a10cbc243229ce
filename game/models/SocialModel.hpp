#pragma once

namespace game {

// Friends, requests and notifications.
class SocialModel {};

} // namespace game
