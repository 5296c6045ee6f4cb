<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>转换后的文件在 %2 所在的驱动器上约需 %1，但该驱动器上只有 %3 可用空间。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>有 %n 个文件的详细信息尚未读取，按其自身大小估算。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>已转换（有问题）</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n 个文件未开始</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>正在停止：所有正在转换的文件都将停止。</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>，有问题 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>，已跳过 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2，%3，%4%5，用时 %6</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>已转换 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失败 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>已停止 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format 的输出扩展名</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format 的视频编码器</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format 的视频比特率</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format 的帧率</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format 的画面尺寸</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format 的音频编码器</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format 的音频比特率</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format 的采样率</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>更多信息请运行“reelshift-cli --help”。</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>使用本转换器的预设转换音频和视频文件，无需打开窗口。
退出状态：0 表示所有文件均已转换（或已跳过），1 表示有文件失败，2 表示用法错误，130 表示已停止（Ctrl+C）。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>转换所用的预设（参见 --list-profiles）。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>转换后文件的保存文件夹，该文件夹必须已存在（使用 --beside-source 时无需指定）。</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>同时转换的文件数，1 到 %1（默认为 1）。</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>将每个转换后的文件放到目标位置之前，先完整解码一遍。</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>让每个转换后的文件沿用其源文件的修改时间。</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>以低优先级运行转换，避免影响其他工作。</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>列出所有预设，每行一个。</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>每个事件（started、progress、ended、summary）输出一行 JSON 对象。</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>命令行未指定的项（预设、自定义设置、检查、优先级、同时转换的文件数、输出位置）取自窗口版程序的设置。</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>输出文件已存在时的处理方式：replace 替换（默认），keep-both 保留两者（新文件加上编号：“clip (2).mp4.avi”），或 skip 跳过该文件。</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>将每个转换后的文件保存到其源文件所在的文件夹，而不是输出文件夹。</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>在指定文件夹中找到的文件将保存到输出文件夹下对应的子文件夹中（输出/假期/第 1 天/clip.mp4.avi）。</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format 的声道：mono（单声道）或 stereo（立体声）。</translation>
    </message>
    <message>
        <source>files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>要转换的文件和文件夹（对于文件夹，转换其中的媒体文件）。</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>文件|文件夹...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>选项 --%1 被指定了多次。</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>未指定预设：请用 --profile 选择一个（--list-profiles 可列出所有预设）。</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>没有名为“%1”的预设（--list-profiles 可列出所有预设）。</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 仅适用于“%2”。</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 的值必须是以下之一：%2。</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 的值必须是大于 0 的数字。</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels 的值必须是 mono 或 stereo。</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists 的值必须是 replace、keep-both 或 skip。</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>未指定输出文件夹：请用 --output 指定。</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs 的值必须是 1 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>没有要转换的文件。</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>正在转换文件</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>无法读取其详细信息</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>输出文件夹不存在：</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>输出文件夹是一个文件，而不是文件夹：</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>无法将转换后的文件写入输出文件夹：</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>输出文件夹是程序自身的安装文件夹，不会向其中写入任何文件：</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>请用“选择文件夹...”按钮或“工具 &gt; 选择文件夹...”选择其他文件夹，然后重新转换。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>打开位置</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>转换文件</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>视频和音频批量转换</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>计算机将在 1 秒后关机。</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>计算机将在 %n 秒后关机。</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>计算机将在 1 秒后进入睡眠状态。</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>计算机将在 %n 秒后进入睡眠状态。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>正在转换，%1%</translation>
    </message>
    <message>
        <source>running</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>已转换（有问题）</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>only part of it could be written</source>
        <translation>只写入了一部分</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>队列未保存到磁盘：本程序的另一个实例正在保存它。</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>队列未保存到磁盘：无法创建其锁文件。</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>队列未保存到磁盘：%1。正在重试。</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>未指定源文件名</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>未指定目标文件名</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>无法启动 %1</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>转换工具已结束，退出代码为 %1</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>转换工具被信号 %1 终止</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>转换工具在结束前关闭了其输出</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>错误：未定义 %1。</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>转换完成前按下了“停止”</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>已跳过：%1 已存在</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>已另存为“%1”：“%2”已存在</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>已另存为“%1”：本批次中的另一个文件已保存为“%2”</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>无法向文件夹 %1 写入文件</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 是程序自身的安装文件夹</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 是文件，而不是文件夹</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>找不到源文件</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>源是文件夹，而不是文件</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>没有读取源文件的权限</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>无法读取源文件</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>输出文件夹不存在</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>输出文件夹是文件，而不是文件夹</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>无法写入输出文件夹</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg 意外结束</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>输出文件未能完整写入</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>源文件不是音频或视频文件，或者已损坏</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>源文件没有音频</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>源文件没有视频</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>源文件既没有音频也没有视频</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>无法使用所选的扩展名</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>编码器或文件类型不支持这些设置</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>视频编码器不支持这些设置</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>音频编码器不支持这些设置</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>该文件类型不支持这些编码器或设置</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>转换在文件中途失败</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>无法使用所选的编码器或扩展名</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>转换生成了空文件</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>无法回读输出文件</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>输出文件没有视频</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>输出文件没有音频</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>输出文件既没有音频也没有视频</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>输出文件时长：%1（应为 %2）</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>输出文件的音频以 %1 Hz 播放，而不是 %2 Hz</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>输出文件的音频为 %1，而不是 %2</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>输出文件已损坏</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>输出文件解码时出错</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>无法将转换后的文件放入输出文件夹</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>转换已停止</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>在工具所在文件夹和 PATH 中都找不到 ffmpeg</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>目标是文件夹：%1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>目标就是源文件：%1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>目标已存在且未指定 -y：%1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>没有可写入 %1 文件的容器格式</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>找不到视频编码格式 %1 的编码器</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>找不到音频编码格式 %1 的编码器</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>%2不支持 %1 视频</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>%2不支持 %1 音频</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>%1 的值无效：“%2”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>未指定源文件</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>-i 之后未指定源文件</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>未指定目标文件</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>无法在 %1 所在位置写入：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>源文件在 %1 处结束（应为 %2）：可能不完整</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>源文件在 %1 处损坏：部分画面可能有问题</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>源文件在 %1 处损坏：部分声音可能有问题</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>源文件在 %1 处损坏：部分内容可能缺失</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>回读：视频流 %1 条、音频流 %2 条，时长 %3，写入时长 %4，%5 Hz，%6 声道</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>回读：视频流 %1 条、音频流 %2 条，时长 %3，写入时长 %4</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>回读：视频流 %1 条、音频流 %2 条，时长 %3，%4 Hz，%5 声道</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>回读：视频流 %1 条、音频流 %2 条，时长 %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>音频以 %1 Hz 而不是 %2 Hz 写入：该文件类型会以不同的速度播放 %3 Hz 的音频</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>音频写入为 %1，而不是 %2：该文件类型回读时就是如此</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>音频写入为 %1：该文件类型回读时就是如此</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg 在源文件中发现问题：%1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg 只读取到源文件的 %1 处，而源文件标明的时长为 %2</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg 被强制终止</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg 已退出，状态码为 %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg 未写入任何数据</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 声道</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n 声道</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>无</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>%1 格式</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>%1 所在的磁盘已满：可用空间 %2。本批次已停止；正在转换的文件未保留。</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>SourceFiles</name>
    <message>
        <source>No sound or video files in %1</source>
        <translation>%1 中没有音频或视频文件</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前无法获取系统信息</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>本软件使用了 FFmpeg 项目依据 LGPLv2.1 许可提供的库</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>开发者网址</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>启动系统信息工具</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>显示其文件夹的驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>驱动器中的文件夹；所选文件夹中的文件列在旁边</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>所选文件夹中的文件；按 Enter 或“确定”添加所选文件</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>将所选文件添加到队列</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>关闭，不添加文件</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>已转换（有问题）</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>日志 - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>源文件：%1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>目标文件：%1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>命令行：%1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>结果：%1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>开始时间：%1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>（之前的 %n 行未保留）</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>（转换工具没有写入日志。）</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>该文件最近一次转换：运行的命令及工具输出的内容</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>复制全部日志</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>尚未添加任何文件</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>完成，但有问题</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>将视频文件保存到...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>保留两者(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>保留文件夹结构(&amp;T)</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>保存到源文件所在文件夹(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>输出文件已存在时(&amp;I)</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>输出文件夹：各源文件所在文件夹</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>“工具 &gt; 保存到源文件所在文件夹”已开启：每个转换后的文件都保存在其源文件所在的文件夹中。</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>上次有 %n 个文件留在队列中。要将它们放回队列吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>转换设置</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>预设：</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>保持原画质</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>反交错</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>所选文件：%p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>清除所有文件(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>显示日志(&amp;L)...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>重新转换失败的文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>打开位置(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>选择文件夹(&amp;S)...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>同时转换数(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>全面检查转换后的文件(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>保留源文件的日期(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>（无法读取此次运行保存的日志。）</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>转换优先级(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>低(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>正常(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>完成时通知(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>完成后(&amp;W)</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>不执行任何操作(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>睡眠(&amp;S)</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>关机(&amp;D)</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>上一批次：%1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>第 %1 个文件，共 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>队列中有 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>已完成 %n 个，共 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>已用时间：%1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>已转换（有问题）：%1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>系统默认(&amp;S)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>将文件添加到队列</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>从队列中移除所选文件</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>使用所选预设转换队列中的文件</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>正在转换时不可用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>停止正在进行的转换</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>未在转换时不可用</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>选择上一个文件</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>选择下一个文件</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>要转换的文件，以及每个文件最近一次转换的结果。按 Delete 移除所选文件，按 Enter 显示其日志。</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>文件要转换成的目标设备或格式</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>转换后的文件的保存位置</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>打开位置</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>显示输出文件夹</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>转换文件</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>用于“Custom Format”预设</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>视频编码器</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>视频比特率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>画面尺寸</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>转换后文件的扩展名（用于“Custom Format”）</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>音频编码器</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>音频比特率</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>声道（用于“Custom Format”）</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>所选文件所在的文件夹</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>今天的日期</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>转换状态</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>所选文件的转换结果</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>最近一批次的结果</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>所选文件的进度</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>文件详细信息</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>仍然转换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>正在读取文件详细信息...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>无法读取其详细信息：%1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>时长 %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>时长未知</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2，%3 fps</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>编码器：%1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>输出大小：未知（无时长）</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>输出：约 %1（估计值：该预设设定的是质量）</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>输出：%1（比特率 × 时长）</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Norvale Video Converter</source>
        <translation>Norvale Video Converter</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在启动</translation>
    </message>
</context>
</TS>
