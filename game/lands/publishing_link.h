// Hands analytics, ads and the settings panel what they need of the publishing SDK once it runs: the install's id, the
// call that reports a paid ad impression to it, and its consent form.
#pragma once

namespace Game {

void ConnectPublishingSdk();

} // namespace Game
