// Pictures of models for looking at them closely: for each model one PNG of it at rest from the front, a three-quarter
// turn, the side and the back, and one of its clips, a row each with the frames spread evenly over the clip. It prints
// which clip is in which row, as the pictures carry no words.
#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// The game's own three-quarter view. A model that faces the camera is turned by half a turn plus the camera's yaw.
constexpr Engine::Vec3 kCameraDegrees{45, 35, 0};
constexpr float kFacingCamera = 180 + 35;

// Poses a model as one clip stands at a share of its length.
class ClipPose final : public Engine::Tracked, public Engine::PoseSource {
public:
    ClipPose(const Engine::Clip& clip, double progress) : _clip(clip), _progress(progress) {}
    void WritePose(std::span<Engine::PartPose> pose) const override { _clip.Sample(_progress, pose); }

private:
    const Engine::Clip& _clip;
    double _progress;
};

struct Options {
    std::vector<std::filesystem::path> contentFolders{"content"};
    std::filesystem::path outFolder = "build/look/models";
    int frames = 8;
    int cellPixels = 220;
    std::vector<std::string> models;
};

// "content/models/animals/cow.json" and "models/animals/cow" both name the cow.
std::string AssetPath(const std::string& name, const std::vector<std::filesystem::path>& folders) {
    std::filesystem::path path(name);
    path.replace_extension();
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path relative = std::filesystem::path(path).lexically_relative(folder);
        if (!relative.empty() && *relative.begin() != "..")
            return relative.generic_string();
    }
    return path.generic_string();
}

// One picture: the model at rest from four sides, or its clips one to a row. Cells are as wide and as tall as the
// model ever looks from those sides, and the copies stand on the ground so that their shadows fall as in the game.
class Sheet {
public:
    enum class Kind { Rest, Clips };

    Sheet(const Engine::Model& model, const Options& options, Kind kind)
        : _model(model), _options(options), _kind(kind) {
        Engine::Object& probe = Engine::Object::Create("probe");
        auto& shown = probe.Add<Engine::ModelRenderer>();
        shown.SetModel(model);
        _bounds = shown.LocalBounds();
        probe.SetActive(false);
        probe.Destroy();

        if (kind == Kind::Rest) {
            _turns.assign(kRestTurns.begin(), kRestTurns.end());
            _columns = static_cast<int>(kRestTurns.size());
        } else {
            for (const auto& [name, clip] : model.AllClips())
                _clips.push_back({name, &clip});
            _turns = {kClipTurn};
            _columns = options.frames;
            _rows = static_cast<int>(_clips.size());
        }

        Engine::Object& eye = Engine::Object::Create("camera");
        eye.SetRotation(Engine::FromEuler(kCameraDegrees));
        _camera = &eye.Add<Engine::Camera>();
        _camera->background = {0.96f, 0.92f, 0.84f};
        // Clips move parts past the rest pose's reach, so their cells keep more room.
        _cell = glm::max(ReachOnScreen(), Engine::Vec2(0.1f)) * (kind == Kind::Rest ? 1.1f : 1.2f);
        _camera->orthographicSize = _cell.y * _rows / 2;
        const float pixelsPerMetre =
            float(kind == Kind::Rest ? 2 : 1) * options.cellPixels / std::max(_cell.x, _cell.y);
        _pixels = glm::ivec2(glm::round(Engine::Vec2(_columns, _rows) * _cell * pixelsPerMetre));
    }

    bool IsEmpty() const { return _rows == 0; }
    glm::ivec2 PixelSize() const { return _pixels; }

    void Lay() {
        if (_kind == Kind::Rest) {
            for (std::size_t turn = 0; turn < kRestTurns.size(); ++turn)
                Place(static_cast<int>(turn), 0, kRestTurns[turn], nullptr, 0);
            return;
        }
        for (std::size_t row = 0; row < _clips.size(); ++row) {
            const Engine::Clip& clip = *_clips[row].clip;
            fmt::print("  row {}: {} ({:.2f} s{})\n", row + 1, _clips[row].name, clip.Length(),
                       clip.Loops() ? ", loops" : "");
            // A loop's last frame would repeat its first; a clip that plays once ends on its last pose.
            const int steps = clip.Loops() ? _options.frames : _options.frames - 1;
            for (int frame = 0; frame < _options.frames; ++frame)
                Place(frame, static_cast<int>(row), kClipTurn, &clip, double(frame) / steps);
        }
    }

private:
    static constexpr std::array<float, 4> kRestTurns{0, -45, -90, 180}; // Front, three-quarter, side, back.
    static constexpr float kClipTurn = -45;

