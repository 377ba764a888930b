// The land at its dustiest: every piece of a cycle's trash lying and the dust layer at full, with the player's
// vacuum switched on, so that the figures count the layer, the trash and the suction at their dearest.
#pragma once

namespace Bench {

// False where the land has no dust.
bool ThickenDust();

} // namespace Bench
