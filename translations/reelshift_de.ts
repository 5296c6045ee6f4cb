<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>Die konvertierten Dateien benötigen etwa %1 auf dem Laufwerk von %2, dort sind aber nur %3 frei.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>%n Datei, deren Details noch nicht gelesen sind, zählt geschätzt mit ihrer eigenen Größe.</numerusform>
            <numerusform>%n Dateien, deren Details noch nicht gelesen sind, zählen geschätzt mit ihrer eigenen Größe.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Konvertiert</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Mit Problemen konvertiert</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n Datei nicht begonnen</numerusform>
            <numerusform>%n Dateien nicht begonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Stopp: Alle laufenden Dateien werden gestoppt.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, %n mit Problemen</numerusform>
            <numerusform>, %n mit Problemen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, %n ausgelassen</numerusform>
            <numerusform>, %n ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2, %3, %4%5 in %6</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n konvertiert</numerusform>
            <numerusform>%n konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n gestoppt</numerusform>
            <numerusform>%n gestoppt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format: die Endung der Ausgabedatei</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format: der Video-Codec</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format: die Video-Bitrate</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format: die Bildrate</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format: die Bildgröße</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format: der Audio-Codec</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format: die Audio-Bitrate</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format: die Abtastrate</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Weitere Informationen erhalten Sie mit „reelshift-cli --help“.</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Konvertiert Audio- und Videodateien mit den Profilen des Konverters, ohne Fenster.
