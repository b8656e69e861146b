/*
 * Keeps a carousel's cells in step with its scroll position. Cells come from children already in
 * the content, from copies made ahead, or from pools as slots come into view, and AddCell enters
 * them in m_Cells under their data index. UpdateCells clears the viewport marks, lets PlaceCells
 * mark and pose the cells in range, and then takes away those left unmarked. A pooled cell goes
 * back to its pool and loses its entry, while one without a pool is hidden and keeps it.
 */
#include <cmath>
#include <limits>

#include "behaviour/carousel/CarouselScrollView.h"
#include "behaviour/carousel/CarouselTriggers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Numbers.h"
#include "foundation/utils/GameUtils.h"
#include "foundation/variables/VariableUtils.h"
#include "runtime/effects/PoolManager.h"

namespace QuilloTools {
namespace {

int CountOf(const Ref<IVariable>& variable) {
    return variable ? VariableUtils::GetResult<int>(variable) : 0;
}

Handle<GameObject> TemplateOf(const Ref<IVariable>& variable) {
    return variable ? GameUtils::GetObject<GameObject>(variable->result()) : nullptr;
}

// No source gives no pool, which PoolFor reads as having no placeholders.
Ref<FastPool> PoolOf(const Handle<GameObject>& source) {
    return source ? PoolManager::instance().MakeFastPool(source, -1, -1) : nullptr;
}

} // namespace

Handle<CarouselScrollView::Cell> CarouselScrollView::GetCell(int loopDataIndex) const {
    const auto found = m_Cells.find(loopDataIndex);
    return found == m_Cells.end() ? nullptr : found->second.cell;
}

// The order in which the animators are found fixes the data indices, and their number becomes the
// cell count whatever the count variables hold.
void CarouselScrollView::AdoptChildren() {
    const std::vector<Handle<Animator>> animators = m_Content->GetComponentsInChildren<Animator>(Inactive::Include);
    m_CellCount = static_cast<int>(animators.size());
    for (int i = 0; i < m_CellCount; ++i)
        AddCell(i, &animators[i]->gameObject());
}

void CarouselScrollView::PrepareTemplates() {
    // With 3 items and a minimum of 5 there are 5 cells, and PoolFor gives indices 3 and 4
    // placeholders if there is a pool of them.
    m_CellCount = std::max(CountOf(m_MinCellCount), CountOf(m_ItemCount));
    const Handle<GameObject> source = TemplateOf(m_CellPrefabs);
    if (!source)
        return;
    if (m_DisableAutoCache) {
        for (int i = 0; i < m_CellCount; ++i)
            AddCell(i, GameObject::Instantiate(*source, m_Content));
    } else {
        m_PoolPrefabs = PoolOf(source);
        m_PoolPlaceHoldPrefabs = PoolOf(TemplateOf(m_CellPlaceholderPrefabs));
    }
}

void CarouselScrollView::AddCell(int index, const Handle<GameObject>& object, Ref<FastPool> pool) {
    // The cell is initialised and filled before it is shown, since UpdateData writes to the
    // variable that Init finds.
    const Handle<Cell> cell = PackageCellGo(object);
    m_Cells[index] = {cell, std::move(pool)};
    cell->UpdateData(index);
    cell->SetVisible(true);
}

Handle<CarouselScrollView::Cell> CarouselScrollView::PackageCellGo(const Handle<GameObject>& object) const {
    if (object->parent() != m_Content.get())
        object->SetParent(m_Content);
    object->transform().setLocalPosition(Vec3(0));
    object->transform().setLocalScale(Vec3(1));
    const Handle<Cell> cell = GameUtils::GetOrAddComponent<Cell>(*object);
    cell->Init();
    return cell;
}

Ref<FastPool> CarouselScrollView::PoolFor(int index) const {
    if (!m_PoolPlaceHoldPrefabs)
        return m_PoolPrefabs;
    const int itemCount = CountOf(m_ItemCount);
    return index >= itemCount && itemCount < CountOf(m_MinCellCount) ? m_PoolPlaceHoldPrefabs : m_PoolPrefabs;
}

void CarouselScrollView::UpdateCells() {
    // Entries whose cell is gone are dropped first, so the loop below can use GetCell without a
    // null check.
    std::erase_if(m_Cells, [](const auto& entry) { return !entry.second.cell; });
    const std::vector<int> indices = LiveIndices();
    for (const int index : indices)
        GetCell(index)->isInViewport = false;
    PlaceCells();
    for (const int index : indices) {
        if (const Handle<Cell> cell = GetCell(index); cell && !cell->isInViewport)
            DestroyCell(index);
    }
    if (m_HighestPos >= 0)
        SortCells();
}

void CarouselScrollView::PlaceCells() {
    if (m_CellInterval <= 0 || m_CellCount <= 0)
        return;
    // The slot, usually a fraction, that would stand at time 0. With a scroll position of 3.2, an
    // offset of 0.5 and an interval of 0.25 it is 1.2, so the walk starts with slot 2 at time 0.2
    // and goes on with 3 at 0.45, 4 at 0.7 and 5 at 0.95.
    const float positionAtTimeZero = m_CurrentScrollPosition - m_CellOffset / m_CellInterval;
    int slot = CeilToInt(positionAtTimeZero);
    float time = (std::ceil(positionAtTimeZero) - positionAtTimeZero) * m_CellInterval;
    for (; time <= 1; time += m_CellInterval, ++slot) {
        if (loop() || (slot >= 0 && slot < m_CellCount))
            PlaceCell(GetLoopIndex(slot), time);
    }
}

void CarouselScrollView::PlaceCell(int index, float time) {
    if (!GetCell(index)) {
        if (const Ref<FastPool> pool = PoolFor(index))
            AddCell(index, pool->Spawn(m_Content), pool);
    }
    const Handle<Cell> cell = GetCell(index);
    if (!cell)
        return;
    cell->isInViewport = true;
    cell->SetVisible(true);
    // A cell under an inactive parent is not posed, and its animPos keeps the last value.
    if (cell->gameObject().activeInHierarchy())
        cell->UpdatePosition(m_AnimNameHash, time);
}

void CarouselScrollView::SortCells() const {
    // A child that is no cell goes behind them all.
    const auto distance = [this](const GameObject& child) {
        const Handle<Cell> cell = child.GetComponentInChildren<Cell>();
        return cell ? std::abs(cell->animPos() - m_HighestPos) : std::numeric_limits<float>::max();
    };
    // With m_HighestPos at 0.5, cells at 0.2, 0.45 and 0.7 are 0.3, 0.05 and 0.2 away, so they are
    // ordered 0.2, 0.7, 0.45 and the nearest comes last.
    const auto farthestFirst = [&](const GameObject& a, const GameObject& b) {
        const float lead = distance(b) - distance(a);
        return (lead > 0) - (lead < 0);
    };
    GameUtils::SortChildren(m_Content->transform(), farthestFirst, false);
}

void CarouselScrollView::DestroyCell(int index) {
    const Handle<Cell> cell = GetCell(index);
    if (!cell)
        return;
    if (const Ref<FastPool> pool = m_Cells[index].pool) {
        // The local reference keeps the pool usable once the entry that held it is erased.
        m_Cells.erase(index);
        pool->Despawn(&cell->gameObject());
    } else {
        cell->SetVisible(false);
    }
}

void CarouselScrollView::DestroyAllCell() {
    for (const int index : LiveIndices())
        DestroyCell(index);
}

// A copy of the keys, because DestroyCell and PlaceCell change m_Cells while their callers loop.
std::vector<int> CarouselScrollView::LiveIndices() const {
    std::vector<int> indices;
    for (const auto& entry : m_Cells)
        indices.push_back(entry.first);
    return indices;
}

} // namespace QuilloTools
