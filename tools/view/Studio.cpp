/*
 * Builds a small world and takes pictures of it. The constructor opens the libraries and sets up
 * two cameras, one for the subjects and one for the caption; then subjects() resolves the names
 * asked for, bring() places each, run() advances time and shoot() captures. Templates keep only
 * the components that concern their look, so their game scripts do not act while time runs.
 */
#include "tools/view/Studio.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/Scripts/MainGame/Hero/Garment.h"
#include "tools/packer/Baker.h"

namespace view {
namespace {

using namespace engine;

constexpr float kCaptionPixels = 13;

void openLibraries(const std::string& bundle) {
    const Path data = installedDataFolder();
    Library& game = world().provide(std::make_shared<Library>(data / "game.pack"));
    if (bundle == "fixtures")
        world().provide(std::make_shared<Library>(data / "fixtures.pack", &game));
    else if (!bundle.empty())
        world().provide(std::make_shared<Library>(data / "bundles" / (bundle + ".bundle"), &game));
}

// Components are switched off, not removed, so shootRoad can still read a chunk's
// TerrainInformation.
void keepOnlyTheLook(Object& object) {
    for (Component& each : object.components())
        if (!dynamic_cast<Drawable*>(&each) && !dynamic_cast<ClipRunner*>(&each) &&
            !dynamic_cast<Sky*>(&each) && !dynamic_cast<Garment*>(&each))
            each.setEnabled(false);
}

Asset<Model> lettering(std::string text) {
    for (char& letter : text)
        letter = std::isalnum(letter) || letter == '.' ? char(std::toupper(letter)) : ' ';
    Node recipe{"model"};
    recipe.children = {{"letters", {{"text", text}, {"glow", "1"}, {"weight", "0.8"}}},
                       {"panel", {{"size", "400 1.8"}, {"pos", "0 0 1"}, {"color", "#101030"}}}};
    return Model::load({"caption", packer::Baker::of("model")->bake(recipe), service<Library>()});
}

} // namespace

Studio::Studio(const Options& options, Vec2 usualSize) : options_(options) {
    // The libraries come first because the sky is loaded from them, and the display's size is set
    // before addCaptionCamera(), which reads it.
    openLibraries(options.bundle);
    service<Display>().size = options.size.value_or(usualSize);
    camera_ = Object::create("Camera").add<Camera>();
    camera_->layers = LayerMask::parse("all -Caption");
    camera_->background = options.background;
    camera_->clear = options.sky.empty() && !options.isRoad ? Clear::Color : Clear::Sky;
    if (!options.sky.empty())
        camera_->object().add<Sky>().material = service<Library>().load<Material>(options.sky);
    addCaptionCamera();
}

void Studio::addCaptionCamera() {
    auto& camera = Object::create("CaptionCamera").add<Camera>();
    camera.layers = LayerMask::parse("Caption");
    // Colour is left as the main camera drew it, and the cleared depth keeps the subjects from
    // hiding the caption.
    camera.clear = Clear::Depth;
    camera.depth = 1;
    // Half the height in pixels makes one unit a pixel. On a tile 960 high the caption sits at
    // 11.7 - 480 = -468.3, just above the lower edge.
    camera.halfHeight = service<Display>().size.y / 2;
    caption_ = Object::create("Caption").add<Mesh>();
    caption_->object().layer = layerNamed("Caption");
    caption_->object().setLocalPosition({0, kCaptionPixels * 0.9f - camera.halfHeight, 1});
    caption_->object().setLocalScale({kCaptionPixels * 0.9f, kCaptionPixels, 1});
}

std::vector<std::string> Studio::subjects() const {
    std::vector<std::string> names;
    for (const std::string& pattern : options_.names) {
        if (!pattern.ends_with('*')) {
            names.push_back(pattern);
            continue;
        }
        // Matches come models first, then templates, and a lone * matches every name of both. A
        // name that two patterns match is listed twice.
        for (const std::string_view kind : {"model", "template"})
            for (const std::string& name : service<Library>().namesOf(kind))
                if (name.starts_with(pattern.substr(0, pattern.size() - 1)))
                    names.push_back(name);
    }
    return names;
}

Object& Studio::bring(const std::string& name) {
    auto& library = service<Library>();
    // Where a model and a template share a name, the template is taken. The tint is applied to
    // bare models only.
    if (!library.has("template", name)) {
        Mesh& mesh = Object::create(name).add<Mesh>();
        mesh.model = library.load<Model>(name);
        mesh.tint = options_.tint;
        return mesh.object();
    }
    Object& original = library.loadTemplate(name);
    // The original is quietened before it is copied, so that the copy starts with its scripts
    // already off.
    original.forEachInTree(keepOnlyTheLook);
    Object& copy = instantiate(original);
    copy.setActive(true);
    return copy;
}

Camera& Studio::camera() const {
    return *camera_;
}

void Studio::run(float seconds) {
    for (int frames = roundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames)
        world_.runFrame(1.0 / Time::kFramesPerSecond);
}

Picture Studio::shoot(const std::string& caption) {
    caption_->model = lettering(caption);
    Picture picture = service<Renderer>().capture();
    // The caption is taken away again so that later draws, and the counts and times that
    // shootRoad() takes from them, leave it out.
    caption_->model = nullptr;
    return picture;
}

} // namespace view