Exit-Status: 0 alle Dateien konvertiert (oder ausgelassen), 1 eine Datei fehlgeschlagen, 2 Bedienungsfehler, 130 gestoppt (Strg+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>Das Profil, mit dem konvertiert wird (siehe --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>Der Ordner für die konvertierten Dateien; er muss existieren (nicht nötig mit --beside-source).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Wie viele Dateien gleichzeitig konvertiert werden, 1 bis %1 (Standard: 1).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Jede konvertierte Datei vollständig decodieren, bevor sie an ihren Platz kommt.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Jeder konvertierten Datei das Änderungsdatum ihrer Quelldatei geben.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Konvertierungen mit niedriger Priorität ausführen, damit andere Arbeit nicht gebremst wird.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Listet die Profile auf, eines pro Zeile.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Schreibt für jedes Ereignis ein JSON-Objekt pro Zeile (Start, Fortschritt, Ende, Zusammenfassung).</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Übernimmt, was die Befehlszeile offen lässt (Profil, eigene Einstellungen, Prüfungen, Priorität, gleichzeitige Dateien, Ziel der Ausgabedateien), aus den Einstellungen des Fensters.</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>Was geschieht, wenn eine Ausgabedatei schon vorhanden ist: replace ersetzt sie (Standard), keep-both behält beide (die neue wird nummeriert: „clip (2).mp4.avi“), skip lässt die Datei aus.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Jede konvertierte Datei im Ordner ihrer Quelldatei statt im Ausgabeordner speichern.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Eine Datei aus einem angegebenen Ordner kommt in denselben Unterordner im Ausgabeordner (Ausgabe/Urlaub/Tag 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format: die Kanäle, mono oder stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>Zu konvertierende Dateien und Ordner (bei einem Ordner: seine Mediendateien).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>DATEI|ORDNER...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>Die Option --%1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Kein Profil: Wählen Sie eines mit --profile (--list-profiles listet sie auf).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>Profil nicht vorhanden: „%1“ (--list-profiles listet die Profile auf).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 gilt nur für „%2“.</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 erwartet einen dieser Werte: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 erwartet eine Zahl größer als 0.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels erwartet mono oder stereo.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists erwartet replace, keep-both oder skip.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Kein Ausgabeordner: Geben Sie einen mit --output an.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs erwartet eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>Keine Dateien zu konvertieren.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Dateien werden konvertiert</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es handelt sich nicht um eine normale Datei</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>die Dateidetails konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>Der Ausgabeordner existiert nicht:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>Der Ausgabeordner ist eine Datei, kein Ordner:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>In den Ausgabeordner können keine konvertierten Dateien geschrieben werden:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>Der Ausgabeordner ist der Programmordner selbst, in den nichts geschrieben wird:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Wählen Sie mit der Schaltfläche „Ordner wählen...“ oder mit Extras &gt; Ordner wählen... einen anderen Ordner und konvertieren Sie erneut.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>ENTFERNEN</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>STARTEN</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>NACH OBEN</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>NACH UNTEN</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Stapelkonvertierung für Video und Audio</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>Der Computer wird in 1 Sekunde heruntergefahren.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>Der Computer wird in %n Sekunde heruntergefahren.</numerusform>
            <numerusform>Der Computer wird in %n Sekunden heruntergefahren.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>Der Computer wechselt in 1 Sekunde in den Energiesparmodus.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>Der Computer wechselt in %n Sekunde in den Energiesparmodus.</numerusform>
            <numerusform>Der Computer wechselt in %n Sekunden in den Energiesparmodus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>läuft, %1 %</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>konvertiert</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>mit Problemen konvertiert</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ausgelassen</translation>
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
        <translation>sie konnte nur teilweise geschrieben werden</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>Warteschlange nicht auf dem Datenträger gesichert: Eine andere Instanz des Programms sichert sie.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>Warteschlange nicht auf dem Datenträger gesichert: Ihre Sperrdatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>Warteschlange nicht auf dem Datenträger gesichert: %1. Neuer Versuch folgt.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>Kein Quelldateiname angegeben</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>Kein Zieldateiname angegeben</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>Das Konvertierungsprogramm wurde mit Code %1 beendet</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>Das Konvertierungsprogramm wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>Das Konvertierungsprogramm hat seine Ausgabe vor dem Ende geschlossen</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Fehler: %1 ist nicht angegeben.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>Stopp wurde gedrückt, bevor die Konvertierung fertig war</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Ausgelassen: %1 ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>Gespeichert als „%1“: „%2“ ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>Gespeichert als „%1“: Eine andere Datei dieses Stapels wird als „%2“ gespeichert</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>in den Ordner %1 können keine Dateien geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 ist der Programmordner selbst</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>Quelldatei nicht gefunden</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>die Quelle ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>keine Berechtigung zum Lesen der Quelldatei</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>die Quelldatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>der Ausgabeordner existiert nicht</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>der Ausgabeordner ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>in den Ausgabeordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>die Ausgabedatei konnte nicht bis zum Ende geschrieben werden</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>die Quelle ist keine Audio- oder Videodatei oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>die Quelle hat keinen Ton</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>die Quelle hat kein Video</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>die Quelle hat weder Ton noch Video</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>die gewählte Endung kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>der Codec oder der Dateityp kann mit diesen Einstellungen nicht verwendet werden</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>der Video-Codec kann mit diesen Einstellungen nicht verwendet werden</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>der Audio-Codec kann mit diesen Einstellungen nicht verwendet werden</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>der Dateityp unterstützt diese Codecs oder Einstellungen nicht</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>die Konvertierung ist mitten in der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>der gewählte Codec oder die gewählte Endung kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>die Konvertierung hat eine leere Datei ergeben</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>die Ausgabedatei kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>die Ausgabedatei hat kein Video</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>die Ausgabedatei hat keinen Ton</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>die Ausgabedatei hat weder Ton noch Video</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>die Ausgabedatei enthält %1 von %2</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>der Ton der Ausgabedatei spielt mit %1 Hz statt %2 Hz</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>der Ton der Ausgabedatei hat %1 statt %2</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>die Ausgabedatei ist beschädigt</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>die Ausgabedatei lässt sich nicht fehlerfrei decodieren</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>die konvertierte Datei kann nicht in den Ausgabeordner gelegt werden</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>Konvertierung gestoppt</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>ffmpeg weder neben dem Werkzeug noch im PATH gefunden</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>das Ziel ist ein Ordner: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>das Ziel ist die Quelldatei: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>das Ziel existiert und -y wurde nicht angegeben: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>kein Containerformat kann %1-Dateien schreiben</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>kein Encoder für den Video-Codec %1</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>kein Encoder für den Audio-Codec %1</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>%1-Video kann nicht in %2 geschrieben werden</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>%1-Audio kann nicht in %2 geschrieben werden</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>ungültiger Wert für %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>keine Quelldatei angegeben</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>keine Quelldatei nach -i angegeben</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>keine Zieldatei angegeben</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>neben %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>die Quelle endet bei %1 von %2: Sie ist vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>die Quelle ist bei %1 beschädigt: Einige Bilder können fehlerhaft sein</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>die Quelle ist bei %1 beschädigt: Ein Teil des Tons kann fehlerhaft sein</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>die Quelle ist bei %1 beschädigt: Teile davon können fehlen</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>zurückgelesen: %1 Video- und %2 Tonspuren, %3 von %4 geschrieben, %5 Hz, %6 Kanäle</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>zurückgelesen: %1 Video- und %2 Tonspuren, %3 von %4 geschrieben</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>zurückgelesen: %1 Video- und %2 Tonspuren, %3, %4 Hz, %5 Kanäle</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>zurückgelesen: %1 Video- und %2 Tonspuren, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>Ton mit %1 Hz statt %2 Hz geschrieben: Der Dateityp spielt %3 Hz mit anderer Geschwindigkeit ab</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>Ton mit %1 statt %2 geschrieben: Der Dateityp liest ihn so zurück</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>Ton mit %1 geschrieben: Der Dateityp liest ihn so zurück</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg fand in der Quelle: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg hat die Quelle bis %1 der angegebenen %2 gelesen</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg wurde gewaltsam beendet</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg wurde mit Status %1 beendet</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg hat keine Daten geschrieben</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Kanal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>keine Dauer</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>das Format %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>eine %1-Datei</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>Der Datenträger von %1 ist voll: noch %2 frei. Der Stapel wurde gestoppt; die gerade konvertierte Datei wurde nicht behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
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
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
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
        <translation>Keine Audio- oder Videodateien in %1</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Diese Software verwendet Bibliotheken des FFmpeg-Projekts unter der LGPLv2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Webadresse des Herstellers</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Startet das Programm für Systeminformationen</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>Das Laufwerk, dessen Ordner angezeigt werden</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>Die Ordner des Laufwerks; die Dateien des gewählten Ordners werden daneben aufgelistet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>Die Dateien des gewählten Ordners; die Eingabetaste oder OK fügt die ausgewählte hinzu</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Fügt die ausgewählte Datei der Warteschlange hinzu</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Schließt, ohne eine Datei hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>Konvertiert</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Mit Problemen konvertiert</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Nicht abgeschlossen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Protokoll - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Befehlszeile: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Gestartet: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(%n frühere Zeile nicht aufbewahrt)</numerusform>
            <numerusform>(%n frühere Zeilen nicht aufbewahrt)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(Das Konvertierungsprogramm hat kein Protokoll geschrieben.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>Die letzte Konvertierung der Datei: was ausgeführt wurde und was das Konvertierungsprogramm ausgegeben hat</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Kopiert das gesamte Protokoll</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>Es wurden keine Dateien hinzugefügt</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird konvertiert</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Fertig, mit Problemen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Videodateien speichern in...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Auslassen</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Ordner&amp;struktur beibehalten</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Im &amp;Quellordner speichern</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>Wenn Ausgabedatei &amp;vorhanden</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Ausgabeordner: jeweils im Quellordner</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Extras &gt; Im Quellordner speichern ist eingeschaltet: Jede konvertierte Datei wird im Ordner ihrer Quelldatei gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>Beim letzten Mal ist %n Datei in der Warteschlange geblieben. Wieder aufnehmen?</numerusform>
            <numerusform>Beim letzten Mal sind %n Dateien in der Warteschlange geblieben. Wieder aufnehmen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Gleiche Qualität</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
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
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>Ausgewählte Datei: %p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>&amp;Alle Dateien entfernen</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>&amp;Protokoll anzeigen...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>&amp;Fehlgeschlagene erneut konvertieren</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>&amp;Gleichzeitige Konvertierungen</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>Konvertierte Dateien gründlich p&amp;rüfen</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>&amp;Datum der Quelldatei übernehmen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(Das gespeicherte Protokoll dieses Durchlaufs kann nicht gelesen werden.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>Konvertierungs&amp;priorität</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Niedrig</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>N&amp;ormal</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>&amp;Benachrichtigen, wenn fertig</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>&amp;Nach Abschluss</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>&amp;Nichts tun</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Energie sparen</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Herunterfahren</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Letzter Stapel: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Datei %1 von %n</numerusform>
            <numerusform>Datei %1 von %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>%n Datei in der Warteschlange</numerusform>
            <numerusform>%n Dateien in der Warteschlange</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n von %1 fertig</numerusform>
            <numerusform>%n von %1 fertig</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Verstrichen: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Gestoppt: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Mit Problemen konvertiert: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Systemstandard</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Fügt der Warteschlange eine Datei hinzu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Entfernt die ausgewählte Datei aus der Warteschlange</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Konvertiert die Dateien in der Warteschlange mit dem gewählten Profil</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>Nicht verfügbar, solange eine Konvertierung läuft</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Stoppt die laufende Konvertierung</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>Nicht verfügbar, solange keine Konvertierung läuft</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Wählt die Datei darüber aus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Wählt die Datei darunter aus</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>Die zu konvertierenden Dateien, jeweils mit dem Ergebnis ihrer letzten Konvertierung. Entf entfernt die ausgewählte Datei, die Eingabetaste zeigt ihr Protokoll.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>Das Gerät oder Format, für das die Dateien konvertiert werden</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Wo die konvertierten Dateien gespeichert werden</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Zeigt den Ausgabeordner an</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Wählt den Ausgabeordner aus</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Dateien konvertieren</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>Wird mit dem Profil „Custom Format“ verwendet</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Video-Bitrate</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>Die Endung der konvertierten Dateien, bei „Custom Format“</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audio-Codec</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Audio-Bitrate</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Kanäle, bei „Custom Format“</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>Der Ordner der ausgewählten Datei</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>Status der Konvertierung</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>Ergebnis der Konvertierung der ausgewählten Datei</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>Ergebnis des letzten Stapels</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Fortschritt der ausgewählten Datei</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Dateidetails</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Trotzdem konvertieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Dateidetails werden gelesen...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>Die Dateidetails konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Dauer unbekannt</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2, %3 fps</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>Codecs: %1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>Ausgabegröße: unbekannt (keine Dauer)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>Ausgabegröße: etwa %1 (geschätzt, da das Profil eine Qualität vorgibt)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>Ausgabegröße: %1 (Bitraten x Dauer)</translation>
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
        <translation>Wird gestartet</translation>
    </message>
</context>
</TS>
