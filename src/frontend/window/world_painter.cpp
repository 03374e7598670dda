/*
 * Draws sprites, meshes and texts of the scenes through their cameras, and hashes the state behind
 * them so that a caller can tell when to draw again. A point goes from its object through the
 * world matrix to the camera's screen, and from there through the viewport to a window pixel; the
 * z of the screen point serves as its distance. Within one camera the renderers come first and the
 * texts after them, clipped to the camera's part of the window. A property newly used for drawing
 * needs a counterpart in the signature, or its change alone brings no repaint.
 */
#include "frontend/window/world_painter.h"

#include "frontend/window/window_libraries.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "frontend/text/rich_text.h"
#include "frontend/window/quad_drawer.h"
#include "frontend/window/text_renderer.h"
#include "frontend/window/texture_cache.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_filter.h"
#include "platform/rendering/camera_draw_list.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world_text.h"

namespace frontend {
namespace {

// A world text's line height, in game pixels.
constexpr float kWorldTextPixels = 44.0F;
constexpr platform::Color kWorldText{0.16F, 0.16F, 0.19F, 1.0F};
// A mesh whose renderer has no material.
constexpr platform::Color kUnpainted{0.75F, 0.75F, 0.78F, 1.0F};

// The y axis turns over on the way, so the window's upper left comes from the rectangle's top, y
// plus height. The start is rounded down and the size up: 10.3 and 20.5 give 10 and 21.
SDL_Rect WindowRectOf(const platform::Rect& screen, const Viewport& viewport) {
  const glm::vec2 upperLeft = viewport.ToWindow({screen.x, screen.y + screen.height});
  const glm::vec2 lowerRight = viewport.ToWindow({screen.x + screen.width, screen.y});
  return {static_cast<int>(std::floor(upperLeft.x)), static_cast<int>(std::floor(upperLeft.y)),
          static_cast<int>(std::ceil(lowerRight.x - upperLeft.x)), static_cast<int>(std::ceil(lowerRight.y - upperLeft.y))};
}

// White leaves the other colour as it is, which is why it serves sprites without a material.
platform::Color Multiply(const platform::Color& a, const platform::Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

platform::Color MaterialColor(const platform::Renderer& renderer, const platform::Color& otherwise) {
  const auto& material = renderer.SharedMaterial();
  return material ? material->GetColor() : otherwise;
}

// The near plane itself is out and the far plane is in: with planes at 0.3 and 100, a distance of
// 0.3 is dropped and 100 is kept.
bool InFront(const platform::Camera& camera, float distance) {
  return distance > camera.NearClipPlane() && distance <= camera.FarClipPlane();
}

// "Parent/Name": a world object's name with its parent's, which names the
// thing a player sees ("Fish/Body").
std::string WorldObjectName(const platform::Component& component) {
  // Only the direct parent is named, however deep the object sits; an object without one gives its
  // bare name.
  const platform::GameObject& object = component.GetGameObject();
  const platform::Transform* parent = object.GetTransform().Parent();
  return parent ? parent->GetGameObject().Name() + "/" + object.Name() : object.Name();
}

// The whole window rectangle of a sprite, cut by the camera's part of the
// window or not: what a player cannot see of it is still part of it.
DrawnRect WindowBoxOf(const std::array<glm::vec2, 4>& corners, const Viewport& viewport) {
  // All four corners are compared, because a turned sprite can have any of them outermost, and
  // because the lower edge in game points has the larger y in the window.
  glm::vec2 lo = viewport.ToWindow(corners[0]);
  glm::vec2 hi = lo;
  for (const glm::vec2& corner : corners) {
    lo = glm::min(lo, viewport.ToWindow(corner));
    hi = glm::max(hi, viewport.ToWindow(corner));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// The objects are looked up once and shared by all cameras. Cameras paint in the order of the
// list, so a later one covers an earlier one where their parts overlap.
void WorldPainter::Draw(const platform::SceneManager& scenes, const Viewport& viewport, DrawList* record) {
  const std::vector<platform::Renderer*> renderers = scenes.FindObjectsOfType<platform::Renderer>();
  const std::vector<platform::WorldText*> texts = scenes.FindObjectsOfType<platform::WorldText>();
  if (renderers.empty() && texts.empty()) return;
  for (platform::Camera* camera : platform::Camera::AllCameras()) {
    // A camera with a target texture is painted into it (CameraTargetPainter).
    if (!camera->IsActiveAndEnabled() || camera->TargetTexture()) continue;
    DrawCamera(*camera, renderers, texts, viewport, record);
  }
}

// Draws for the camera given without asking whether it is enabled or has a target texture. The
// output goes to whatever target the renderer has at that moment, and nothing is recorded.
void WorldPainter::DrawThrough(const platform::Camera& camera, const platform::SceneManager& scenes,
                               const Viewport& viewport) {
  DrawCamera(camera, scenes.FindObjectsOfType<platform::Renderer>(), scenes.FindObjectsOfType<platform::WorldText>(),
             viewport, nullptr);
}

void WorldPainter::DrawCamera(const platform::Camera& camera, const std::vector<platform::Renderer*>& renderers,
                              const std::vector<platform::WorldText*>& texts, const Viewport& viewport,
                              DrawList* record) {
  const SDL_Rect clip = WindowRectOf(camera.PixelRect(), viewport);
  // The clip stays on the renderer until it is removed at the end of this method, so a return
  // added in between would have to remove it too.
  Sdl().RenderSetClipRect(renderer_, &clip);
  // The camera's draw list sets the order, and what comes later covers what came before. A
  // renderer that is neither a sprite nor a mesh is passed over.
  for (const platform::Renderer* renderer : platform::CameraDrawList(camera, renderers)) {
    if (const auto* sprite = dynamic_cast<const platform::SpriteRenderer*>(renderer)) {
      DrawSprite(camera, *sprite, viewport, record);
    } else if (const auto* mesh = dynamic_cast<const platform::MeshRenderer*>(renderer)) {
      DrawMesh(camera, *mesh, viewport);
    }
  }
  // Texts follow after all renderers, so they lie over sprites and meshes whatever their distance.
  for (const platform::WorldText* text : texts) {
    if (!text->IsActiveAndEnabled()) continue;
    const glm::vec3 at = camera.WorldToScreenPoint(text->GetTransform().Position());
    // Tested before x and y are used, since a point behind the camera can still project onto the
    // screen.
    if (!InFront(camera, at.z)) continue;
    // At scale 0.5 a line is 22 pixels high, and the text gets a box of 440 by 28.6.
    const float line = kWorldTextPixels * viewport.scale;
    const TextImage* image = texts_.Layout(StripColorTags(text->GetText()), {line * 20.0F, line * 1.3F},
                                           static_cast<int>(line));
    if (!image) continue;
    const glm::vec2 center = viewport.ToWindow({at.x, at.y});
    Tint(image->texture, kWorldText);
    // The image is centred on the object's point and placed on whole pixels at its own size, so
    // the copy does not stretch the letters.
    const SDL_Rect dst{static_cast<int>(std::lround(center.x - image->width * 0.5F)),
                       static_cast<int>(std::lround(center.y - image->height * 0.5F)), image->width, image->height};
    Sdl().RenderCopy(renderer_, image->texture, nullptr, &dst);
    if (record) {
      const DrawnRect ink{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                          static_cast<float>(dst.h)};
      // The box is the one given to the layout, centred on the same point: 10 and 0.65 lines are
      // half of 20 and 1.3. The ink is the smaller or larger area the image really takes.
      record->Add(DrawnText{StripColorTags(text->GetText()), image->layout.lines,
                            {center.x - line * 10.0F, center.y - line * 0.65F, line * 20.0F, line * 1.3F}, ink,
                            WorldObjectName(*text), DrawnLayer::World});
    }
  }
  // Null turns clipping off; otherwise whatever is drawn next would be cut to this camera's part.
  Sdl().RenderSetClipRect(renderer_, nullptr);
}

void WorldPainter::DrawSprite(const platform::Camera& camera, const platform::SpriteRenderer& renderer,
                              const Viewport& viewport, DrawList* record) {
  const auto& sprite = renderer.GetSprite();
  // A texture set on the renderer's material (a skin) is drawn whole in place
  // of the sprite's picture, over the sprite's rectangle; without a sprite,
  // at the default 100 pixels a unit around the object.
  const auto& material = renderer.SharedMaterial();
  const std::shared_ptr<const platform::Texture> skin = material ? material->MainTexture() : nullptr;
  const std::shared_ptr<const platform::Texture> texture = skin ? skin : sprite ? sprite->GetTexture() : nullptr;
  // Past this line there is a texture, and without a skin it came from the sprite. The uses of the
  // sprite further down for its rectangle and name rely on that and do not test it again.
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
  // Without a sprite, a texture of 200 by 100 pixels covers 2 by 1 units.
  const platform::Bounds local =
      sprite ? sprite->LocalBounds()
             : platform::Bounds{glm::vec3(0.0F), glm::vec3(static_cast<float>(texture->Width()) / 100.0F,
                                                          static_cast<float>(texture->Height()) / 100.0F, 0.0F)};
  const glm::vec3 lo = local.Min();
  const glm::vec3 hi = local.Max();
  const glm::mat4 toWorld = renderer.GetTransform().LocalToWorldMatrix();
  // The corners run lower left, upper left, upper right, lower right, and the picture is drawn
  // with them in this order. The sprite is flat, so z is 0 before the object's matrix applies.
  const glm::vec3 points[4] = {{lo.x, lo.y, 0.0F}, {lo.x, hi.y, 0.0F}, {hi.x, hi.y, 0.0F}, {hi.x, lo.y, 0.0F}};
  std::array<glm::vec2, 4> corners{};
  for (int i = 0; i < 4; ++i) {
    // The fourth component of 1 lets the matrix move the point as well as turn and scale it.
    const glm::vec3 world(toWorld * glm::vec4(points[i], 1.0F));
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    corners[static_cast<std::size_t>(i)] = {screen.x, screen.y};
  }
  SDL_Rect source{0, 0, texture->Width(), texture->Height()};
  if (!skin) {
    // Sprite rectangles count rows from the bottom of the texture.
    const platform::SpriteRect& r = sprite->Rect();
    // In a texture 256 high, a sprite at y 0 with height 64 starts at row 192 from the top.
    source = {r.x, texture->Height() - (r.y + r.height), r.width, r.height};
  }
  quads_.DrawPicture(texture, source, corners,
                     Multiply(renderer.GetColor(), MaterialColor(renderer, platform::Color::White())), viewport);
  if (record) {
    record->Add(DrawnImage{skin ? skin->Name() : sprite->Name(), WindowBoxOf(corners, viewport),
                           textures_.IsStandIn(texture), WorldObjectName(renderer), DrawnLayer::World});
  }
}

// There is no depth buffer here: faces are sorted by distance and painted from far to near, each
// in one flat colour.
void WorldPainter::DrawMesh(const platform::Camera& camera, const platform::MeshRenderer& renderer,
                            const Viewport& viewport) {
  const auto* filter = renderer.GetComponent<platform::MeshFilter>();
  const platform::Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
  if (!mesh || mesh->Triangles().empty()) return;
  const glm::mat4 toWorld = renderer.GetTransform().LocalToWorldMatrix();
  const std::vector<glm::vec3>& local = mesh->Vertices();
  // Both sets of points are kept: the world points give the faces' normals, the screen points
  // their place and distance.
  std::vector<glm::vec3> world(local.size());
  std::vector<glm::vec3> screen(local.size());
  for (std::size_t i = 0; i < local.size(); ++i) {
    world[i] = glm::vec3(toWorld * glm::vec4(local[i], 1.0F));
    screen[i] = camera.WorldToScreenPoint(world[i]);
  }
  const platform::Color base = MaterialColor(renderer, kUnpainted);
  // The camera looks along its own z axis, so the reverse points back to the viewer. One direction
  // serves all faces, also under perspective.
  const glm::vec3 toCamera = -glm::normalize(glm::vec3(camera.GetTransform().Rotation() * glm::vec3(0, 0, 1)));
  struct Face {
    int a, b, c;
    float distance;
    float light;
  };
  std::vector<Face> faces;
  const std::vector<int>& indices = mesh->Triangles();
  // The condition leaves out an incomplete last triple: 7 indices give two faces. Each index must
  // lie within the mesh's vertices.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int a = indices[t];
    const int b = indices[t + 1];
    const int c = indices[t + 2];
    // The mean of the corners stands for the face: distances 4, 5 and 9 give 6. A face is kept or
    // dropped whole, not cut at a clip plane.
    const float distance = (screen[a].z + screen[b].z + screen[c].z) / 3.0F;
    if (!InFront(camera, distance)) continue;
    const glm::vec3 normal = glm::cross(world[b] - world[a], world[c] - world[a]);
    // Three points on one line give a length of 0, and dividing by it would spoil the colour, so
    // such a face counts as fully facing. The absolute value below lights front and back alike,
    // whatever the winding.
    const float length = glm::length(normal);
    // Faces turned away from the camera are darker; flat ones (2D meshes) are lit fully.
    const float facing = length > 0.0F ? std::abs(glm::dot(normal / length, toCamera)) : 1.0F;
    // The light runs from 0.55 for a face seen edge-on to 1.0 for one seen straight on; one turned
    // by 60 degrees gets 0.775.
    faces.push_back({a, b, c, distance, 0.55F + 0.45F * facing});
  }
  std::sort(faces.begin(), faces.end(), [](const Face& x, const Face& y) { return x.distance > y.distance; });
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(faces.size() * 3);
  for (const Face& face : faces) {
    // The light scales red, green and blue but not alpha, so a darker face does not become more
    // transparent.
    const SDL_Color color{ColorChannel(base.r * face.light), ColorChannel(base.g * face.light),
                          ColorChannel(base.b * face.light), ColorChannel(base.a)};
    // Each face gets three vertices of its own, since neighbours that share a corner may differ in
    // colour.
    for (int index : {face.a, face.b, face.c}) {
      const glm::vec2 at = viewport.ToWindow({screen[index].x, screen[index].y});
      vertices.push_back({{at.x, at.y}, color, {0.0F, 0.0F}});
    }
  }
  if (!vertices.empty()) {
    // One call draws the whole mesh in the order of the array, which keeps the sorting. Without a
    // texture the vertex colours alone count.
    Sdl().RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }
}

// Follows the same objects as the drawing but draws nothing, and passes each value to the caller's
// function, so the order of the lists is part of the result.
void WorldPainter::AddToSignature(const platform::SceneManager& scenes,
                                  const std::function<void(std::uint64_t)>& mix) const {
  const std::vector<platform::Renderer*> renderers = scenes.FindObjectsOfType<platform::Renderer>();
  const std::vector<platform::WorldText*> texts = scenes.FindObjectsOfType<platform::WorldText>();
  if (renderers.empty() && texts.empty()) return;  // nothing is drawn in the world: the cameras do not matter
  auto mixFloat = [&mix](float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    mix(bits);
  };
  auto mixMatrix = [&mixFloat](const glm::mat4& m) {
    for (int col = 0; col < 4; ++col) {
      for (int row = 0; row < 4; ++row) mixFloat(m[col][row]);
    }
  };
  auto mixColor = [&mixFloat](const platform::Color& c) {
    mixFloat(c.r);
    mixFloat(c.g);
    mixFloat(c.b);
    mixFloat(c.a);
  };
  for (const platform::Camera* camera : platform::Camera::AllCameras()) {
    // The state goes in as a value of its own, so switching a camera on or off changes the
    // signature even if it does not move.
    mix(camera->IsActiveAndEnabled() ? 1 : 0);
    mixMatrix(camera->GetTransform().LocalToWorldMatrix());
    mixFloat(camera->Orthographic() ? camera->OrthographicSize() : camera->FieldOfView());
  }
  for (const platform::Renderer* renderer : renderers) {
    // An inactive renderer adds nothing; when it is switched off its values drop out, and that
    // changes the result.
    if (!renderer->IsActiveAndEnabled()) continue;
    mix(reinterpret_cast<std::uintptr_t>(renderer));
    mixMatrix(renderer->GetTransform().LocalToWorldMatrix());
    // The layer fills the upper 32 bits and the order the lower. Going through an unsigned 32-bit
    // type keeps a negative order out of the layer's half: layer 2 with order -1 gives
    // 0x2FFFFFFFF.
    mix(static_cast<std::uint64_t>(renderer->SortingLayerID()) << 32 | static_cast<std::uint32_t>(renderer->SortingOrder()));
    if (const auto& material = renderer->SharedMaterial()) {
      mixColor(material->GetColor());
      if (const auto& skin = material->MainTexture()) {
        mix(reinterpret_cast<std::uintptr_t>(skin.get()));
        mix(static_cast<std::uint64_t>(skin->ApplyCount()));
      }
    }
    if (const auto* sprite = dynamic_cast<const platform::SpriteRenderer*>(renderer)) {
      // A missing sprite goes in as a null address, so setting or removing one is noticed.
      mix(reinterpret_cast<std::uintptr_t>(sprite->GetSprite().get()));
      if (sprite->GetSprite() && sprite->GetSprite()->GetTexture()) {
        mix(static_cast<std::uint64_t>(sprite->GetSprite()->GetTexture()->ApplyCount()));
      }
      mixColor(sprite->GetColor());
    } else if (const auto* filter = renderer->GetComponent<platform::MeshFilter>()) {
      if (const platform::Mesh* mesh = filter->SharedMesh().get()) {
        mix(reinterpret_cast<std::uintptr_t>(mesh));
        // A mesh can be altered while its address stays the same, so its vertices are mixed one by
        // one. The cost grows with the vertex count at every signature.
        for (const glm::vec3& v : mesh->Vertices()) {
          mixFloat(v.x);
          mixFloat(v.y);
          mixFloat(v.z);
        }
        mix(mesh->Triangles().size());
      }
    }
  }
  for (const platform::WorldText* text : texts) {
    if (!text->IsActiveAndEnabled()) continue;
    // Texts go in by content, so replacing one by an equal text at the same place leaves the
    // signature unchanged.
    mix(std::hash<std::string>{}(text->GetText()));
    mixMatrix(text->GetTransform().LocalToWorldMatrix());
  }
}

}  // namespace frontend
