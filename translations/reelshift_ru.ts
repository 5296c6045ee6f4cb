<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>Конвертированным файлам нужно около %1 на диске, где находится %2, но свободно там только %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>%n файл, сведения о котором ещё не прочитаны, учтён по собственному размеру (оценка).</numerusform>
            <numerusform>%n файла, сведения о которых ещё не прочитаны, учтены по собственному размеру (оценка).</numerusform>
            <numerusform>%n файлов, сведения о которых ещё не прочитаны, учтены по собственному размеру (оценка).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Конвертировано</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Конвертировано с проблемами</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n файл не запущен</numerusform>
            <numerusform>%n файла не запущены</numerusform>
            <numerusform>%n файлов не запущено</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Остановка: все выполняемые конвертации прерываются.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, с проблемами: %n</numerusform>
            <numerusform>, с проблемами: %n</numerusform>
            <numerusform>, с проблемами: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, пропущено: %n</numerusform>
            <numerusform>, пропущено: %n</numerusform>
            <numerusform>, пропущено: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2, %3, %4%5 — за %6</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>конвертировано: %n</numerusform>
            <numerusform>конвертировано: %n</numerusform>
            <numerusform>конвертировано: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>с ошибкой: %n</numerusform>
            <numerusform>с ошибкой: %n</numerusform>
            <numerusform>с ошибкой: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>остановлено: %n</numerusform>
            <numerusform>остановлено: %n</numerusform>
            <numerusform>остановлено: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format: расширение выходного файла</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format: видеокодек</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format: битрейт видео</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format: частота кадров</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format: размер кадра</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format: аудиокодек</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format: битрейт звука</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format: частота дискретизации</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Подробнее: &apos;reelshift-cli --help&apos;.</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Конвертирует аудио- и видеофайлы по профилям конвертера, без окна.
