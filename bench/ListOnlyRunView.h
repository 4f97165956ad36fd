#pragma once
// The window's side of a run reduced to the list: the run's batches are queued to the window
// thread into a result-list model; every other call is dropped (benchmarks of the Qt pieces).
#include <memory>
#include <vector>

#include "FormOnlyRunView.h"
#include "ui/Bridge.h"
#include "ui/ResultListModel.h"

namespace tavimere::bench {

class ListOnlyView : public FormOnlyRunView {
public:
    ListOnlyView(QObject* context, ui::ResultListModel& model) : context_(context), model_(model) {}
    void clearRows() override {
        ui::postToGui(context_, [m = &model_] { m->clear(); });
    }
    void appendRows(engine::PackedRows rows) override {
        auto batch = std::make_shared<engine::PackedRows>(std::move(rows));
        ui::postToGui(context_, [m = &model_, batch] { m->appendRows(std::move(*batch)); });
    }

private:
    QObject* context_;
    ui::ResultListModel& model_;
};

}  // namespace tavimere::bench
