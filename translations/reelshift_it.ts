<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>I file convertiti richiedono circa %1 sull&apos;unità che contiene %2, ma lì sono liberi solo %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>%n file i cui dettagli non sono ancora stati letti è conteggiato con la propria dimensione (stima).</numerusform>
            <numerusform>%n file i cui dettagli non sono ancora stati letti sono conteggiati con la propria dimensione (stima).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertito</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Convertito con problemi</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n file non avviato</numerusform>
            <numerusform>%n file non avviati</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Interruzione: tutte le conversioni in corso vengono interrotte.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, %n con problemi</numerusform>
            <numerusform>, %n con problemi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, %n saltato</numerusform>
            <numerusform>, %n saltati</numerusform>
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
            <numerusform>%n convertito</numerusform>
            <numerusform>%n convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n interrotto</numerusform>
            <numerusform>%n interrotti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format: l&apos;estensione del file di output</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format: il codec video</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format: il bitrate video</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format: la frequenza dei fotogrammi</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format: le dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format: il codec audio</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format: il bitrate audio</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format: la frequenza di campionamento</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Per ulteriori informazioni, usare &apos;reelshift-cli --help&apos;.</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Converte file audio e video con i profili del convertitore, senza finestra.
Codice di uscita: 0 tutti i file convertiti (o saltati), 1 un file non riuscito, 2 errore di utilizzo, 130 interrotto (Ctrl+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>Il profilo da usare per la conversione (vedere --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>La cartella in cui vanno i file convertiti; deve esistere (non necessaria con --beside-source).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Quanti file convertire contemporaneamente, da 1 a %1 (predefinito 1).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Decodifica per intero ogni file convertito prima di metterlo al suo posto.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Assegna a ogni file convertito la data di modifica del suo file sorgente.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Esegue le conversioni a bassa priorità, per non rallentare altre attività.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Elenca i profili, uno per riga.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Scrive un oggetto JSON per riga per ogni evento (avvio, avanzamento, fine, riepilogo).</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Prende dalle impostazioni della finestra ciò che la riga di comando non specifica (profilo, impostazioni personalizzate, verifiche, priorità, file contemporanei, destinazione dei file di output).</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>Cosa fare se un file di output esiste già: replace lo sostituisce (predefinito), keep-both mantiene entrambi (il nuovo viene numerato: &quot;clip (2).mp4.avi&quot;), skip salta il file.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Salva ogni file convertito nella cartella del suo file sorgente anziché nella cartella di output.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Un file trovato in una cartella indicata va nella stessa sottocartella della cartella di output (Output/Vacanze/Giorno 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format: i canali, mono o stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>File e cartelle da convertire (per una cartella: i suoi file multimediali).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>FILE|CARTELLA...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>L&apos;opzione --%1 è indicata più di una volta.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Nessun profilo: sceglierne uno con --profile (--list-profiles li elenca).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>Profilo inesistente: &quot;%1&quot; (--list-profiles elenca i profili).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 vale solo per &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 accetta uno di questi valori: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 accetta un numero maggiore di 0.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels accetta mono o stereo.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists accetta replace, keep-both o skip.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Nessuna cartella di output: indicarne una con --output.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs accetta un numero intero da 1 a %1.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>Nessun file da convertire.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Conversione dei file in corso</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>impossibile leggerne i dettagli</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>La cartella di output non esiste:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>La cartella di output è un file, non una cartella:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>Impossibile scrivere i file convertiti nella cartella di output:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>La cartella di output è la cartella di installazione del programma, in cui non viene scritto nulla:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Scegliere un&apos;altra cartella con il pulsante &quot;Scegli cartella...&quot; o con Strumenti &gt; Scegli cartella..., quindi avviare di nuovo la conversione.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>RIMUOVI</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTI</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>INTERROMPI</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SU</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>GIÙ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Converti file</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Conversione batch di video e audio</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>Il computer verrà arrestato tra 1 secondo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>Il computer verrà arrestato tra %n secondo.</numerusform>
            <numerusform>Il computer verrà arrestato tra %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>Il computer verrà sospeso tra 1 secondo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>Il computer verrà sospeso tra %n secondo.</numerusform>
            <numerusform>Il computer verrà sospeso tra %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>in corso, %1 %</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertito</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>convertito con problemi</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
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
        <translation>è stato possibile scriverne solo una parte</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>Coda non salvata su disco: la salva un&apos;altra istanza del programma.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>Coda non salvata su disco: impossibile creare il suo file di blocco.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>Coda non salvata su disco: %1. Nuovo tentativo in corso.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>Nessun nome di file sorgente definito</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>Nessun nome di file di destinazione definito</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>Impossibile trovare %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossibile avviare %1</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>Lo strumento di conversione è terminato con codice %1</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>Lo strumento di conversione è stato terminato dal segnale %1</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>Lo strumento di conversione ha chiuso il suo output prima di terminare</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Errore: %1 non è definito.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>È stata richiesta l&apos;interruzione prima della fine della conversione</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Saltato: %1 esiste già</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>Salvato come &quot;%1&quot;: &quot;%2&quot; esiste già</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>Salvato come &quot;%1&quot;: un altro file di questo batch viene salvato come &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>impossibile scrivere file nella cartella %1</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 è la cartella di installazione del programma</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 è un file, non una cartella</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>file sorgente non trovato</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>la sorgente è una cartella, non un file</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>nessuna autorizzazione a leggere il file sorgente</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>impossibile leggere il file sorgente</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>la cartella di output non esiste</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>la cartella di output è un file, non una cartella</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>impossibile scrivere nella cartella di output</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg è terminato in modo imprevisto</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>non è stato possibile scrivere il file di output fino alla fine</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>la sorgente non è un file audio o video, oppure è danneggiata</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>la sorgente non ha audio</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>la sorgente non ha video</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>la sorgente non ha né audio né video</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>impossibile usare l&apos;estensione scelta</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>impossibile usare il codec o il tipo di file con queste impostazioni</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>impossibile usare il codec video con queste impostazioni</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>impossibile usare il codec audio con queste impostazioni</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>il tipo di file non supporta questi codec o queste impostazioni</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>la conversione non è riuscita a metà del file</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>impossibile usare il codec o l&apos;estensione scelti</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>la conversione ha prodotto un file vuoto</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>impossibile rileggere il file di output</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>il file di output non ha video</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>il file di output non ha audio</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>il file di output non ha né audio né video</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>il file di output contiene %1 di %2</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>l&apos;audio del file di output viene riprodotto a %1 Hz anziché %2 Hz</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>l&apos;audio del file di output ha %1 anziché %2</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>il file di output è danneggiato</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>il file di output non si decodifica senza errori</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>impossibile mettere il file convertito nella cartella di output</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>conversione interrotta</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>ffmpeg non trovato accanto allo strumento né nel PATH</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>la destinazione è una cartella: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>la destinazione è il file sorgente: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>la destinazione esiste e -y non è stato indicato: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>nessun formato contenitore può scrivere file %1</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>nessun encoder per il codec video %1</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>nessun encoder per il codec audio %1</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>impossibile salvare video %1 in %2</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>impossibile salvare audio %1 in %2</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>valore non valido per %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento imprevisto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>nessun file sorgente indicato</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>nessun file sorgente indicato dopo -i</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>nessun file di destinazione indicato</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>impossibile scrivere accanto a %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>la sorgente termina a %1 di %2: potrebbe essere troncata</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>la sorgente è danneggiata a %1: alcune immagini potrebbero essere rovinate</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>la sorgente è danneggiata a %1: parte dell&apos;audio potrebbe essere rovinata</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>la sorgente è danneggiata a %1: alcune parti potrebbero mancare</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>riletti %1 flussi video e %2 flussi audio, %3 di %4 scritti, %5 Hz, %6 canali</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>riletti %1 flussi video e %2 flussi audio, %3 di %4 scritti</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>riletti %1 flussi video e %2 flussi audio, %3, %4 Hz, %5 canali</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>riletti %1 flussi video e %2 flussi audio, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>audio scritto a %1 Hz anziché %2 Hz: questo tipo di file riproduce %3 Hz a un&apos;altra velocità</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>audio scritto con %1 anziché %2: questo tipo di file lo rilegge così</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>audio scritto con %1: questo tipo di file lo rilegge così</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg ha trovato nella sorgente: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg ha letto la sorgente fino a %1 dei %2 dichiarati</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg è stato terminato forzatamente</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg è terminato con codice %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg non ha scritto dati</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canale</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>nessuna durata</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>formato %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>un file %1</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>Il disco che contiene %1 è pieno: %2 liberi. Il batch è stato interrotto; il file in conversione non è stato salvato.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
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
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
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
        <translation>Nessun file audio o video in %1</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono al momento disponibili</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Questo software usa librerie del progetto FFmpeg con licenza LGPLv2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Indirizzo web del produttore</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Avvia lo strumento Informazioni di sistema</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>L&apos;unità di cui sono mostrate le cartelle</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>Le cartelle dell&apos;unità; i file della cartella scelta sono elencati accanto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>I file della cartella scelta; Invio o OK aggiunge quello selezionato</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Aggiunge il file selezionato alla coda</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Chiude senza aggiungere alcun file</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>Convertito</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Convertito con problemi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Non completato</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Registro - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Sorgente: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destinazione: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Riga di comando: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Esito: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Avviato: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Durata: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(%n riga precedente non conservata)</numerusform>
            <numerusform>(%n righe precedenti non conservate)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(Lo strumento di conversione non ha scritto alcun registro.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>L&apos;ultima conversione del file: cosa è stato eseguito e cosa ha scritto lo strumento</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Copia l&apos;intero registro</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>Non è stato aggiunto alcun file</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione in corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Completato, con problemi</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Salva i file video in...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;Mantieni entrambi</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Sa&amp;lta</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Mantieni la s&amp;truttura delle cartelle</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Salva accanto a ogni file s&amp;orgente</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>Se il file di output &amp;esiste</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Cartella di output: accanto a ogni file sorgente</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Cartella di output:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Strumenti &gt; Salva accanto a ogni file sorgente è attivo: ogni file convertito viene salvato nella cartella del suo file sorgente.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>La volta scorsa è rimasto %n file in coda. Rimetterlo in coda?</numerusform>
            <numerusform>La volta scorsa sono rimasti %n file in coda. Rimetterli in coda?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo:</translation>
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
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Stessa qualità</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Deinterlaccia</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>File selezionato: %p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>&amp;Rimuovi tutti i file</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>&amp;Mostra registro...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Riconverti i file &amp;non riusciti</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Apri cartella...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>&amp;Scegli cartella...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>Conversioni si&amp;multanee</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>&amp;Verifica accurata dei file convertiti</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>Mantieni la &amp;data del file sorgente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(Impossibile leggere il registro salvato di questa esecuzione.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>Priorità di &amp;conversione</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Bassa</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>&amp;Notifica al termine</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>A&amp;l termine</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>&amp;Non fare nulla</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Sospendi</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Arresta il sistema</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Ultimo batch: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>File %1 di %n</numerusform>
            <numerusform>File %1 di %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>%n file in coda</numerusform>
            <numerusform>%n file in coda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n di %1 completato</numerusform>
            <numerusform>%n di %1 completati</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Tempo trascorso: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo rimanente: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrotto: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Convertito con problemi: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Predefinita di sistema</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Aggiunge un file alla coda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Rimuove il file selezionato dalla coda</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Converte i file in coda con il profilo scelto</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>Non disponibile durante una conversione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Interrompe la conversione in corso</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>Non disponibile se nessuna conversione è in corso</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Seleziona il file precedente</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Seleziona il file successivo</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>I file da convertire, ciascuno con l&apos;esito della sua ultima conversione. Canc rimuove il file selezionato, Invio ne mostra il registro.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>Il dispositivo o il formato per cui vengono convertiti i file</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Dove vanno i file convertiti</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Mostra la cartella di output</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Sceglie la cartella di output</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Converti file</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>Si usa con il profilo &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec video</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza dei fotogrammi</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Dimensioni del fotogramma</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>L&apos;estensione dei file convertiti, con &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Canali, con &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>La cartella del file selezionato</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>La data di oggi</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>Lo stato della conversione</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>L&apos;esito della conversione del file selezionato</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>L&apos;esito dell&apos;ultimo batch</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Avanzamento del file selezionato</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Dettagli del file</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Converti comunque</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Lettura dei dettagli del file...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>Impossibile leggere i dettagli del file: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Durata %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Durata sconosciuta</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2, %3 fps</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>Codec: %1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>Dimensione del file di output: sconosciuta (durata ignota)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>File di output: circa %1 (stima: il profilo imposta una qualità)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>File di output: %1 (bitrate x durata)</translation>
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
        <translation>Avvio in corso</translation>
    </message>
</context>
</TS>
