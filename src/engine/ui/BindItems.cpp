/*
 * Matches a list of row objects to a collection: makes the rows that are lacking, hands each shown
 * row its item, hides the surplus and then lays out the grid.
 */
#include "engine/ui/BindItems.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Grid.h"

namespace engine {

bool BindItems::Show(BindableBase& member) {
    auto* items = dynamic_cast<CollectionBase*>(&member);
    if (!items) return false;
    std::vector<GameObject*>& rows = rows_.get();
    // Rows are only added here, never removed: going from 5 items to 3 leaves 5 rows, the last 2
    // hidden.
    const std::size_t count = items->Size();
    while (rows.size() < count) {
        GameObject* row = scene().Instantiate(rowTemplate, {}, {}, &gameObject());
        if (!row) {
            Log::Error("BindItems \"" + path + "\" on " + gameObject().name +
                       ": no row template \"" + rowTemplate + "\"; register it first");
            break;
        }
        if (!row->GetComponent<ContextView>()) {
            // The row's binders woke under the list's view: woken again, they find the row's.
            row->AddComponent<ContextView>();
            row->SetActive(false);
            row->SetActive(true);
        }
        rows.push_back(row);
    }
    // Smaller than the collection when a row could not be made; the items beyond it are not shown.
    shown_ = std::min(count, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = rows[i];
        if (i < shown_) {
            auto* view = row->GetComponent<ContextView>();
            std::shared_ptr<Context> item = items->ContextAt(i);
            // The item is set before the row is activated, so binders waking in a reused row find
            // the new item, not the old one.
            if (view->context() != item.get()) view->SetContext(std::move(item));
            if (!row->activeSelf()) row->SetActive(true);
        } else if (row->activeSelf()) {
            row->SetActive(false);
        }
    }
    if (auto* grid = gameObject().GetComponent<Grid>()) grid->Reposition();
    return true;
}

}  // namespace engine
