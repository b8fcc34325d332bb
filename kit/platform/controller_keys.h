// Game controllers as keys, whoever reports them: the d-pad and the left stick
// are the arrows, the south button the blank, Start is Enter and Back is
// Escape. Several sources (buttons and stick directions, of one controller or
// more) can hold one key: it goes down with the first and up with the last.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "kit/platform/platform.h"

namespace plat {

class ControllerKeys {
public:
    // A controller and one of its buttons, or one direction of a stick axis.
    using Source = std::pair<int, int>;

    // The key messages go to `target` (none when it is null), into out.
    void Hold(const Source& source, std::uint32_t key, WindowHandle target, std::vector<Message>& out);
    void LetGo(const Source& source, WindowHandle target, std::vector<Message>& out);
    // A controller pulled out lets go of everything it held.
    void LetGoOfController(int controller, WindowHandle target, std::vector<Message>& out);
    // A stick axis (-1 to 1; negative is left or up) holds the key of its
    // direction past the press point and lets it go inside the release point,
    // so a stick resting near the edge does not flutter.
    void FollowStick(int controller, int axis, double value, std::uint32_t negativeKey,
                     std::uint32_t positiveKey, WindowHandle target, std::vector<Message>& out);

private:
    std::map<Source, std::uint32_t> sources;  // each source and the key it holds
    std::map<std::uint32_t, int> holders;     // each key and how many sources hold it
};

}  // namespace plat
