#pragma once

#include "ConverterSettings.h"
#include "PollTimer.h"
#include "ToolOutputParser.h"

#include "platform/ToolProcess.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

// The converter: holds the settings of one conversion, builds the tool's
// command line, runs the tool with its output in a pipe, polls that pipe on the
// borrowed timer and reports through three events. Single-threaded: every call
// and every event happens on the owner's thread.
class AVC {
public:
    enum class RunResult {
        None,      // no run has ended yet
        Succeeded, // the tool exited with status 0
        SucceededWithProblems, // the same, and it told a problem (a source cut off or damaged)
        Failed,    // non-zero exit status, killed, or status unknown
        Stopped    // ended after CancelConvert
    };

    // Borrows the owner's timer for the converter's whole life.
    explicit AVC(PollTimer& Timer1);
    // Drops the timer; a running tool is left running.
    ~AVC();
    AVC(const AVC&) = delete;
    AVC& operator=(const AVC&) = delete;

    // Write-only settings. An empty text or a false flag gives no option.
    void RateControlBuffer(const std::string& StrValue);
    void VideoBitrateTolerance(const std::string& StrValue);
    void TargetFormat(const std::string& StrValue);
    void GroupOfPictureSize(const std::string& StrValue);
    void VideoQuantiserScale(const std::string& StrValue);
    void MaxVideoBitrate(const std::string& StrValue);
    void SourceFile(const std::string& StrValue);
    void DestFile(const std::string& StrValue);
    void DeInterlace(bool StrValue);
    void SameQuality(bool StrValue);
    void VideoSize(const std::string& StrValue);
    void VideoBitrate(const std::string& StrValue);
    void VideoFrameRate(const std::string& StrValue);
    void VideoCodec(const std::string& StrValue);
    void VideoFourCCTag(const std::string& StrValue);
    void VideoAspectRatio(const std::string& StrValue);
    void ForceFormat(const std::string& StrValue);
    void AudioBitrate(const std::string& StrValue);
    void AudioCodec(const std::string& StrValue);
    void AudioFourCCTag(const std::string& StrValue);
    void AudioSamples(const std::string& StrValue);
    void AudioChannels(const std::string& StrValue);
    // Tools > "Check Converted Files Thoroughly": the tool decodes the whole
    // result ("-fullcheck"), not only reads it through.
    void ThoroughCheck(bool StrValue);
    // Tools > "Keep the Source's File Date": the result gets the source's
    // modification time ("-keepdate").
    void KeepFileDate(bool StrValue);

    // Tools > "Conversion Priority": the tools this converter starts from now
    // on, and what they start, run at low priority. Kept across runs, unlike
    // the settings above.
    void LowPriority(bool Low);

    // Validates the settings, builds the command line and starts the tool, or
    // raises ErrorEvent. Raises nothing on success.
    void ConvertMedia(bool OverWrite);

    // Stops this converter's own running tool and whatever it started; the run
    // then ends through the ordinary Complete. Nothing happens when idle.
    void CancelConvert();

    // Suspends the running tool and whatever it started where they are, and
    // lets them go on. While paused the ticks raise no Converting, though a
    // tool that ends meanwhile still ends the run; the timer stays on, as the
    // run lasts. A stop while paused lets the tool go on first, so it can
    // clean up. Nothing happens when idle; a new run starts unpaused.
    void PauseConvert();
    void ResumeConvert();
    bool Paused() const;

    // How the most recent run ended; valid from its Complete on.
    RunResult LastRunResult() const;

    // The latest whole percentage the running tool reported, 0 to 100; -1
    // while it has reported none (unknown is not 0). Reset when a run starts,
    // kept through its Complete.
    int Progress() const;
    // Why the latest run failed: the reason on the tool's "error: " line, or,
    // when a failed run gave none, how the tool ended. Empty when there is
    // nothing to tell. Reset when a run starts, kept through its Complete.
    std::string FailureReason() const;
    // What the latest run's entry is told: why it failed, or what the
    // problems of a file converted with problems are; empty otherwise.
    std::string RunReason() const;
    // The latest run, kept through its Complete until the next start: its
    // command line, source and destination, and the tool's "log: " lines
    // (the last ToolOutputParser::kMaxLogLines, with how many went before).
    const std::string& RunCommandLine() const { return m_runCommandLine; }
    const std::string& RunSourceFile() const { return m_runSourceFile; }
    const std::string& RunDestFile() const { return m_runDestFile; }
    const std::deque<std::string>& RunLog() const { return m_output.log(); }
    std::size_t RunLogLinesDropped() const { return m_output.logLinesDropped(); }

    // Event handlers, called synchronously: the handler has run when the
    // raising statement returns. A handler may call back into the converter.
    void OnConverting(std::function<void()> handler);
    void OnComplete(std::function<void()> handler);
    void OnErrorEvent(std::function<void(const std::string& ErrorMessage)> handler);

private:
    void StartToolProcess(const std::string& CommandLine);
    std::string GetShortPath(const std::string& LongPath) const;
    void Timer1_Timer();
    void OutputReady();
    platform::ToolProcess::ReadStatus DrainOutput();
    // Raises Converting, then ends the run when its output has ended.
    void ConvertingStep(platform::ToolProcess::ReadStatus status);
    void EndRun();
    void ClearSettings();
    RunResult ResultOfFinishedRun() const;
    std::string DescribeToolEnd() const;

    void RaiseConverting();
    void RaiseComplete();
    void RaiseErrorEvent(const std::string& ErrorMessage);

    // Run members.
    platform::ToolProcess m_process;
    bool m_running = false;
    unsigned long m_runId = 0;
    bool m_cancelled = false;
    bool m_lowPriority = false;
    RunResult m_lastRunResult = RunResult::None;
    ToolOutputParser m_output;
    std::string m_toolEnd; // how a failed run's tool ended, when it gave no reason
    // The settings are cleared at a run's end; these stay.
    std::string m_runCommandLine;
    std::string m_runSourceFile;
    std::string m_runDestFile;
    PollTimer* m_timer1 = nullptr;

    ConverterSettings m_settings;

    std::function<void()> m_onConverting;
    std::function<void()> m_onComplete;
    std::function<void(const std::string&)> m_onErrorEvent;
};
