<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>only part of it could be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceFiles</name>
    <message>
        <source>No sound or video files in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
