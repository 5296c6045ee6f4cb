<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>Przekonwertowane pliki wymagają około %1 na dysku z folderem %2, ale wolne jest tam tylko %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>%n plik, którego szczegóły nie zostały jeszcze odczytane, policzono według jego własnego rozmiaru (szacunkowo).</numerusform>
            <numerusform>%n pliki, których szczegóły nie zostały jeszcze odczytane, policzono według ich własnego rozmiaru (szacunkowo).</numerusform>
            <numerusform>%n plików, których szczegóły nie zostały jeszcze odczytane, policzono według ich własnego rozmiaru (szacunkowo).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Przekonwertowano</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Przekonwertowano z problemami</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>Nie rozpoczęto %n pliku</numerusform>
            <numerusform>Nie rozpoczęto %n plików</numerusform>
            <numerusform>Nie rozpoczęto %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Zatrzymywanie: wszystkie trwające konwersje są przerywane.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, z problemami: %n</numerusform>
            <numerusform>, z problemami: %n</numerusform>
            <numerusform>, z problemami: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, pominięto: %n</numerusform>
            <numerusform>, pominięto: %n</numerusform>
            <numerusform>, pominięto: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2, %3, %4%5, czas: %6</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>przekonwertowano: %n</numerusform>
            <numerusform>przekonwertowano: %n</numerusform>
            <numerusform>przekonwertowano: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>nieudane: %n</numerusform>
            <numerusform>nieudane: %n</numerusform>
            <numerusform>nieudane: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>zatrzymano: %n</numerusform>
            <numerusform>zatrzymano: %n</numerusform>
            <numerusform>zatrzymano: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format: rozszerzenie pliku wyjściowego</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format: kodek wideo</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format: przepływność wideo</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format: liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format: rozmiar obrazu</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format: kodek dźwięku</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format: przepływność dźwięku</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format: częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Więcej informacji: &apos;reelshift-cli --help&apos;.</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Konwertuje pliki audio i wideo według profili konwertera, bez okna.
