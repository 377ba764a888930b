// Hands analytics and ads what they need of the publishing SDK once it runs: the install's id, and the call that
// reports a paid ad impression to it.
#pragma once

namespace Game {

void ConnectPublishingSdk();

} // namespace Game
