#include "game/Scripts/OtherPage/Ranking/TopList.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/OtherPage/TextLoading.h"

COMPONENT(TopList, Component) {
    REQUIRED(rowTemplate, Content, panelLoading);
}

void TopList::prepare() {
    if (Content->childCount() == 0)
        panelLoading->CallStart();
}

void TopList::build(const std::vector<ScoreServer::Row>& rows) {
    if (rows.empty())
        return;
    Content->destroyChildren();
    for (int index = 0; index < int(rows.size()); ++index)
        addRow(rows[index], index);
    panelLoading->cancelInvokes();
    panelLoading->object().setActive(false);
}

void TopList::addRow(const ScoreServer::Row& entry, int index) {
    Object& row = instantiate(rowTemplate, Content);
    if (index % 2 == 1)
        row.get<Image>()->color = Modules::colorListLine;
    partOf<Text>(row, "Index").format("{}", index + 1);
    partOf<Text>(row, "Name")
        .setText(entry.name == "Null" ? AllLanguages::topNoName.now() : entry.name);
    partOf<Text>(row, "Score").setText(entry.score);
    if (entry.hasPicture())
        Trevanto::api().DownloadImage(entry.picture, partOf<Image>(row, "Avatar"), {});
}
