#pragma once

#include "game/Scripts/OtherPage/ScoreServer.h"

class TextLoading;

/// One tab of the ranking page: a list from the classic score server, in as many rows as fit in
/// view. It keeps its entries until a newer list arrives.
class TopList final : public Component {
public:
    Ref<Object> rowTemplate, Content;
    Ref<TextLoading> panelLoading;

    /// Shows the loading label if there is nothing else to show yet.
    void prepare();
    void request(ScoreServer::List list) { ScoreServer::fetch(list, {this, &TopList::build}); }

private:
    void build(const std::vector<ScoreServer::Row>& rows);
    void fillRow(Object& row, size_t index) const;

    std::vector<ScoreServer::Row> rows_;
};
