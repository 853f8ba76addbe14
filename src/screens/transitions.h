// The transitions between full screens that the buttons use. Each is a timed
// sequence; the ones that take the pressed button run on it, after moving it
// under a new top-level object "tmp", so that they do not depend on the
// dialog that held the button.
#pragma once

#include <string>

#include "platform/object.h"

namespace reversi::screens {

// Fade out, then load the next full screen (title and terms buttons).
platform::Sequence FadeAndReplace(std::string next);

// Moves the button under "tmp"; fades out; with `withAd` shows an
// interstitial advertisement (logging `adLogLine`) and waits until it has
// been closed; then loads the next full screen. Started on the button.
platform::SequenceHandle FadeAdAndReplace(platform::Component& button, std::string next,
                                          bool withAd, std::string adLogLine);

// The retry against the computer: sets the retry flag; moves the button under
// a "tmp" object that survives scene loads; fades out; shows an advertisement
// as above; loads "Title", adds "Setting" and removes "tmp".
platform::SequenceHandle RetryAgainstComputer(platform::Component& button, bool withAd,
                                              std::string adLogLine);

}  // namespace reversi::screens
