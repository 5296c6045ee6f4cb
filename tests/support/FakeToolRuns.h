#pragma once

// How one run of the fake tool behaves when several run at once: the lines of
// the ".fake" file beside its source.
namespace fakeToolRuns {

inline constexpr char kFailReason[] = "The source is not a media file";

inline constexpr char kGood[] = "FAKE_TOOL_TEXT=progress 50\\n\nFAKE_TOOL_SLEEP_MS=50\n";
inline constexpr char kFailing[] = "FAKE_TOOL_TEXT=error: The source is not a media file\\n\nFAKE_TOOL_EXIT=2\n";
inline constexpr char kSlow[] = "FAKE_TOOL_SLEEP_MS=400\n";
inline constexpr char kStalled[] = "FAKE_TOOL_SLEEP_MS=60000\n";

} // namespace fakeToolRuns
