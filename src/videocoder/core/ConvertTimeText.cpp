/*
 * Converts a time text into the form that VideoSettings::FrameDisplay selects: seconds, clock
 * text, frames or timecode. timeFormOf infers the source form from the dots and colons in the
 * text, and convert sends each source–target pair through the TimeConversion helpers. Some pairs
 * pass through seconds or clock text on the way. A RunError raised by a helper comes back as a
 * failed result that keeps the original text and the error's description.
 */
#include "videocoder/core/ConvertTimeText.h"

#include "textfile/NumberMask.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/TextForms.h"
#include "videocoder/core/TextCase.h"
#include "videocoder/core/TimeConversion.h"

#include <string_view>

namespace vc {
namespace {

// The values match FrameDisplay's 0 to 3, so the display setting is used directly as the target.
enum Form { kSeconds = 0, kClock = 1, kFrames = 2, kTimecode = 3 };

// The text as a single-precision number; letters are no time.
float number(const std::string& t) {
    if (!textfile::isNumeric(t)) {
        throw textfile::RunError(textfile::kTypeMismatch, "\"" + t + "\" is not a number");
    }
    return textfile::toSingle(textfile::leadingNumber(t));
}

// Seconds as their plain decimal text; a whole number of seconds with two decimals, since
// a time without a point reads as frames, here and in every reader of the data file.
std::string numberText(float value) {
    std::string text = textfile::singleText(value);
    // A whole value such as 5 prints as "5" and becomes "5.00"; "5.5" and exponent forms are left
    // as they are.
    if (text.find_first_of(".eE") == std::string::npos) {
        text += ".00";
    }
    return text;
}

std::string wholeText(std::int32_t value) {
    return std::to_string(value);
}

std::string convert(const std::string& t, int target, int source, const VideoSettings& s) {
    switch (target) {
    case kSeconds:
        switch (source) {
        case kClock:
            return numberText(TimeTextToSeconds(t, s));
        case kFrames:
            // Frames become seconds by way of clock text, then the result is formatted with the
            // "0.00" mask to two decimals.
            return textfile::formatMask(TimeTextToSeconds(FramesToClockText(number(t), s), s), "0.00",
                                        textfile::Precision::Single);
        default:
            return numberText(TimecodeToSeconds(t, s));
        }
    case kClock:
        switch (source) {
        case kSeconds:
            return SecondsToClockText(number(t), s);
        case kFrames:
            return FramesToClockText(number(t), s);
        default:
            return SecondsToClockText(TimecodeToSeconds(t, s), s);
        }
    case kFrames:
        switch (source) {
        case kSeconds:
            // Seconds become frames by way of clock text; timecode sources below take the same
            // path after first becoming seconds.
            return wholeText(ClockTextToFrames(SecondsToClockText(number(t), s), s));
        case kClock:
            return wholeText(ClockTextToFrames(t, s));
        default:
            return wholeText(ClockTextToFrames(SecondsToClockText(TimecodeToSeconds(t, s), s), s));
        }
    default:
        switch (source) {
        case kSeconds:
            return SecondsToTimecode(number(t), s);
        case kClock:
            return SecondsToTimecode(TimeTextToSeconds(t, s), s);
        default:
            return FramesToTimecode(number(t), s);
        }
    }
}

} // namespace

int timeFormOf(const std::string& time) {
    // "62.5" reads as seconds, "1:02.5" as clock text, "0:01:02:15" as timecode, and "1500" as
    // frames.
    const bool dot = time.find('.') != std::string::npos;
    const bool colon = time.find(':') != std::string::npos;
    if (dot) {
        return colon ? kClock : kSeconds;
    }
    return colon ? kTimecode : kFrames;
}

ConvertedTime ConvertTimeText(const std::string& time, const VideoSettings& s) {
    const double display = s.FrameDisplay;
    // Any other display value succeeds with an empty text and no conversion.
    if (display != 0 && display != 1 && display != 2 && display != 3) {
        return {true, "", ""};
    }
    const int target = static_cast<int>(display);
    const int source = timeFormOf(time);
    // A blank text, or one already in the target form, is returned unchanged without calling any
    // helper.
    if (isBlank(time) || source == target) {
        return {true, time, ""};
    }
    try {
        return {true, convert(time, target, source, s), ""};
    } catch (const textfile::RunError& e) {
        return {false, time, e.description()};
    }
}

} // namespace vc
