#pragma once
// The favourites adds of one window: the name page's "ok.htm" link and the result list's item
// "将E加入自选列表" hand their add here, and it runs on a worker, so a list of any length never
// holds up the window (an add reads and replaces the whole file).
//
// The adds of a window run one after the other, in the order they were asked for, on one
// worker at a time (two adds of the same name: the second finds it present). Each answer comes
// back on the window thread, in the same order. An add asked for is always made, even when its
// window closes meanwhile; only its answer is then dropped.
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/text/Text.h"
#include "tools/favourites/Favourites.h"

namespace tavimere::tools {

using platform::Text;

class FavouriteAdds : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(const FavouriteAddition& result)>;

    // The adds of a window, made as its child on first use.
    static FavouriteAdds& of(QObject* window);

    explicit FavouriteAdds(QObject* window);
    ~FavouriteAdds() override;

    // addFavourite(path, name) on the worker; `answer` then runs on the window thread.
    void add(const Text& path, const Text& name, Answer answer);
    // Adds asked for whose answer has not run yet.
    std::size_t waiting() const { return waiting_; }

    struct Queue;

private:
    std::shared_ptr<Queue> queue_;
    std::size_t waiting_ = 0;
};

}  // namespace tavimere::tools