Kod wyjścia: 0 — wszystkie pliki przekonwertowane (lub pominięte), 1 — konwersja pliku nie powiodła się, 2 — błąd użycia, 130 — zatrzymano (Ctrl+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>Profil konwersji (zobacz --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>Folder, do którego trafiają przekonwertowane pliki; musi istnieć (niepotrzebny przy --beside-source).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Liczba plików konwertowanych jednocześnie, od 1 do %1 (domyślnie 1).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Przed umieszczeniem na miejscu dekoduje w całości każdy przekonwertowany plik.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Nadaje każdemu przekonwertowanemu plikowi czas modyfikacji pliku źródłowego.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Uruchamia konwersje z niskim priorytetem, aby nie przeszkadzały innej pracy.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Wyświetla listę profili, po jednym w wierszu.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Wypisuje jeden obiekt JSON w wierszu dla każdego zdarzenia (started, progress, ended, summary).</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Pobiera z ustawień okna to, czego nie określa wiersz poleceń (profil, ustawienia własne, sprawdzanie, priorytet, liczbę plików jednocześnie, miejsce zapisu).</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>Co zrobić, gdy plik wyjściowy już istnieje: replace — zastąp go (domyślnie), keep-both — zachowaj oba (nowy dostaje numer: &quot;clip (2).mp4.avi&quot;), skip — pomiń plik.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Zapisuje każdy przekonwertowany plik w folderze pliku źródłowego zamiast w folderze wyjściowym.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Plik znaleziony w podanym folderze trafia do takiego samego podfolderu w folderze wyjściowym (Output/Holiday/Day 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format: kanały, mono lub stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>pliki</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>Pliki i foldery do konwersji (w przypadku folderu: jego pliki multimedialne).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>PLIK|FOLDER...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>Opcja --%1 została podana więcej niż raz.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Brak profilu: wybierz go opcją --profile (--list-profiles wyświetla listę).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>Nie ma takiego profilu: &quot;%1&quot; (--list-profiles wyświetla listę).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 dotyczy tylko profilu &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 przyjmuje jedną z wartości: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 przyjmuje liczbę większą od 0.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels przyjmuje wartość mono lub stereo.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists przyjmuje wartość replace, keep-both lub skip.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Brak folderu wyjściowego: podaj go opcją --output.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs przyjmuje liczbę całkowitą od 1 do %1.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>Brak plików do konwersji.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Konwertowanie plików</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>nie można odczytać jego szczegółów</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>Folder wyjściowy nie istnieje:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>Folder wyjściowy jest plikiem, a nie folderem:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>Nie można zapisać przekonwertowanych plików w folderze wyjściowym:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>Folder wyjściowy to folder zainstalowanego programu, w którym nic nie jest zapisywane:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Wybierz inny folder przyciskiem „Wybierz folder...” lub poleceniem Narzędzia &gt; Wybierz folder..., a następnie ponów konwersję.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>DODAJ</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>USUŃ</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>KONWERTUJ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>W GÓRĘ</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>W DÓŁ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Konwertuj pliki</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Konwersja wsadowa wideo i audio</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>Komputer zostanie wyłączony za 1 sekundę.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>Komputer zostanie wyłączony za %n sekundę.</numerusform>
            <numerusform>Komputer zostanie wyłączony za %n sekundy.</numerusform>
            <numerusform>Komputer zostanie wyłączony za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>Komputer przejdzie w stan uśpienia za 1 sekundę.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>Komputer przejdzie w stan uśpienia za %n sekundę.</numerusform>
            <numerusform>Komputer przejdzie w stan uśpienia za %n sekundy.</numerusform>
            <numerusform>Komputer przejdzie w stan uśpienia za %n sekund.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>wstrzymano</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>konwertowanie, %1%</translation>
    </message>
    <message>
        <source>running</source>
        <translation>konwertowanie</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>przekonwertowano</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>przekonwertowano z problemami</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięto</translation>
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
        <translation>udało się zapisać tylko część</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>Kolejka nie jest zapisywana na dysku: zapisuje ją inna kopia programu.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>Kolejka nie jest zapisywana na dysku: nie można utworzyć pliku blokady.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>Kolejka nie jest zapisywana na dysku: %1. Ponowna próba.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>Nie określono nazwy pliku źródłowego</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>Nie określono nazwy pliku docelowego</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>Nie można odnaleźć %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nie można uruchomić %1</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>Narzędzie konwersji zakończyło działanie z kodem %1</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>Narzędzie konwersji zostało zakończone sygnałem %1</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>Narzędzie konwersji zamknęło swoje wyjście przed zakończeniem</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Błąd: nie określono %1.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nieobsługiwane</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>Naciśnięto Stop przed ukończeniem konwersji</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Pominięto: %1 już istnieje</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>Zapisano jako &quot;%1&quot;: &quot;%2&quot; już istnieje</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>Zapisano jako &quot;%1&quot;: inny plik tej partii jest zapisywany jako &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>nie można zapisywać plików w folderze %1</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 to folder zainstalowanego programu</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 jest plikiem, a nie folderem</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>nie znaleziono pliku źródłowego</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>źródło jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>brak uprawnień do odczytu pliku źródłowego</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>nie można odczytać pliku źródłowego</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>folder wyjściowy nie istnieje</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>folder wyjściowy jest plikiem, a nie folderem</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>nie można zapisywać w folderze wyjściowym</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg nieoczekiwanie zakończył działanie</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>nie udało się zapisać pliku wyjściowego do końca</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>plik źródłowy nie jest plikiem dźwiękowym ani wideo albo jest uszkodzony</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>plik źródłowy nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>plik źródłowy nie zawiera wideo</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>plik źródłowy nie zawiera dźwięku ani wideo</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>nie można użyć wybranego rozszerzenia</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>nie można użyć kodeka lub typu pliku z tymi ustawieniami</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>nie można użyć kodeka wideo z tymi ustawieniami</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>nie można użyć kodeka dźwięku z tymi ustawieniami</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>ten typ pliku nie obsługuje tych kodeków lub ustawień</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>konwersja nie powiodła się w trakcie przetwarzania pliku</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>nie można użyć wybranego kodeka lub rozszerzenia</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>konwersja dała pusty plik</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>nie można odczytać pliku wyjściowego</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>plik wyjściowy nie zawiera wideo</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>plik wyjściowy nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>plik wyjściowy nie zawiera dźwięku ani wideo</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>plik wyjściowy zawiera %1 z %2</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>dźwięk pliku wyjściowego jest odtwarzany z częstotliwością %1 Hz zamiast %2 Hz</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>dźwięk pliku wyjściowego: %1 (oczekiwano: %2)</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>plik wyjściowy jest uszkodzony</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>plik wyjściowy nie dekoduje się bez błędów</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>nie można umieścić przekonwertowanego pliku w folderze wyjściowym</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>konwersję zatrzymano</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>nie znaleziono ffmpeg obok narzędzia ani w PATH</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>miejsce docelowe jest folderem: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>miejsce docelowe jest plikiem źródłowym: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>plik docelowy istnieje, a nie podano -y: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>żaden format kontenera nie może zapisywać plików %1</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>brak kodera dla kodeka wideo %1</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>brak kodera dla kodeka dźwięku %1</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>wideo %1 nie może trafić do %2</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>dźwięk %1 nie może trafić do %2</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>nieprawidłowa wartość dla %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>nie podano pliku źródłowego</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>nie podano pliku źródłowego po -i</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>nie podano pliku docelowego</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>nie można zapisać obok %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>plik źródłowy kończy się na %1 z %2: może być ucięty</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>plik źródłowy jest uszkodzony w miejscu %1: niektóre klatki mogą być zniekształcone</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>plik źródłowy jest uszkodzony w miejscu %1: część dźwięku może być zniekształcona</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>plik źródłowy jest uszkodzony w miejscu %1: może brakować jego fragmentów</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>odczytano strumienie wideo: %1, dźwięku: %2, %3 z %4 zapisanych, %5 Hz, kanały: %6</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>odczytano strumienie wideo: %1, dźwięku: %2, %3 z %4 zapisanych</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>odczytano strumienie wideo: %1, dźwięku: %2, %3, %4 Hz, kanały: %5</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>odczytano strumienie wideo: %1, dźwięku: %2, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>dźwięk zapisano z częstotliwością %1 Hz zamiast %2 Hz: ten typ pliku odtwarza %3 Hz z inną prędkością</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>dźwięk zapisano jako %1, a nie %2: tak odczytuje go ten typ pliku</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>dźwięk zapisano jako %1: tak odczytuje go ten typ pliku</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg wykrył w pliku źródłowym: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg odczytał plik źródłowy do %1 z deklarowanych %2</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg został zabity</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg zakończył działanie z kodem %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg nie zapisał żadnych danych</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanał</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>brak czasu trwania</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>formatu %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>pliku %1</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>Dysk z folderem %1 jest pełny: wolne %2. Partię zatrzymano; konwertowany plik nie został zachowany.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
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
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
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
        <translation>Brak plików dźwiękowych i wideo w %1</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Ten program korzysta z bibliotek projektu FFmpeg na licencji LGPLv2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informacje o &amp;systemie...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Adres strony internetowej producenta</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Uruchamia narzędzie informacji o systemie</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Dodaj plik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>Dysk, którego foldery są wyświetlane</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>Foldery dysku; pliki wybranego folderu są wyświetlane obok</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>Pliki wybranego folderu; Enter lub OK dodaje wybrany plik</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Dodaje wybrany plik do kolejki</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Zamyka okno bez dodawania pliku</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>Przekonwertowano</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Przekonwertowano z problemami</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nie ukończono</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Dziennik — %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Źródło: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Cel: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Wiersz polecenia: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Rozpoczęto: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Czas trwania: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(nie zachowano %n wcześniejszego wiersza)</numerusform>
            <numerusform>(nie zachowano %n wcześniejszych wierszy)</numerusform>
            <numerusform>(nie zachowano %n wcześniejszych wierszy)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(Narzędzie konwersji nie zapisało dziennika.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>Ostatnia konwersja pliku: co zostało uruchomione i co zapisało narzędzie</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Kopiuje cały dziennik</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>Nie dodano żadnych plików</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Gotowe, z problemami</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Zapisz pliki wideo w...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Zachowaj &amp;oba</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Pomiń</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Zachowaj &amp;strukturę folderów</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Zapisuj o&amp;bok plików źródłowych</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>&amp;Gdy plik wyjściowy już istnieje</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Folder wyjściowy: obok plików źródłowych</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Folder wyjściowy:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Włączono Narzędzia &gt; Zapisuj obok plików źródłowych: każdy przekonwertowany plik jest zapisywany w folderze swojego pliku źródłowego.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>Ostatnio w kolejce został %n plik. Przywrócić go?</numerusform>
            <numerusform>Ostatnio w kolejce zostały %n pliki. Przywrócić je?</numerusform>
            <numerusform>Ostatnio w kolejce zostało %n plików. Przywrócić je?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Ustawienia konwersji</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Klatki/s</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Zachowaj jakość</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Usuń przeplot</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbkowanie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>Wybrany plik: %p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>&amp;Wyczyść listę plików</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>Pokaż &amp;dziennik...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Konwertuj &amp;nieudane ponownie</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Otwórz lokalizację...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>&amp;Wybierz folder...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>&amp;Jednoczesne konwersje</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>&amp;Dokładnie sprawdzaj przekonwertowane pliki</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>Zachowaj d&amp;atę pliku źródłowego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(Nie można odczytać zachowanego dziennika tego przebiegu.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>P&amp;riorytet konwersji</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Niski</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormalny</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Wz&amp;nów</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>Powiadom po za&amp;kończeniu</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>Po &amp;zakończeniu</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>&amp;Nic nie rób</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Uśpij</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Wyłącz komputer</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Ostatnia partia: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Plik %1 z %n</numerusform>
            <numerusform>Plik %1 z %n</numerusform>
            <numerusform>Plik %1 z %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>W kolejce: %n plik</numerusform>
            <numerusform>W kolejce: %n pliki</numerusform>
            <numerusform>W kolejce: %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>Gotowe: %n z %1</numerusform>
            <numerusform>Gotowe: %n z %1</numerusform>
            <numerusform>Gotowe: %n z %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Upłynęło: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Zatrzymano: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Przekonwertowano z problemami: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Język &amp;systemu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Dodaje plik do kolejki</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Usuwa wybrany plik z kolejki</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Konwertuje pliki z kolejki według wybranego profilu</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>Niedostępne w trakcie konwersji</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Zatrzymuje trwającą konwersję</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>Niedostępne, gdy nie trwa konwersja</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Wybiera plik powyżej</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Wybiera plik poniżej</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Zamyka program</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>Pliki do konwersji wraz z wynikiem ostatniej konwersji każdego z nich. Delete usuwa wybrany plik, Enter wyświetla jego dziennik.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>Urządzenie lub format, dla którego pliki są konwertowane</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Miejsce zapisu przekonwertowanych plików</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Wyświetla folder wyjściowy</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Wybiera folder wyjściowy</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Konwertuj pliki</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>Używane z profilem &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Przepływność wideo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Rozmiar klatki</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>Rozszerzenie przekonwertowanych plików, z profilem &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Kodek dźwięku</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Przepływność dźwięku</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Kanały, z profilem &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>Folder wybranego pliku</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Dzisiejsza data</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>Stan konwersji</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>Wynik konwersji wybranego pliku</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>Wynik ostatniej partii</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Postęp wybranego pliku</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Szczegóły pliku</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Konwertuj mimo to</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Odczytywanie szczegółów pliku...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>Nie można odczytać szczegółów pliku: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Czas trwania: %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Czas trwania nieznany</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2, %3 kl./s</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>Kodeki: %1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>Rozmiar wyjściowy: nieznany (brak czasu trwania)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>Plik wyjściowy: około %1 (szacunek: profil określa jakość)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>Plik wyjściowy: %1 (przepływności x czas trwania)</translation>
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
        <translation>Uruchamianie</translation>
    </message>
</context>
</TS>
