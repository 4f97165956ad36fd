#include "frame/windows/MainWindowRunView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "engine/filter/ResultListRebuild.h"
#include "engine/generation/GenerateCommand.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "ui/Bridge.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/ResultListModel.h"
#include "ui/FormControls.h"

namespace tavimere::frame {

using engine::RunButton;
using platform::Text;

namespace {
const char* const kObjectName = "MainWindowRunView";

QPushButton* button(MainWindow& w, RunButton b) {
    switch (b) {
        case RunButton::Generate: return w.generateButton();
        case RunButton::Filter: return w.filterButton();
        case RunButton::Attributes: return w.attributesButton();
        case RunButton::Help: return w.helpButton();
    }
    return nullptr;
}
}  // namespace

MainWindowRunView::MainWindowRunView(MainWindow* window)
    : QObject(window), window_(window), model_(new ui::ResultListModel(this)) {
    setObjectName(QString::fromLatin1(kObjectName));
    window->setResultListModel(model_);
    connect(window, &MainWindow::generateRequested, this, [this] { engine::startGeneration(*this); });
}

MainWindowRunView::~MainWindowRunView() {
    stopThread(globals().generatorThreadHandle);
    engine::stopResultListRebuild();
}

MainWindowRunView* MainWindowRunView::of(const QObject* window) {
    return window ? window->findChild<MainWindowRunView*>(QString::fromLatin1(kObjectName),
                                                          Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void MainWindowRunView::onWindow(std::function<void(MainWindow&)> work) {
    // Whatever a worker held back goes first, so the window sees every call in its order.
    showLatestDisplay();
    if (ui::onGuiThread()) {
        if (window_) work(*window_);
        return;
    }
    ui::postToGui(this, [w = window_, work = std::move(work)] {
        if (w) work(*w);
    });
}

engine::RunForm MainWindowRunView::readForm() {
    return ui::callOnGui<engine::RunForm>(
        this,
        [w = window_] {
            engine::RunForm form;
            if (!w) return form;
            const MainWindow::FormValues v = w->formValues();
            form.prefix = v.prefix;
            form.suffix = v.suffix;
            form.nameLengthIndex = v.nameLengthIndex;
            for (std::size_t p = 0; p < form.limits.size(); ++p) form.limits[p] = v.limits[p];
            return form;
        },
        engine::RunForm{});
}

void MainWindowRunView::writeLimitingText(int position, const Text& text) {
    onWindow([position, text](MainWindow& w) {
        if (QLineEdit* box = w.limitBox(position)) box->setText(ui::toQString(text));
    });
}

void MainWindowRunView::writePrefix(const Text& text) {
    onWindow([text](MainWindow& w) { w.prefixBox()->setText(ui::toQString(text)); });
}

void MainWindowRunView::writeSuffix(const Text& text) {
    onWindow([text](MainWindow& w) { w.suffixBox()->setText(ui::toQString(text)); });
}

bool MainWindowRunView::ask(const Text& question) {
    return ui::callOnGui<bool>(
        this, [w = window_, question] { return ui::askYesNo(w, question, platform::gbk("询问")); },
        false);
}

void MainWindowRunView::focusFirstLimitingBox() {
    onWindow([](MainWindow& w) { w.limitBox(1)->setFocus(); });
}

void MainWindowRunView::setButtonVisible(RunButton b, bool visible) {
    onWindow([b, visible](MainWindow& w) { button(w, b)->setVisible(visible); });
}

void MainWindowRunView::setButtonEnabled(RunButton b, bool enabled) {
    onWindow([b, enabled](MainWindow& w) { button(w, b)->setEnabled(enabled); });
}

void MainWindowRunView::setGenerateCaption(const Text& caption) {
    if (ui::onGuiThread()) {
        onWindow([caption](MainWindow& w) { w.generateButton()->setText(ui::toQString(caption)); });
        std::lock_guard lock(displayMutex_);
        sent_.caption.reset();
        return;
    }
    hold(&Display::caption, caption);
}

void MainWindowRunView::setProgressVisible(bool visible) {
    onWindow([visible](MainWindow& w) {
        QProgressBar* bar = w.progressBar();
        // The bar lies where the mode tabs are; while a run shows it, it stays on top of them.
        if (visible) bar->raise();
        bar->setVisible(visible);
    });
}

void MainWindowRunView::setProgress(int position) {
    if (ui::onGuiThread()) {
        onWindow([position](MainWindow& w) { w.progressBar()->setValue(position); });
        std::lock_guard lock(displayMutex_);
        sent_.progress.reset();
        return;
    }
    hold(&Display::progress, position);
}

template <typename T>
void MainWindowRunView::hold(std::optional<T> Display::*field, const T& value) {
    std::lock_guard lock(displayMutex_);
    // A value equal to the one on screen cancels a different one still held.
    if (sent_.*field == value)
        (pending_.*field).reset();
    else
        pending_.*field = value;
}

void MainWindowRunView::showLatestDisplay() {
    Display due;
    {
        std::lock_guard lock(displayMutex_);
        if (!pending_.progress && !pending_.caption && !pending_.status) return;
        due = std::move(pending_);
        pending_ = {};
        if (due.progress) sent_.progress = due.progress;
        if (due.caption) sent_.caption = due.caption;
        if (due.status) sent_.status = due.status;
    }
    auto apply = [due = std::move(due)](MainWindow& w) {
        if (due.progress && w.progressBar()->value() != *due.progress)
            w.progressBar()->setValue(*due.progress);
        if (due.caption) {
            const QString caption = ui::toQString(*due.caption);
            if (w.generateButton()->text() != caption) w.generateButton()->setText(caption);
        }
        if (due.status) {
            const QString status = ui::toQString(*due.status);
            if (w.statusText() != status) w.setStatusText(status);
        }
    };
    if (ui::onGuiThread()) {
        if (window_) apply(*window_);
        return;
    }
    ui::postToGui(this, [w = window_, apply = std::move(apply)] {
        if (w) apply(*w);
    });
}

void MainWindowRunView::clearRows() {
    {
        // A new run: what the window shows may have changed since the last one.
        std::lock_guard lock(displayMutex_);
        sent_ = {};
    }
    onWindow([model = QPointer<ui::ResultListModel>(model_)](MainWindow&) {
        if (model) model->clear();
    });
}

void MainWindowRunView::appendRows(engine::PackedRows rows) {
    auto batch = std::make_shared<engine::PackedRows>(std::move(rows));
    onWindow([model = QPointer<ui::ResultListModel>(model_), batch](MainWindow&) {
        if (model) model->appendRows(std::move(*batch));
    });
}

void MainWindowRunView::setListEnabled(bool enabled) {
    onWindow([enabled](MainWindow& w) { w.resultList()->setEnabled(enabled); });
}

void MainWindowRunView::setStatusText(const Text& text) {
    if (ui::onGuiThread()) {
        onWindow([text](MainWindow& w) { w.setStatusText(ui::toQString(text)); });
        std::lock_guard lock(displayMutex_);
        sent_.status.reset();
        return;
    }
    hold(&Display::status, text);
}

engine::CommandForm MainWindowRunView::readCommandForm() {
    engine::CommandForm form;
    if (!window_) return form;
    const MainWindow::FormValues v = window_->formValues();
    form.bossSurname = v.surname;
    form.bossGivenName = v.givenName;
    form.nameLengthIndex = v.nameLengthIndex;
    switch (window_->generationMode()) {
        case MainWindow::GenerationMode::SmartModeOne: form.mode = engine::GenerationMode::SmartOne; break;
        case MainWindow::GenerationMode::SmartModeTwo: form.mode = engine::GenerationMode::SmartTwo; break;
        case MainWindow::GenerationMode::Combination: form.mode = engine::GenerationMode::Combination; break;
    }
    return form;
}

void MainWindowRunView::notice(const Text& text, const Text& title) {
    ui::showNotice(window_, text, title);
}

void MainWindowRunView::focusBossSurname() {
    onWindow([](MainWindow& w) { w.surnameBox()->setFocus(); });
}

void MainWindowRunView::hideListPicture() {
    onWindow([](MainWindow& w) { w.listPlaceholder()->hide(); });
}

}  // namespace tavimere::frame
