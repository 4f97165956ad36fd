// The result list's model keeps its rows compactly; every cell it gives back (as GBK text, as
// a whole row, as the text a view paints) must be byte for byte the cell the run made.
#include <QTest>

#include "engine/combination/CombinationRun.h"
#include "engine/generation/RunFrame.h"
#include "frame/Globals.h"
#include "support/QtTestMain.h"
#include "support/RecordingRunView.h"
#include "ui/Gbk.h"
#include "ui/ResultListModel.h"

using namespace tavimere;
using engine::NameRow;
using platform::gbk;
using platform::Text;

namespace {

// Every cell of every row, through the model's three ways of reading it.
void compareModelWithRows(const ui::ResultListModel& model, const std::vector<NameRow>& rows) {
    QCOMPARE(model.rowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < model.rowCount(); ++r) {
        const NameRow& made = rows[static_cast<std::size_t>(r)];
        QVERIFY2(model.row(r) == made, qPrintable(QString("row %1").arg(r)));
        for (int c = 0; c < static_cast<int>(NameRow::kColumnCount); ++c) {
            const Text& cell = made[static_cast<std::size_t>(c)];
            if (model.cellText(r, c) != cell) QFAIL(qPrintable(QString("row %1 column %2").arg(r).arg(c)));
            if (r % 997 == 0)
                QCOMPARE(model.data(model.index(r, c)).toString(), ui::toQString(cell));
        }
    }
}

}  // namespace

class ResultListModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { frame::initializeGlobals(); }
    void cleanup() { frame::releaseGlobals(); }

    // A fixed combination run (30 characters, three-character bodies: 24,360 rows, more than
    // one storage block), handed to the model in the run's own batches.
    void aCombinationRunReadsBackAsTheRunMadeIt() {
        test::RecordingRunView run;
        run.form.prefix = gbk("苏州");
        run.form.suffix = gbk("软件有限公司");
        run.form.nameLengthIndex = 1;
        frame::globals().combinationCharacters =
            platform::twoByteUnits(gbk("美达威金誉嘉信康思晟华宏昌泰亿旭鑫源恒通盛瑞丰德创新博远腾飞"));
        engine::generateCombinationNames(run);
        QCOMPARE(run.rows.size(), std::size_t(30 * 29 * 28));

        ui::ResultListModel model;
        std::size_t at = 0;
        for (std::size_t size : run.batchSizes) {
            model.appendRows({run.rows.begin() + static_cast<std::ptrdiff_t>(at),
                              run.rows.begin() + static_cast<std::ptrdiff_t>(at + size)});
            at += size;
        }
        QCOMPARE(at, run.rows.size());
        compareModelWithRows(model, run.rows);
        QCOMPARE(model.cellText(0, NameRow::kNumber), Text("1"));
        QCOMPARE(model.cellText(model.rowCount() - 1, NameRow::kNumber), Text("24360"));

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.cellText(0, 0), Text());
        QCOMPARE(model.row(0), NameRow());
        // The model takes rows again after a clear.
        model.appendRows({run.rows.begin(), run.rows.begin() + 3});
        compareModelWithRows(model, {run.rows.begin(), run.rows.begin() + 3});
    }

    // Rows the packing must not get wrong: empty cells, a cell larger than a storage block,
    // and rows after it.
    void emptyCellsAndARowLargerThanABlock() {
        NameRow empty;
        NameRow huge = engine::buildNameRow(2, Text(5'000'000, 'x'), gbk("金木"), gbk("公司"), {}, {});
        NameRow after = engine::buildNameRow(3, gbk("苏州"), gbk("美达"), gbk("公司"), {}, {});
        NameRow bodyOnly;
        bodyOnly[NameRow::kBody] = gbk("森林");
        const std::vector<NameRow> rows = {empty, huge, after, bodyOnly};
        ui::ResultListModel model;
        model.appendRows({empty, huge});
        model.appendRows({after, bodyOnly});
        compareModelWithRows(model, rows);
        QCOMPARE(model.cellText(-1, 0), Text());
        QCOMPARE(model.cellText(0, static_cast<int>(NameRow::kColumnCount)), Text());
    }
};

TAVIMERE_QTEST_MAIN(ResultListModelTest)
#include "test_result_list_model.moc"