Код завершения: 0 — все файлы конвертированы (или пропущены), 1 — ошибка при конвертации файла, 2 — ошибка в параметрах, 130 — остановлено (Ctrl+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>Профиль конвертации (см. --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>Папка для конвертированных файлов; она должна существовать (с --beside-source не нужна).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Сколько файлов конвертировать одновременно, от 1 до %1 (по умолчанию 1).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Полностью декодировать каждый конвертированный файл, прежде чем поместить его на место.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Присваивать каждому конвертированному файлу время изменения исходного файла.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Выполнять конвертацию с низким приоритетом, не мешая другой работе.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Вывести список профилей, по одному в строке.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Выводить по одному объекту JSON в строке на каждое событие (started, progress, ended, summary).</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Брать из настроек окна то, что не задано в командной строке (профиль, пользовательские параметры, проверки, приоритет, число одновременных файлов, место сохранения).</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>Что делать, если выходной файл уже существует: replace — заменить (по умолчанию), keep-both — сохранить оба (новый получает номер: &quot;clip (2).mp4.avi&quot;), skip — пропустить файл.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Сохранять каждый конвертированный файл в папке исходного файла, а не в выходной папке.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Файл, найденный в указанной папке, попадает в такую же подпапку выходной папки (Output/Holiday/Day 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format: каналы, mono или stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлы</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>Файлы и папки для конвертации (для папки — её медиафайлы).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>ФАЙЛ|ПАПКА...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>Параметр --%1 указан несколько раз.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Профиль не указан: выберите его с помощью --profile (список: --list-profiles).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>Нет такого профиля: &quot;%1&quot; (список: --list-profiles).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 применяется только к профилю &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 принимает одно из значений: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 принимает число больше 0.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels принимает mono или stereo.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists принимает replace, keep-both или skip.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Выходная папка не указана: задайте её с помощью --output.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs принимает целое число от 1 до %1.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>Нет файлов для конвертации.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Конвертация файлов</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>не удаётся прочитать сведения о нём</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>Выходная папка не существует:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>Выходная папка — это файл, а не папка:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>В выходную папку нельзя записать конвертированные файлы:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>Выходная папка — собственная папка установленной программы, в неё ничего не записывается:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Выберите другую папку кнопкой «Выбрать папку...» или через «Сервис &gt; Выбрать папку...» и запустите конвертацию снова.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ВВЕРХ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ВНИЗ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Пакетная конвертация видео и аудио</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>Компьютер выключится через 1 секунду.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>Компьютер выключится через %n секунду.</numerusform>
            <numerusform>Компьютер выключится через %n секунды.</numerusform>
            <numerusform>Компьютер выключится через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>Компьютер перейдёт в спящий режим через 1 секунду.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>Компьютер перейдёт в спящий режим через %n секунду.</numerusform>
            <numerusform>Компьютер перейдёт в спящий режим через %n секунды.</numerusform>
            <numerusform>Компьютер перейдёт в спящий режим через %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>конвертация, %1 %</translation>
    </message>
    <message>
        <source>running</source>
        <translation>конвертация</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>конвертировано</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>конвертировано с проблемами</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>only part of it could be written</source>
        <translation>удалось записать только часть</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>Очередь не сохраняется на диске: её сохраняет другой экземпляр программы.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>Очередь не сохраняется на диске: не удаётся создать файл блокировки.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>Очередь не сохраняется на диске: %1. Повторная попытка.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>Не задано имя исходного файла</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>Не задано имя выходного файла</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>Не удаётся найти %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Не удаётся запустить %1</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>Инструмент конвертации завершился с кодом %1</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>Инструмент конвертации завершён сигналом %1</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>Инструмент конвертации закрыл свой вывод до завершения</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Ошибка: %1 не задан.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>Нажата кнопка «Стоп» до окончания конвертации</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Пропущено: %1 уже существует</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>Сохранено как &quot;%1&quot;: &quot;%2&quot; уже существует</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>Сохранено как &quot;%1&quot;: другой файл этого пакета сохраняется как &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папка %1 не существует</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>в папку %1 нельзя записывать файлы</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 — собственная папка установленной программы</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 — это файл, а не папка</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>исходный файл не найден</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>источник — это папка, а не файл</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>нет прав на чтение исходного файла</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>не удаётся прочитать исходный файл</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>выходная папка не существует</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>выходная папка — это файл, а не папка</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>в выходную папку нельзя записывать</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg неожиданно завершился</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>выходной файл не удалось записать до конца</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>исходный файл не является звуковым или видеофайлом либо повреждён</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>в исходном файле нет звука</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>в исходном файле нет видео</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>в исходном файле нет ни звука, ни видео</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>выбранное расширение использовать нельзя</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>кодек или тип файла нельзя использовать с этими настройками</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>видеокодек нельзя использовать с этими настройками</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>аудиокодек нельзя использовать с этими настройками</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>этот тип файла не поддерживает данные кодеки или настройки</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>конвертация прервалась на середине файла</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>выбранный кодек или расширение использовать нельзя</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>в результате конвертации получился пустой файл</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>выходной файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>в выходном файле нет видео</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>в выходном файле нет звука</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>в выходном файле нет ни звука, ни видео</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>выходной файл содержит %1 из %2</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>звук выходного файла воспроизводится с частотой %1 Гц вместо %2 Гц</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>звук выходного файла: %1 (ожидалось: %2)</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>выходной файл повреждён</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>выходной файл не декодируется без ошибок</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>конвертированный файл не удаётся поместить в выходную папку</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>конвертация остановлена</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>ffmpeg не найден ни рядом с инструментом, ни в PATH</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>путь назначения — папка: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>путь назначения совпадает с исходным файлом: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>файл назначения существует, а -y не указан: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>ни один формат контейнера не может записывать файлы %1</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>нет кодировщика для видеокодека %1</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>нет кодировщика для аудиокодека %1</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>видео %1 нельзя поместить в %2</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>звук %1 нельзя поместить в %2</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>недопустимое значение для %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>не указан исходный файл</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>не указан исходный файл после -i</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>не указан файл назначения</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>не удаётся записать рядом с %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>исходный файл заканчивается на %1 из %2: возможно, он обрезан</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>исходный файл повреждён в позиции %1: часть кадров может быть испорчена</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>исходный файл повреждён в позиции %1: часть звука может быть испорчена</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>исходный файл повреждён в позиции %1: часть содержимого может отсутствовать</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>прочитано видеопотоков: %1, звуковых потоков: %2, %3 из %4 записанных, %5 Гц, каналов: %6</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>прочитано видеопотоков: %1, звуковых потоков: %2, %3 из %4 записанных</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>прочитано видеопотоков: %1, звуковых потоков: %2, %3, %4 Гц, каналов: %5</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>прочитано видеопотоков: %1, звуковых потоков: %2, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>звук записан с частотой %1 Гц вместо %2 Гц: этот тип файла воспроизводит %3 Гц с другой скоростью</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>звук записан как %1, а не %2: так его читает этот тип файла</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>звук записан как %1: так его читает этот тип файла</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg обнаружил в исходном файле: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg прочитал исходный файл до %1 из заявленных %2</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg был принудительно завершён</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg завершился с кодом %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg не записал данных</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 канал</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>нет длительности</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>формат %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>файл %1</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>Диск, на котором находится %1, заполнен: свободно %2. Пакет остановлен; конвертируемый файл не сохранён.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
</context>
<context>
    <name>SourceFiles</name>
    <message>
        <source>No sound or video files in %1</source>
        <translation>Нет звуковых или видеофайлов в %1</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Эта программа использует библиотеки проекта FFmpeg по лицензии LGPLv2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Сведения о системе...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Веб-адрес разработчика</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Запускает программу «Сведения о системе»</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Добавить файл</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>Диск, папки которого показаны</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>Папки диска; файлы выбранной папки показаны рядом</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>Файлы выбранной папки; Enter или OK добавляет выбранный файл</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Добавляет выбранный файл в очередь</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Закрывает окно, не добавляя файл</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>Конвертировано</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Конвертировано с проблемами</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Не завершено</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Журнал — %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Источник: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Назначение: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Командная строка: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Результат: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Начало: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Затрачено времени: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(%n более ранняя строка не сохранена)</numerusform>
            <numerusform>(%n более ранние строки не сохранены)</numerusform>
            <numerusform>(%n более ранних строк не сохранено)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(Инструмент конвертации не вывел журнал.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>Последняя конвертация файла: что было запущено и что вывел инструмент</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Копирует весь журнал</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>Файлы не добавлены</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Готово, с проблемами</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Сохранять видеофайлы в...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Сохранить &amp;оба</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Пропустить</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Сохранять &amp;структуру папок</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Сохранять &amp;рядом с исходными файлами</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>&amp;Если файл уже существует</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Выходная папка: рядом с исходными файлами</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Выходная папка:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Включён параметр «Сервис &gt; Сохранять рядом с исходными файлами»: каждый конвертированный файл сохраняется в папке своего исходного файла.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>В прошлый раз в очереди остался %n файл. Восстановить?</numerusform>
            <numerusform>В прошлый раз в очереди остались %n файла. Восстановить?</numerusform>
            <numerusform>В прошлый раз в очереди осталось %n файлов. Восстановить?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Параметры конвертации</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Сохранить качество</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Убрать чересстрочность</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>Выбранный файл: %p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>&amp;Очистить список файлов</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>Показать &amp;журнал...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Повторить &amp;неудачные</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Открыть папку...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>&amp;Выбрать папку...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>Одновременные &amp;конвертации</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>&amp;Тщательно проверять готовые файлы</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>Сохранять &amp;дату исходного файла</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(Сохранённый журнал этого запуска не удаётся прочитать.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>Пр&amp;иоритет конвертации</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Низкий</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>&amp;Уведомить по завершении</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>По &amp;завершении</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>&amp;Ничего не делать</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Спящий режим</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Выключить компьютер</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Последний пакет: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Файл %1 из %n</numerusform>
            <numerusform>Файл %1 из %n</numerusform>
            <numerusform>Файл %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>В очереди %n файл</numerusform>
            <numerusform>В очереди %n файла</numerusform>
            <numerusform>В очереди %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>Готово %n из %1</numerusform>
            <numerusform>Готово %n из %1</numerusform>
            <numerusform>Готово %n из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Прошло: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Остановлено: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Конвертировано с проблемами: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Системный язык</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Добавляет файл в очередь</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Удаляет выбранный файл из очереди</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Конвертирует файлы из очереди с выбранным профилем</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>Недоступно во время конвертации</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Останавливает выполняемую конвертацию</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>Недоступно, пока конвертация не выполняется</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Выбирает файл выше</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Выбирает файл ниже</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Завершает работу программы</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>Файлы для конвертации и результат последней конвертации каждого из них. Delete удаляет выбранный файл, Enter показывает его журнал.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>Устройство или формат, для которого конвертируются файлы</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Выходная папка</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Куда сохраняются конвертированные файлы</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Показывает выходную папку</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Выбирает выходную папку</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>Используется с профилем «Custom Format»</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Битрейт видео</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Размер кадра</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>Расширение конвертированных файлов (для «Custom Format»)</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудиокодек</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Битрейт аудио</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Каналы (для «Custom Format»)</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>Папка выбранного файла</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Сегодняшняя дата</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>Состояние конвертации</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>Результат конвертации выбранного файла</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>Результат последнего пакета</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Ход конвертации выбранного файла</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Всё равно конвертировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Чтение сведений о файле...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>Не удаётся прочитать сведения о файле: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Длительность %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Длительность неизвестна</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2, %3 кадр/с</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>Кодеки: %1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>Размер выходного файла: неизвестен (нет длительности)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>Выходной файл: около %1 (оценка: профиль задаёт качество)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>Выходной файл: %1 (битрейт x длительность)</translation>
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
        <translation>Запуск</translation>
    </message>
</context>
</TS>
