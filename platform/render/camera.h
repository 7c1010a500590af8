// Paints the stage without a window, as the window would.
#pragma once

#include "platform/render/display_list.h"

namespace platform {

class Camera {
public:
    Camera();
    ~Camera();

    Bitmap photograph(const DisplayList& list);

private:
    struct Film;

    std::unique_ptr<Film> film_;
};

} // namespace platform
