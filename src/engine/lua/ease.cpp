/*
 * Publishes the easing choices to the reflection layer as one enum, pairing the name a script
 * writes with the C++ value it stands for. The work happens in building the constant, which takes
 * place during static initialisation; nothing else here reads it.
 */
#include "engine/tween/ease.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// The list is kept by hand: a value newly added to `Ease` has no script name until a pair is
// written here. The compiler checks the enumerator in a pair but not the string beside it, so a
// misspelt name still compiles.
const auto kEase =
    DescribeEnum<Ease>("Ease", "How a tweened value moves between its two ends.",
                       {{"Default", Ease::Default},       {"Linear", Ease::Linear},
                        {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                        {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                        {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                        {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                        {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                        {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                        {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                        {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                        {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                        {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                        {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                        {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce}});

}  // namespace
}  // namespace skiff
