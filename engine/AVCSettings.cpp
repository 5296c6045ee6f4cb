// The converter's write-only settings.
#include "AVC.h"

// Stores the options of a conversion in m_settings, one plain assignment per call, with no check
// or conversion of the text. A value stays until the same setter runs again or ClearSettings drops
// them all, so the order among different setters does not matter. BuildOptionString turns such a
// ConverterSettings into tool options and leaves out empty texts and false flags.
void AVC::RateControlBuffer(const std::string& StrValue) { m_settings.RateControlBuffer = StrValue; }
void AVC::VideoBitrateTolerance(const std::string& StrValue) { m_settings.VideoBitrateTolerance = StrValue; }
void AVC::TargetFormat(const std::string& StrValue) { m_settings.TargetFormat = StrValue; }
void AVC::GroupOfPictureSize(const std::string& StrValue) { m_settings.GroupOfPictureSize = StrValue; }
void AVC::VideoQuantiserScale(const std::string& StrValue) { m_settings.VideoQuantiserScale = StrValue; }
void AVC::MaxVideoBitrate(const std::string& StrValue) { m_settings.MaxVideoBitrate = StrValue; }
// Unlike the option texts, the source and destination paths are written to the command line even
// when empty, so both need a value before a run.
void AVC::SourceFile(const std::string& StrValue) { m_settings.SourceFile = StrValue; }
void AVC::DestFile(const std::string& StrValue) { m_settings.DestFile = StrValue; }
void AVC::DeInterlace(bool StrValue) { m_settings.DeInterlace = StrValue; }
void AVC::SameQuality(bool StrValue) { m_settings.SameQuality = StrValue; }
void AVC::VideoSize(const std::string& StrValue) { m_settings.VideoSize = StrValue; }
void AVC::VideoBitrate(const std::string& StrValue) { m_settings.VideoBitrate = StrValue; }
void AVC::VideoFrameRate(const std::string& StrValue) { m_settings.VideoFrameRate = StrValue; }
void AVC::VideoCodec(const std::string& StrValue) { m_settings.VideoCodec = StrValue; }
void AVC::VideoFourCCTag(const std::string& StrValue) { m_settings.VideoFourCCTag = StrValue; }
void AVC::VideoAspectRatio(const std::string& StrValue) { m_settings.VideoAspectRatio = StrValue; }
void AVC::ForceFormat(const std::string& StrValue) { m_settings.ForceFormat = StrValue; }
void AVC::AudioBitrate(const std::string& StrValue) { m_settings.AudioBitrate = StrValue; }
void AVC::AudioCodec(const std::string& StrValue) { m_settings.AudioCodec = StrValue; }
void AVC::AudioFourCCTag(const std::string& StrValue) { m_settings.AudioFourCCTag = StrValue; }
void AVC::AudioSamples(const std::string& StrValue) { m_settings.AudioSamples = StrValue; }
void AVC::AudioChannels(const std::string& StrValue) { m_settings.AudioChannels = StrValue; }
void AVC::ThoroughCheck(bool StrValue) { m_settings.ThoroughCheck = StrValue; }
void AVC::KeepFileDate(bool StrValue) { m_settings.KeepFileDate = StrValue; }

void AVC::ClearSettings()
{
    // Assigning a fresh value resets every field at once, the file paths included, so a field
    // added to the struct later is cleared without a change here.
    m_settings = ConverterSettings();
}
