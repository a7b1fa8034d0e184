/*
 * Keeps one cell's type, its saved copy and what stands on it. Init records the scene's type, Load
 * may replace it with the saved one, and AnalyzeCell then derives Internal or Road from the
 * neighbours. Once the trace has linked the cell to the ones before and after it, SpawnRoadPreafab
 * picks a piece to fit the bend. Changes of type reach the tile dictionary through Save, while
 * writing the dictionary out is the grid's work.
 */
#include "gameplay/map/grid_object.h"

#include <fmt/format.h>

#include "engine/pool/pool.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_tiles_controller.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/neighbours_checker.h"
#include "gameplay/map/prefabs_holders.h"
#include "gameplay/objects/resource.h"

using namespace engine;

namespace {

constexpr Vec3 kPieceOffset{0, 0.3f, 0};
constexpr float kDropInHeight = 2;
constexpr float kDropInTime = 0.5f;
constexpr float kWarmBlend = 40;  // and minus that is cold
constexpr float kBlendContrast = 15;
constexpr float kBlendTime = 4;

// In degrees between two unit vectors; positive for a turn to the right.
float TurnAngle(Vec3 from, Vec3 to) {
    // A zero vector has no direction, so it counts as going straight on.
    if (from == kZero || to == kZero) return 0;
    // Rounding can push the dot product of unit vectors just past 1, where acos would give NaN.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)));
    // From (0, 0, 1) to (1, 0, 0) the cross product has y = 1, which gives +90. Opposite vectors
    // have a zero cross product and give +180.
    return glm::cross(from, to).y >= 0 ? angle : -angle;
}

}  // namespace

void GridObject::Construct(GameTilesController& gameTilesController) {
    _gameTilesController = gameTilesController;
}

void GridObject::Init() {
    isOddRow = placeInGrid.x % 2 == 1;
    neighboursChecker->Init(*grid, placeInGrid, *this);
    if (hexSpriteRederer) hexSpriteRederer->node.SetActive(false);
    if (spriteRenderer) spriteRenderer->node.SetActive(false);
    if (costText) costText->node.SetActive(false);
    _saveData = {id, type};
    // CanBecome and RestoreSceneType compare with this or return to it, so it must be taken before
    // Load changes the type.
    _sceneType = type;
    if (_terrainTransform) _terrainRenderer = _terrainTransform->GetInChildren<MeshRenderer>();
}

// Road, Internal and Empty cells don't block. An isthmus does until it is turned into another
// type.
bool GridObject::IsBlocked() const {
    return type == GridObjectType::Resource || type == GridObjectType::Locked ||
           type == GridObjectType::Isthmus;
}

void GridObject::Load() {
    const TileSaveData* saved = _gameTilesController->Tiles().Find(id);
    // A cell without a saved tile keeps the scene's type and adds its own entry.
    if (!saved) return Save();
    type = _saveData.tileType = saved->tileType;
    _isStored = true;
    if (type == GridObjectType::Resource) return;
    // The saved type says that the resource is gone, so its node must not show in the scene.
    if (auto* resource = node.GetInChildren<Resource>()) resource->node.SetActive(false);
}

void GridObject::Save() {
    // Every rebuild saves every cell, and all but a few have nothing new to say. A map that is only being
    // checked has nowhere to save to.
    if ((_isStored && _saveData.tileType == type) || !_gameTilesController) return;
    _saveData.tileType = type;
    _gameTilesController->Tiles()[_saveData.tileId] = _saveData;
    _isStored = true;
}

bool GridObject::CanBecome(GridObjectType savedType, bool isLevelWon) const {
    // CheckForLevelComplete locks leftover resource cells only on a win, so this pair is
    // impossible in an unfinished level.
    if (_sceneType == GridObjectType::Resource && savedType == GridObjectType::Locked) return isLevelWon;
    // Follows AnalyzeCell: a cell with no blocked neighbours turns Internal even if it was Locked,
    // but a Locked cell never turns into Road.
    return savedType == _sceneType || savedType == GridObjectType::Internal ||
           (savedType == GridObjectType::Road && _sceneType != GridObjectType::Locked);
}

void GridObject::RestoreSceneType() {
    type = _sceneType;
    // Makes the next Save write the entry even if the type matches the last one saved, as the
    // dictionary may have been cleared.
    _isStored = false;
    if (auto* resource = node.GetInChildren<Resource>(true)) resource->node.SetActive(true);
}

GridObjectType GridObject::AnalyzeCell() {
    if (type == GridObjectType::Road) ShowMarker(emptyVisuals);
    // A resource changes only by being used up, never by what surrounds it.
    if (type == GridObjectType::Resource) return type;
    // No blocked neighbours makes the cell Internal. With some, a Resource among the neighbours
    // makes it Road unless it is Locked. Otherwise it keeps its type: a Road cell whose blocked
    // neighbours are all Locked stays Road.
    if (neighboursChecker->CountBlocked() == 0) {
        SetAsInternal();
        Save();
    } else if (type != GridObjectType::Locked &&
               neighboursChecker->GetNeighboursByType(GridObjectType::Resource).Count() > 0) {
        SetAsRoad();
        Save();
    }
    // Lets the next trace consider the cell again.
    isExcludedThisItteration = false;
    return type;
}

void GridObject::SetAsInternal() {
    ClearRoad();
    SetType(GridObjectType::Internal, blockedVisuals);
}

