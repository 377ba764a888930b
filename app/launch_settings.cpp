/*
 * Reads the start scene's name as a required field and refuses a name that the content lacks, with
 * an error that names the file and the field.
 */
#include "app/launch_settings.h"

#include "engine/content/fields.h"

namespace App {

void LaunchSettings::Describe(Engine::Fields& fields) {
    fields.Required("startScene", startScene);
}

void LaunchSettings::OnLoaded() {
    // Looked up without the .json ending, which only the message adds.
    const std::string scene = "scenes/" + startScene;
    if (!Engine::Shared<Engine::Content>().Exists(scene))
        throw Engine::ContentError(
            fmt::format("{}: \"startScene\": there is no scene \"{}\" (the file {}.json)", kFile, startScene, scene));
}

} // namespace App
