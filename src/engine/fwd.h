/*
 * Lets a header name the engine's classes and share materials, meshes and sprites without
 * including their definitions. Through the aliases meshes and sprites are read-only, while a
 * change to a material shows for everyone who shares it.
 */
#pragma once

#include <memory>

// Declarations for headers that only hold references to the engine's classes.
namespace engine {

class Animator;
class BoxCollider;
class Button;
class Camera;
class CameraNoise;
class Canvas;
class CanvasGroup;
class Collider;
class Component;
class Container;
class Graphic;
class Image;
class LayoutGroup;
class Light;
class MeshRenderer;
class NavAgent;
class NavObstacle;
class Node;
class ParticleSystem;
class PostProcessVolume;
class RectMask;
class RectTransform;
class Renderer;
class Slider;
class Text;
class TextInput;
class TrailRenderer;
class VirtualCamera;
struct Material;
struct Mesh;
struct Sprite;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<const Mesh>;
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
