/*
 * Shows one list of ranked players. prepare starts the loading panel only when there are no rows
 * yet, so earlier rows stay in view while new ones are fetched. build keeps a copy of the rows,
 * because the recycling list calls fillRow with just an index, to be looked up in rows_.
 */
#include "game/Scripts/OtherPage/Ranking/TopList.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/OtherPage/TextLoading.h"
#include "game/UISystem/Utilities/RemotePicture.h"

COMPONENT(TopList, Component) {
    REQUIRED(rowTemplate, Content, panelLoading);
}

void TopList::prepare() {
    if (rows_.empty())
        panelLoading->CallStart();
}

void TopList::build(const std::vector<ScoreServer::Row>& rows) {
    // An empty answer changes nothing: the old rows or the loading panel remain.
    if (rows.empty())
        return;
    rows_ = rows;
    engine::RecyclingList::on(*Content).show(
        rowTemplate, rows_.size(),
        [this](Object& row, size_t index, bool) { fillRow(row, index); });
    panelLoading->cancelInvokes();
    panelLoading->object().setActive(false);
}

void TopList::fillRow(Object& row, size_t index) const {
    const ScoreServer::Row& entry = rows_[index];
    // A row object may be reused, so the colour is set in both cases: index 0 is numbered 1 and
    // takes the template's colour, index 1 is numbered 2 and takes colorListLine.
    row.get<Image>()->color =
        index % 2 == 1 ? Modules::colorListLine : rowTemplate->get<Image>()->color;
    partOf<Text>(row, "Index").format("{}", index + 1);
    partOf<Text>(row, "Name")
        .setText(entry.name == "Null" ? AllLanguages::topNoName.now() : entry.name);
    partOf<Text>(row, "Score").setText(entry.score);
    showPictureAt(entry.hasPicture() ? entry.picture : "", partOf<Image>(row, "Avatar"), {});
}
