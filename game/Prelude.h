/*
 * Lifts a chosen set of engine names into the global namespace, through three namespace aliases
 * and the using-declarations at the end. Some of the names come from the headers included here,
 * while the classes listed below are only declared. A new name has to be declared in one of these
 * two ways before a using-declaration can mention it.
 */
#pragma once

// The engine's everyday vocabulary, which game code uses without its namespace. Every game header
// starts with this; a source file still includes the header of each class that it works with.

#include "engine/animation/Ease.h"
#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace engine {
// Until its own header is included, each of these is an incomplete type: a pointer or reference to
// it compiles, but a member call, a sizeof or a new does not.
class AnimationClip;
class AnimationPlayer;
class Animator;
class AudioSource;
class Body;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Curve;
class Font;
class Image;
class Material;
class Mesh;
class Model;
class Particles;
class ScrollArea;
class Slider;
class Sound;
class Sprite;
class Text;
class TextInput;
class Toggle;
class Tween;
} // namespace engine

namespace Log = engine::Log;
namespace Random = engine::Random;
namespace Time = engine::Time;

using engine::Asset, engine::Callback, engine::Component, engine::Event, engine::Object;
using engine::Color, engine::DateTime, engine::Quat, engine::Vec2, engine::Vec3, engine::Vec4;
using engine::endOfFrame, engine::nextFrame, engine::nextStep;
using engine::instantiate, engine::service, engine::world;
using engine::moveTowards, engine::nameOf, engine::roundToInt, engine::roundToLong;
using engine::Ref, engine::Routine, engine::Task;
using engine::waitRealSeconds, engine::waitSeconds, engine::waitUntil;

using engine::AnimationClip, engine::AnimationPlayer, engine::Animator;
using engine::AudioSource, engine::Sound;
using engine::Body, engine::Collider;
using engine::Button, engine::ScrollArea, engine::Slider, engine::TextInput, engine::Toggle;
using engine::Camera, engine::Material, engine::Mesh, engine::Model, engine::Particles;
using engine::Canvas, engine::CanvasGroup, engine::Font, engine::Image, engine::Sprite,
    engine::Text;
using engine::Curve, engine::Ease, engine::Tween;
