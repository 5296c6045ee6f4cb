<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>変換したファイルには %2 のドライブに約 %1 の空き容量が必要ですが、空き容量は %3 しかありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>詳細をまだ読み取っていない %n 件のファイルは、元のファイル サイズで見積もっています（推定）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>変換完了</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>変換完了（問題あり）</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n 件のファイルは開始されませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>停止中：実行中のすべてのファイルを停止しています。</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>、問題あり %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>、スキップ %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2、%3、%4%5（所要時間 %6）</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>変換完了 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>停止 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format の出力ファイルの拡張子</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format の映像コーデック</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format の映像ビットレート</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format のフレームレート</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format の画面サイズ</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format の音声コーデック</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format の音声ビットレート</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format のサンプリングレート</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>詳しくは「reelshift-cli --help」を実行してください。</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>本コンバーターのプロファイルを使い、ウィンドウを開かずに音声ファイルと動画ファイルを変換します。
終了ステータス：0 すべてのファイルを変換（またはスキップ）、1 失敗したファイルあり、2 使い方の誤り、130 停止（Ctrl+C）。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>変換に使うプロファイル（--list-profiles を参照）。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>変換したファイルの保存先フォルダー。既存のフォルダーを指定してください（--beside-source を使う場合は不要）。</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>同時に変換するファイルの数。1～%1（既定値は 1）。</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>変換した各ファイルを、保存先に置く前に最後までデコードして確認します。</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>変換した各ファイルに、変換元ファイルの更新日時を設定します。</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>ほかの作業の妨げにならないよう、低い優先度で変換を実行します。</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>プロファイルを 1 行に 1 つずつ一覧表示します。</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>イベント（started、progress、ended、summary）ごとに JSON オブジェクトを 1 行ずつ出力します。</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>コマンドラインで指定しなかった項目（プロファイル、カスタム設定、チェック、優先度、同時変換数、出力先）は、ウィンドウ版の設定から取得します。</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>出力ファイルが既にある場合の動作：replace（置き換える、既定）、keep-both（両方残す。新しいファイルには「clip (2).mp4.avi」のように番号が付きます）、skip（そのファイルをスキップ）。</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>変換した各ファイルを、出力フォルダーではなく変換元ファイルと同じフォルダーに保存します。</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>指定したフォルダー内で見つかったファイルは、出力フォルダー内の同じ構成のサブフォルダーに保存されます（出力/旅行/1日目/clip.mp4.avi）。</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format のチャンネル：mono（モノラル）または stereo（ステレオ）。</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>変換するファイルとフォルダー（フォルダーの場合は、その中のメディアファイル）。</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>ファイル|フォルダー...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>オプション --%1 が複数回指定されています。</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>プロファイルが指定されていません。--profile で指定してください（一覧は --list-profiles で表示できます）。</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>プロファイル「%1」はありません（一覧は --list-profiles で表示できます）。</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 は「%2」でのみ使用できます。</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 には次のいずれかを指定してください：%2。</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 には 0 より大きい数値を指定してください。</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels には mono または stereo を指定してください。</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists には replace、keep-both、skip のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>出力フォルダーが指定されていません。--output で指定してください。</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs には 1～%1 の整数を指定してください。</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>変換するファイルがありません。</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>ファイルを変換中</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>詳細を読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>出力フォルダーが存在しません：</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>出力フォルダーとして指定されたものはフォルダーではなくファイルです：</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>変換したファイルを出力フォルダーに書き込めません：</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>出力フォルダーがプログラムのインストール先フォルダーです。ここには何も書き込みません：</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>[フォルダーの選択...] ボタンまたは [ツール] &gt; [フォルダーの選択...] で別のフォルダーを選んでから、もう一度変換してください。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>場所を開く</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>フォルダーの選択...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>ファイルを変換</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>動画と音声の一括変換</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>1 秒後にコンピューターをシャットダウンします。</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>%n 秒後にコンピューターをシャットダウンします。</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>1 秒後にコンピューターをスリープ状態にします。</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>%n 秒後にコンピューターをスリープ状態にします。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>変換中、%1%</translation>
    </message>
    <message>
        <source>running</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>変換完了</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>変換完了（問題あり）</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2：%3</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>only part of it could be written</source>
        <translation>一部しか書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>キューをディスクに保存していません：このプログラムの別のインスタンスが保存しています。</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>キューをディスクに保存していません：ロック ファイルを作成できません。</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>キューをディスクに保存していません：%1。再試行します。</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>変換元のファイル名が指定されていません</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>出力先のファイル名が指定されていません</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 を起動できません</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>変換ツールがコード %1 で終了しました</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>変換ツールがシグナル %1 で終了させられました</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>変換ツールが終了前に出力を閉じました</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>エラー：%1 が定義されていません。</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>サポートされていません</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>変換の完了前に [停止] が押されました</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>スキップ：%1 は既に存在します</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>「%1」として保存：「%2」は既に存在します</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>「%1」として保存：このバッチの別のファイルが「%2」として保存されます</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>フォルダー %1 にファイルを書き込めません</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 はプログラムのインストール先フォルダーです</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 はフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>変換元ファイルが見つかりません</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>変換元がファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>変換元ファイルを読み取る権限がありません</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>変換元ファイルを読み取れません</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>出力フォルダーが存在しません</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>出力フォルダーがフォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>出力フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg が予期せず終了しました</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>出力ファイルを最後まで書き込めませんでした</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>変換元が音声・動画ファイルではないか、破損しています</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>変換元に音声がありません</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>変換元に映像がありません</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>変換元に音声も映像もありません</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>選択した拡張子は使用できません</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>この設定ではコーデックまたはファイル形式を使用できません</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>この設定では映像コーデックを使用できません</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>この設定では音声コーデックを使用できません</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>このファイル形式ではこれらのコーデックまたは設定を使用できません</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>ファイルの途中で変換に失敗しました</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>選択したコーデックまたは拡張子は使用できません</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>変換結果が空のファイルになりました</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>出力ファイルを読み戻せません</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>出力ファイルに映像がありません</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>出力ファイルに音声がありません</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>出力ファイルに音声も映像もありません</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>出力ファイルの長さ：%1（本来は %2）</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>出力ファイルの音声が %2 Hz ではなく %1 Hz で再生されます</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>出力ファイルの音声が %2ではなく %1です</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>出力ファイルが破損しています</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>出力ファイルを正常にデコードできません</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>変換したファイルを出力フォルダーに置けません</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>変換を停止しました</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>ツールと同じフォルダーにも PATH 上にも ffmpeg が見つかりません</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>出力先がフォルダーです：%1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>出力先が変換元ファイルと同じです：%1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>出力先が既に存在し、-y が指定されていません：%1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>%1 ファイルを書き込めるコンテナー形式がありません</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>映像コーデック %1 のエンコーダーがありません</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>音声コーデック %1 のエンコーダーがありません</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>%2には %1 の映像を格納できません</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>%2には %1 の音声を格納できません</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>%1 の値が無効です：「%2」</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>変換元ファイルが指定されていません</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>-i の後に変換元ファイルが指定されていません</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>出力先ファイルが指定されていません</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>%1 と同じ場所に書き込めません：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません：%2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>変換元が %2 のうち %1 で終わっています：途中で切れている可能性があります</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>変換元の %1 の位置が破損しています：映像が一部乱れている可能性があります</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>変換元の %1 の位置が破損しています：音声が一部乱れている可能性があります</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>変換元の %1 の位置が破損しています：一部が欠けている可能性があります</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>読み戻し：映像ストリーム %1、音声ストリーム %2、長さ %3（書き込み %4）、%5 Hz、%6 ch</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>読み戻し：映像ストリーム %1、音声ストリーム %2、長さ %3（書き込み %4）</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>読み戻し：映像ストリーム %1、音声ストリーム %2、長さ %3、%4 Hz、%5 ch</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>読み戻し：映像ストリーム %1、音声ストリーム %2、長さ %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>音声を %2 Hz ではなく %1 Hz で書き込みました：このファイル形式では %3 Hz の音声が異なる速度で再生されるためです</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>音声を %2ではなく %1で書き込みました：このファイル形式では読み戻すとそうなるためです</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>音声を %1で書き込みました：このファイル形式では読み戻すとそうなるためです</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg が変換元で検出した問題：%1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg は変換元を、表示上の長さ %2 のうち %1 までしか読み取れませんでした</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg が強制終了されました</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg がステータス %1 で終了しました</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg がデータを書き込みませんでした</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 チャンネル</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n チャンネル</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>%1 形式</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>%1 のディスクがいっぱいです：空き容量 %2。バッチを停止しました。変換中だったファイルは保存されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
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
            <numerusform>%n バイト</numerusform>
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
        <translation>%1 に音声ファイルも動画ファイルもありません</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在、システム情報を取得できません</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>このソフトウェアは、LGPLv2.1 に基づき FFmpeg プロジェクトのライブラリを使用しています</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>プログラム アイコン</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>開発元の Web アドレス</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>システム情報ツールを起動します</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>フォルダーを表示するドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>ドライブ内のフォルダー。選択したフォルダーのファイルが横に一覧表示されます</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>選択したフォルダー内のファイル。Enter キーまたは [OK] で選択したファイルを追加します</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>選択したファイルをキューに追加します</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>ファイルを追加せずに閉じます</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>変換完了</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>変換完了（問題あり）</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>ログ - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>変換元：%1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>出力先：%1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>コマンドライン：%1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>結果：%1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>開始：%1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>所要時間：%1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>（それより前の %n 行は保持されていません）</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>（変換ツールはログを出力しませんでした。）</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>このファイルの直近の変換：実行した内容とツールの出力</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>ログ全体をコピーします</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>ファイルが追加されていません</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>完了（問題あり）</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>動画ファイルの保存先...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>両方残す(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>スキップ(&amp;S)</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>フォルダー構成を維持(&amp;T)</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>変換元と同じフォルダーに保存(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>出力ファイルが既にある場合(&amp;I)</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>出力フォルダー：変換元と同じフォルダー</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>出力フォルダー：</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>[ツール] &gt; [変換元と同じフォルダーに保存] がオンです：変換した各ファイルは変換元ファイルと同じフォルダーに保存されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>前回、%n 件のファイルがキューに残っていました。キューに戻しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>変換設定</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>プロファイル：</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>元の画質を維持</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>インターレース解除</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>選択したファイル：%p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>すべてのファイルをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>ログの表示(&amp;L)...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>失敗したファイルを再変換(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>場所を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>フォルダーの選択(&amp;S)...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>同時変換数(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>変換したファイルを詳しくチェック(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>変換元のファイル日時を維持(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>（この実行で保存したログを読み取れません。）</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>変換の優先度(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>低(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>通常(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>再開(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>完了時に通知(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>完了時の動作(&amp;W)</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>何もしない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>スリープ(&amp;S)</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>シャットダウン(&amp;D)</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>前回のバッチ：%1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>ファイル %1 / %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>キュー内のファイル：%n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%1 件中 %n 件完了</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>経過時間：%1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>残り時間：%1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>停止：%1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>変換完了（問題あり）：%1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>システムの既定(&amp;S)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>ファイルをキューに追加します</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>選択したファイルをキューから削除します</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>選択したプロファイルでキュー内のファイルを変換します</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>変換中は使用できません</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>実行中の変換を停止します</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>変換していないときは使用できません</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>上のファイルを選択します</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>下のファイルを選択します</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>プログラムを終了します</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>変換するファイルと、それぞれの直近の変換結果。Delete キーで選択したファイルを削除し、Enter キーでそのログを表示します。</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>ファイルの変換先となるデバイスまたは形式</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>変換したファイルの保存先</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>場所を開く</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>出力フォルダーを表示します</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>フォルダーの選択...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>出力フォルダーを選択します</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>ファイルを変換</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>プロファイル「Custom Format」で使用します</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>映像コーデック</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>映像ビットレート</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>フレーム サイズ</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>変換したファイルの拡張子（「Custom Format」使用時）</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>音声コーデック</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>音声ビットレート</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>チャンネル（「Custom Format」使用時）</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>選択したファイルのフォルダー</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>今日の日付</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>変換の状態</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>選択したファイルの変換結果</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>前回のバッチの結果</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>選択したファイルの進行状況</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>メニュー バー</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>ファイルの詳細</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>このまま変換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>ファイルの詳細を読み取っています...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>詳細を読み取れませんでした：%1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>長さ %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>長さ不明</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2、%3 fps</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>コーデック：%1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>出力サイズ：不明（長さが不明）</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>出力：約 %1（推定：プロファイルで品質が指定されているため）</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>出力：%1（ビットレート × 長さ）</translation>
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
        <translation>起動中</translation>
    </message>
</context>
</TS>