    struct NamedClip {
        std::string name;
        const Engine::Clip* clip;
    };

    Engine::Quat Turn(float turn) const { return Engine::FromEuler({0, kFacingCamera + turn, 0}); }

    // The widest and tallest that the rest pose's box looks on the screen, at any of the turns.
    Engine::Vec2 ReachOnScreen() const {
        const Engine::Object& eye = _camera->GetObject();
        Engine::Vec2 reach(0);
        for (const float turn : _turns) {
            Engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (int corner = 0; corner < 8; ++corner) {
                const Engine::Vec3 point = Turn(turn) * Engine::Vec3(corner & 1 ? _bounds.max.x : _bounds.min.x,
                                                                     corner & 2 ? _bounds.max.y : _bounds.min.y,
                                                                     corner & 4 ? _bounds.max.z : _bounds.min.z);
                const Engine::Vec2 onScreen(glm::dot(point, eye.Right()), glm::dot(point, eye.Up()));
                low = glm::min(low, onScreen);
                high = glm::max(high, onScreen);
            }
            reach = glm::max(reach, high - low);
        }
        return reach;
    }

    void Place(int column, int row, float turn, const Engine::Clip* clip, double progress) {
        const Engine::Object& eye = _camera->GetObject();
        const Engine::Vec3 cell = eye.Right() * ((column - (_columns - 1) / 2.0f) * _cell.x) +
                                  eye.Up() * (((_rows - 1) / 2.0f - row) * _cell.y);
        const Engine::Vec3 middle = Turn(turn) * _bounds.Center();
        const Engine::Vec3 forward = eye.Forward();
        const float along = (middle.y - cell.y) / forward.y;
        Engine::Object& object = Engine::Object::Create("copy");
        object.SetPosition(cell - middle + forward * along);
        object.SetRotation(Turn(turn));
        auto& shown = object.Add<Engine::ModelRenderer>();
        shown.SetModel(_model);
        if (clip) {
            _poses.push_back(std::make_unique<ClipPose>(*clip, progress));
            shown.SetPoseSource(Engine::Ref<const Engine::PoseSource>(_poses.back().get()));
        }
    }

    const Engine::Model& _model;
    const Options& _options;
    Kind _kind;
    Engine::Bounds _bounds;
    std::vector<float> _turns;
    std::vector<NamedClip> _clips;
    int _columns = 1;
    int _rows = 1;
    Engine::Vec2 _cell{1};
    glm::ivec2 _pixels{1};
    Engine::Camera* _camera = nullptr;
    std::vector<std::unique_ptr<ClipPose>> _poses;
};

void Shoot(Platform::Host& host, const Engine::TypeRegistry& types, const Options& options, const std::string& path,
           Sheet::Kind kind) {
    Engine::World world(host, types, {.contentFolders = options.contentFolders});
    Sheet sheet(Engine::LoadAsset<Engine::Model>(path), options, kind);
    if (sheet.IsEmpty())
        return;
    sheet.Lay();
    host.Find<Platform::Input>()->SetScreenSize(sheet.PixelSize());
    const std::string name = path.substr(path.find('/') + 1) + (kind == Sheet::Kind::Clips ? "-clips" : "");
    const std::filesystem::path file = options.outFolder / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Engine::Renderer renderer;
    const Engine::Renderer::Stats stats = renderer.Draw(sheet.PixelSize());
    renderer.SavePng(file);
    fmt::print("  {}: {} triangles in view\n", file.string(), stats.triangles);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws models at rest and their clips as strips of frames, to PNG files.");
    app.add_option("--content", options.contentFolders, "content folders, later ones over earlier ones")
        ->allow_extra_args(false);
    app.add_option("--out", options.outFolder, "where the pictures go, in the models' own folders");
    app.add_option("--frames", options.frames, "frames a clip")->check(CLI::Range(2, 24));
    app.add_option("--cell", options.cellPixels, "pixels a picture")->check(CLI::Range(64, 1024));
    app.add_option("models", options.models, "models by asset path or file")->required();
    CLI11_PARSE(app, argc, argv);

    Platform::Host host;
    host.Provide<Platform::Input>();
    Engine::TypeRegistry types;
    App::RegisterTypes(types);
    const Platform::Window window("model shots", {64, 64}, Platform::Window::Kind::Offscreen);
    int failures = 0;
    for (const std::string& name : options.models) {
        try {
            const std::string path = AssetPath(name, options.contentFolders);
            fmt::print("{}\n", path);
            Shoot(host, types, options, path, Sheet::Kind::Rest);
            Shoot(host, types, options, path, Sheet::Kind::Clips);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {}: {}\n", name, error.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
