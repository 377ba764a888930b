// What the framework does before the first scene is loaded. The application calls it once.
#pragma once

namespace VornikStudio {

// Gives the platform the app's identity from `AppSettings`, and readies the save store.
void StartFramework();

} // namespace VornikStudio