void GridObject::SetAsRoad() {
    type = GridObjectType::Road;
    const auto hasLeftRoad = [](const GridObject* cell) {
        return cell && cell->type != GridObjectType::Road;
    };
    // A missing link doesn't count as having left. If either linked cell is no longer Road, just
    // the backward link is dropped and the forward one stays.
    if (hasLeftRoad(prevoiusRoadPart) || hasLeftRoad(nextRoadPart)) prevoiusRoadPart = nullptr;
}

void GridObject::RemoveResourceFromCell() {
    // A cell that opens joins the road at the next rebuild, which also checks for the win. One
    // that can't open keeps its Resource type, so it is taken off the list to win by and the check
    // is made here.
    if (neighboursChecker->CanBeUnlocked()) return SetType(GridObjectType::Road, emptyVisuals);
    std::erase(grid->startResources, this);
    grid->CheckForLevelComplete();
}

Vec3 GridObject::RoadPosition() const {
    return node.Position() + kPieceOffset;
}

void GridObject::SpawnRoadPreafab() {
    // Both links must be set, since the piece is shaped by the way in and the way out.
    const Vec3 here = node.Position();
    const Vec3 next = nextRoadPart->node.Position();
    const float angle =
        TurnAngle(Normalized(here - prevoiusRoadPart->node.Position()), Normalized(next - here));
    const RoadTypePrefab& shape = grid->prefabsHolder->GetRoad(
        placeInGrid - prevoiusRoadPart->placeInGrid, nextRoadPart->placeInGrid - placeInGrid, angle);
    // A piece of the same shape stays where it is and is only turned, so a rebuild drops in new
    // pieces just where the road has changed.
    if (shape.type != currentRoadType) {
        ClearRoad();
        currentRoadType = shape.type;
        RoadPrefab = Pool::Spawn(shape.prefab, {RoadPosition(), kNoRotation, &node});
        RoadPrefab->Spawn(next, *this);
        // Ends any tween still running on the piece, so that it can't pull against the drop.
        tween::Kill(RoadPrefab->node, true);
        // The piece starts 2 above the cell and comes to rest 0.3 above it, a fall of 1.7.
        RoadPrefab->node.SetPosition(here + kUp * kDropInHeight);
        tween::Move(RoadPrefab->node, RoadPosition(), kDropInTime).SetEase(Ease::OutBounce);
    }
    RoadPrefab->node.SetForward(Normalized(next - here));
}

void GridObject::ClearRoad() {
    if (RoadPrefab) Pool::Despawn(RoadPrefab->node);
    RoadPrefab = nullptr;
    // Without this, the next SpawnRoadPreafab could take the old shape for still present and use a
    // null piece.
    currentRoadType = RoadType::None;
}

void GridObject::PlayLandingAnimation() {
    // Needs a piece on the cell. The steps run one after another and take 0.5 seconds: two of 0.1
    // for the scale, then 0.3 for the fall.
    Node& piece = RoadPrefab->node;
    piece.SetPosition(node.Position() + kUp * 1.5f);
    piece.SetLocalScale(0.2f);
    seq = Sequence(this)
              .Append(tween::Scale(piece, 1.2f, 0.1f))
              .Append(tween::Scale(piece, 1, 0.1f))
              .Append(tween::Move(piece, RoadPosition(), 0.3f));
}

void GridObject::SetDissolveValue(float value) {
    static const std::string kProperty = "_BlendingContrast";
    // Kept even without a renderer, because the tween in SetWarm reads its current value from
    // here.
    _dissolveValue = value;
    _materialPropertyBlock.SetVector(kProperty, Vec4(Vec3(kBlendContrast), value));
    if (_terrainRenderer) _terrainRenderer->properties = _materialPropertyBlock;
}

void GridObject::SetValues(GridController& owner, Vector3Int place, bool isOdd) {
    grid = &owner;
    placeInGrid = place;
    isOddRow = isOdd;
    // The id is the key of the saved tile, such as "(3, 0, 5)", so another format would no longer
    // find existing saves.
    id = fmt::format("({}, {}, {})", place.x, place.y, place.z);
    if (hexSpriteRederer) hexSpriteRederer->color = isOdd ? Color(0, 0, 1, 0.05f) : Color(0, 1, 0, 0.05f);
}

void GridObject::SetAsResource() {
    ClearRoad();
    SetType(GridObjectType::Resource, resoucesVisual);
}

void GridObject::TryRemoveIsthmus() {
    if (type == GridObjectType::Isthmus && neighboursChecker->CanBeUnlocked()) SetAsRoad();
}

void GridObject::SetType(GridObjectType newType, const SpritePtr& marker) {
    type = newType;
    ShowMarker(marker);
}

void GridObject::ShowMarker(const SpritePtr& marker) {
    if (spriteRenderer) spriteRenderer->sprite = marker;
}

void GridObject::SetWarm(bool warm) {
    // Asking for the present state does nothing, so the blend doesn't restart. A new cell counts
    // as cold.
    if (std::exchange(_isTerrainUp, warm) == warm) return;
    const float end = warm ? kWarmBlend : -kWarmBlend;
    // Starts from the opposite extreme: warming sets -40 at once and reaches 40 after 4 seconds.
    SetDissolveValue(-end);
    tween::Float(
        this, [this] { return _dissolveValue; }, [this](float value) { SetDissolveValue(value); }, end,
        kBlendTime);
}
