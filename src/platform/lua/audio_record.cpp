#include "platform/voice/audio_record.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using enum AudioRecordError;

const auto kAudioRecordError =
    DescribeEnum<AudioRecordError>("AudioRecordError", "The result codes of `AudioRecord`.",
                                   {{"None", None},
                                    {"FileNotExist", FileNotExist},
                                    {"AudioNoData", AudioNoData},
                                    {"NoMicrophone", NoMicrophone},
                                    {"IsRecording", IsRecording},
                                    {"IsNotRecording", IsNotRecording},
                                    {"RecordTooShort", RecordTooShort},
                                    {"IsSilence", IsSilence},
                                    {"IsToShort", IsToShort}});

const auto kAudioRecord =
    Describe<AudioRecord>("AudioRecord", "Records, saves and plays voice messages.")
        .StaticProperty("Instance", &AudioRecord::Instance)
        .Method("StartRecord(minSeconds, maxSeconds)", &AudioRecord::StartRecord)
        .Doc("Records for `maxSeconds`, at most the build's longest message (300 s by default).")
        .Method("EndRecord()", &AudioRecord::EndRecord)
        .Doc("The recording can be saved even when it is too short or silent.")
        .Method("GetRecordVolume(size)", &AudioRecord::GetRecordVolume)
        .Doc("The greatest of the last `size` samples, from 0 to 1.")
        .Method("SaveToAmr(path)", &AudioRecord::SaveToAmr)
        .Doc("False when nothing was recorded.")
        .Method("SaveToWav(file)", &AudioRecord::SaveToWav)
        .Doc("`file` is below the persistent data folder. False when nothing was recorded.")
        .Method("GetClipAmr(path)", &AudioRecord::GetClipAmr)
        .Doc("A file longer than the build's longest message gives `AudioNoData`.")
        .Method("PlayAmr(path)", &AudioRecord::PlayAmr)
        .Doc("A file longer than the build's longest message gives `AudioNoData`.");

}  // namespace
}  // namespace skiff
