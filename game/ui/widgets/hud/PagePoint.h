#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/Picture.h"

namespace game::ui {

/// The dot of one page in a pager.
class PagePoint final : public Component {
public:
    struct Setup {
        Ref<Picture> fillImage;
    };

    explicit PagePoint(Setup setup) : setup_(std::move(setup)) {}

    bool IsActive() const { return setup_.fillImage->GetObject().IsActiveInHierarchy(); }
    void SetIsActive(bool isActive) { setup_.fillImage->GetObject().SetActive(isActive); }

private:
    Setup setup_;
};

} // namespace game::ui
