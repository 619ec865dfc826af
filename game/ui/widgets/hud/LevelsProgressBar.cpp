/*
 * Builds a row of points, one per level category in order, marks them by the player's progress and
 * shrinks the row to the bar's width. OnCreate keeps the row's first scale, OnStart builds and
 * fits at once, and a later enable sets a flag that OnUpdate answers with one rebuild.
 */
#include "game/ui/widgets/hud/LevelsProgressBar.h"

#include "game/level/LevelsOrderManager.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "platform/ui/LayoutGroup.h"

namespace game::ui {
namespace {

CommonPrefabType PointTypeOf(level::LevelCategoryType category)
{
    switch (category) {
    case level::LevelCategoryType::Common:
        return CommonPrefabType::LevelsProgressPoint;
    case level::LevelCategoryType::Bonus:
        return CommonPrefabType::LevelsProgressPointBonus;
    case level::LevelCategoryType::Shop:
        return CommonPrefabType::LevelsProgressPointShop;
    default:
        return CommonPrefabType::None;
    }
}

} // namespace

void ProgressBarPoint::SetCurrentState(State state)
{
    setup_.currentState = state;
    if (state == State::None)
        return;
    setup_.incompleteStateRoot->SetActive(state == State::Incomplete);
    setup_.currentStateRoot->SetActive(state == State::Current);
    setup_.completeStateRoot->SetActive(state == State::Complete);
}

void LevelsProgressBar::OnCreate()
{
    pointsRootDefaultScale_ = setup_.pointsRoot->GetTransform().LocalScale();
}

void LevelsProgressBar::OnStart()
{
    RefreshContent();
    FitPointsRoot();
    // OnEnable has already raised the flag; left up, it would make the first OnUpdate build the
    // same row again.
    shouldRequestContent_ = false;
}

void LevelsProgressBar::OnUpdate()
{
    if (std::exchange(shouldRequestContent_, false))
        RefreshContent();
}

void LevelsProgressBar::RefreshContent()
{
    // At once, or the old points would share the row with the new ones for a frame.
    for (const Ref<ProgressBarPoint>& point : std::exchange(points_, {}))
        point->GetObject().DestroyImmediate();

    const level::LevelsOrderManager& order = *Game().LevelsOrder();
    const int currentIndex = order.CurrentLevelIndex();
    int index = 0;
    for (const level::LevelCategoryType category : order.LevelCategories()) {
        const TemplatePtr pointTemplate = ContentStorage::Instance().PrefabByType(PointTypeOf(category));
        if (auto* point =
                ObjectCreator::CreateObject<ProgressBarPoint>(pointTemplate, &setup_.pointsRoot->GetTransform())) {
            points_.push_back(point);
            if (index <= currentIndex)
                point->SetCurrentState(index < currentIndex ? ProgressBarPoint::State::Complete
                                                            : ProgressBarPoint::State::Current);
        }
        // Counts categories, not points, so one whose point could not be made still keeps the rest
        // in step. With a current index of 1, point 0 is Complete, 1 is Current, and 2 onwards
        // keep the state from their setup.
        ++index;
    }
}

void LevelsProgressBar::FitPointsRoot()
{
    RectTransform& row = *setup_.pointsRoot;
    row.GetTransform().SetLocalScale(pointsRootDefaultScale_);
    // Without the rebuild, Size() could still be that of the row before its new points. A bar 300
    // wide over a row of 400 gives 0.75; over 200 it gives 1.5, clamped to 1.
    LayoutGroup::Rebuild(row.GetObject());
    const float scale = row.Size().x > 0 ? Clamp01(RectOf(*this).Size().x / row.Size().x) : 1;
    row.GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace game::ui
