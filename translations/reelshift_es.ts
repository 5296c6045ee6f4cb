<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>Los archivos convertidos necesitan unos %1 en la unidad de %2, pero allí solo quedan %3 libres.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>%n archivo cuyos detalles aún no se han leído se cuenta por su propio tamaño, como estimación.</numerusform>
            <numerusform>%n archivos cuyos detalles aún no se han leído se cuentan por su propio tamaño, como estimación.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Convertido con problemas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n archivo no iniciado</numerusform>
            <numerusform>%n archivos no iniciados</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Deteniendo: se están deteniendo todos los archivos en curso.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, %n con problemas</numerusform>
            <numerusform>, %n con problemas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, %n omitido</numerusform>
            <numerusform>, %n omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2, %3, %4%5 en %6</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>%n convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n detenido</numerusform>
            <numerusform>%n detenidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format: la extensión del archivo de salida</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format: el códec de vídeo</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format: la tasa de bits del vídeo</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format: la velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format: el tamaño de imagen</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format: el códec de audio</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format: la tasa de bits del audio</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format: la frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Pruebe &apos;reelshift-cli --help&apos; para más información.</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Convierte archivos de audio y vídeo con los perfiles del conversor, sin ventana.
Código de salida: 0 todos los archivos convertidos (u omitidos), 1 algún archivo falló, 2 error de uso, 130 detenido (Ctrl+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>El perfil con el que convertir (véase --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>La carpeta donde se guardan los archivos convertidos; debe existir (no hace falta con --beside-source).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Cuántos archivos convertir a la vez, de 1 a %1 (predeterminado: 1).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Decodifica por completo cada archivo convertido antes de colocarlo en su sitio.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Da a cada archivo convertido la fecha de modificación de su archivo de origen.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Ejecuta las conversiones con prioridad baja, sin estorbar al resto del trabajo.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Muestra los perfiles, uno por línea.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Escribe un objeto JSON por línea para cada evento (started, progress, ended, summary).</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Toma de la configuración de la ventana lo que la línea de comandos no indique (perfil, ajustes personalizados, comprobaciones, prioridad, archivos a la vez, dónde se guardan los archivos de salida).</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>Qué hacer si el archivo de salida ya existe: replace lo reemplaza (predeterminado), keep-both conserva ambos (el nuevo se numera: &quot;clip (2).mp4.avi&quot;) y skip omite el archivo.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Guarda cada archivo convertido en la carpeta de su archivo de origen en lugar de en la carpeta de destino.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Un archivo encontrado en una de las carpetas indicadas va a la misma subcarpeta dentro de la carpeta de destino (Output/Holiday/Day 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format: los canales, mono o stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>Archivos y carpetas que convertir (de una carpeta, sus archivos multimedia).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>ARCHIVO|CARPETA...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>La opción --%1 se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Sin perfil: elija uno con --profile (--list-profiles los muestra).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>No existe el perfil &quot;%1&quot; (--list-profiles los muestra).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 solo se aplica a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 admite uno de estos valores: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 admite un número mayor que 0.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels admite mono o stereo.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists admite replace, keep-both o skip.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Sin carpeta de destino: indique una con --output.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs admite un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>No hay archivos que convertir.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Convirtiendo archivos</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>no se pudieron leer sus detalles</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>La carpeta de destino no existe:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>La carpeta de destino es un archivo, no una carpeta:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>No se pueden escribir archivos convertidos en la carpeta de destino:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>La carpeta de destino es la propia carpeta del programa instalado, donde no se escribe nada:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Elija otra carpeta con el botón Elegir carpeta... o con Herramientas &gt; Elegir carpeta... y vuelva a convertir.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>QUITAR</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTIR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SUBIR</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAJAR</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Abrir ubicación</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Convertir archivos</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Conversión por lotes de vídeo y audio</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>El equipo se apagará en 1 segundo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>El equipo se apagará en %n segundo.</numerusform>
            <numerusform>El equipo se apagará en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>El equipo se suspenderá en 1 segundo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>El equipo se suspenderá en %n segundo.</numerusform>
            <numerusform>El equipo se suspenderá en %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>en curso, %1 %</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>convertido con problemas</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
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
        <translation>solo se pudo escribir una parte</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>La cola no se guarda en el disco: otra copia del programa ya la guarda.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>La cola no se guarda en el disco: no se puede crear su archivo de bloqueo.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>La cola no se guarda en el disco: %1. Se volverá a intentar.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>No se ha definido el nombre del archivo de origen</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>No se ha definido el nombre del archivo de destino</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>No se encuentra %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>No se puede iniciar %1</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>La herramienta de conversión terminó con el código %1</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>La herramienta de conversión fue terminada por la señal %1</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>La herramienta de conversión cerró su salida antes de terminar</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Error: %1 no está definido.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>No admitido</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>Se pulsó Detener antes de que terminara la conversión</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Omitido: %1 ya existe</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>Guardado como &quot;%1&quot;: &quot;%2&quot; ya existe</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>Guardado como &quot;%1&quot;: otro archivo de este lote se guarda como &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>no se pueden escribir archivos en la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 es la propia carpeta del programa instalado</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>no se encuentra el archivo de origen</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>el origen es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>sin permiso para leer el archivo de origen</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>no se puede leer el archivo de origen</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>la carpeta de destino no existe</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>la carpeta de destino es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de destino</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg terminó inesperadamente</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>no se pudo escribir el archivo de salida hasta el final</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>el origen no es un archivo de audio o vídeo, o está dañado</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>el origen no tiene audio</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>el origen no tiene vídeo</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>el origen no tiene audio ni vídeo</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>no se puede usar la extensión elegida</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>el códec o el tipo de archivo no se pueden usar con estos ajustes</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>el códec de vídeo no se puede usar con estos ajustes</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>el códec de audio no se puede usar con estos ajustes</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>el tipo de archivo no admite estos códecs o ajustes</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>la conversión falló a mitad del archivo</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>no se puede usar el códec o la extensión elegidos</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>la conversión produjo un archivo vacío</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>no se puede volver a leer el archivo de salida</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>el archivo de salida no tiene vídeo</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>el archivo de salida no tiene audio</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>el archivo de salida no tiene audio ni vídeo</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>el archivo de salida contiene %1 de %2</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>el audio del archivo de salida se reproduce a %1 Hz en lugar de %2 Hz</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>el audio del archivo de salida tiene %1 en lugar de %2</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>el archivo de salida está dañado</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>el archivo de salida no se decodifica sin errores</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>no se puede colocar el archivo convertido en la carpeta de destino</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>conversión detenida</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>no se encuentra ffmpeg junto a la herramienta ni en el PATH</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>el destino es una carpeta: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>el destino es el archivo de origen: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>el destino ya existe y no se indicó -y: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>ningún formato contenedor puede escribir archivos %1</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>no hay codificador para el códec de vídeo %1</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>no hay codificador para el códec de audio %1</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>%2 no admite vídeo %1</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>%2 no admite audio %1</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>valor no válido para %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>no se ha indicado ningún archivo de origen</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>no se ha indicado ningún archivo de origen después de -i</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>no se ha indicado ningún archivo de destino</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>no se puede escribir junto a %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>el origen termina en %1 de %2: puede estar cortado</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>el origen está dañado en %1: algunas imágenes pueden salir defectuosas</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>el origen está dañado en %1: parte del audio puede salir defectuoso</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>el origen está dañado en %1: pueden faltar partes</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>releído: %1 flujos de vídeo y %2 de audio, %3 de %4 escritos, %5 Hz, %6 canales</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>releído: %1 flujos de vídeo y %2 de audio, %3 de %4 escritos</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>releído: %1 flujos de vídeo y %2 de audio, %3, %4 Hz, %5 canales</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>releído: %1 flujos de vídeo y %2 de audio, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>audio escrito a %1 Hz en lugar de %2 Hz: el tipo de archivo reproduce %3 Hz a otra velocidad</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>audio escrito con %1 en lugar de %2: así lo lee el tipo de archivo</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>audio escrito con %1: así lo lee el tipo de archivo</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg encontró en el origen: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg leyó el origen hasta %1 de los %2 que indica</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg fue terminado a la fuerza</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg terminó con el estado %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg no escribió datos</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>sin duración</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>el formato %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>un archivo %1</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>El disco de %1 está lleno: %2 libres. Se ha detenido el lote; no se ha conservado el archivo que se estaba convirtiendo.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
            <numerusform>%n bytes</numerusform>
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
        <translation>No hay archivos de audio ni de vídeo en %1</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Este software usa bibliotecas del proyecto FFmpeg con licencia LGPLv2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Información del sistema...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Dirección web del fabricante</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Inicia la herramienta de información del sistema</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>La unidad cuyas carpetas se muestran</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>Las carpetas de la unidad; los archivos de la carpeta elegida se muestran al lado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>Los archivos de la carpeta elegida; Intro o Aceptar añade el seleccionado</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Añade el archivo seleccionado a la cola</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Cierra sin añadir ningún archivo</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Convertido con problemas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>No terminado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Registro - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origen: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Línea de comandos: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Duración: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(no se conserva %n línea anterior)</numerusform>
            <numerusform>(no se conservan %n líneas anteriores)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(La herramienta de conversión no escribió ningún registro.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>La última conversión del archivo: qué se ejecutó y qué escribió la herramienta</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Copia todo el registro</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>No se ha añadido ningún archivo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Terminado, con problemas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Está seguro de que desea salir?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Guardar archivos de vídeo en...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Conservar &amp;ambos</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Mantener la es&amp;tructura de carpetas</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Guardar &amp;junto a cada archivo de origen</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>S&amp;i el archivo de salida ya existe</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Destino: junto a cada origen</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Herramientas &gt; Guardar junto a cada archivo de origen está activado: cada archivo convertido se guarda en la carpeta de su archivo de origen.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>La última vez quedó %n archivo en la cola. ¿Desea restaurarlo?</numerusform>
            <numerusform>La última vez quedaron %n archivos en la cola. ¿Desea restaurarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Ajustes de conversión</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Fotogramas/s</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Igualar calidad</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Desentrelazar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>Archivo seleccionado: %p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>&amp;Quitar todos los archivos</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>Mostrar &amp;registro...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Volver a convertir los &amp;fallidos</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Abrir ubicación...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>&amp;Elegir carpeta...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>Conversiones si&amp;multáneas</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>&amp;Comprobar a fondo los archivos convertidos</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>Conservar la &amp;fecha del archivo de origen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(No se puede leer el registro guardado de esta conversión.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>Priori&amp;dad de conversión</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Baja</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>&amp;Notificar al terminar</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>A&amp;l terminar</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>&amp;No hacer nada</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Suspender</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Apagar</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Último lote: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Archivo %1 de %n</numerusform>
            <numerusform>Archivo %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>%n archivo en la cola</numerusform>
            <numerusform>%n archivos en la cola</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n de %1 terminado</numerusform>
            <numerusform>%n de %1 terminados</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Tiempo transcurrido: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fallido: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Convertido con problemas: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Añade un archivo a la cola</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Quita el archivo seleccionado de la cola</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Convierte los archivos de la cola con el perfil elegido</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>No disponible mientras haya una conversión en curso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Detiene la conversión en curso</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>No disponible si no hay ninguna conversión en curso</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Selecciona el archivo de arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Selecciona el archivo de abajo</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>Los archivos que se van a convertir, cada uno con el resultado de su última conversión. Supr quita el archivo seleccionado; Intro muestra su registro.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>El dispositivo o formato para el que se convierten los archivos</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Dónde se guardan los archivos convertidos</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Abrir ubicación</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Muestra la carpeta de destino</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Elige la carpeta de destino</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Convertir archivos</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>Se usa con el perfil &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Tasa de bits de vídeo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>Extensión de los archivos convertidos, con &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Canales, con &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>La carpeta del archivo seleccionado</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Fecha de hoy</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>Estado de la conversión</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>Resultado de la conversión del archivo seleccionado</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>Resultado del último lote</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Progreso del archivo seleccionado</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Detalles del archivo</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Convertir de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Leyendo los detalles del archivo...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>No se pudieron leer sus detalles: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Duración %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Duración desconocida</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2, %3 fps</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>Códecs: %1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>Tamaño de salida: desconocido (sin duración)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>Salida: unos %1 (estimación: el perfil fija una calidad)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>Salida: %1 (tasas de bits x duración)</translation>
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
        <translation>Iniciando</translation>
    </message>
</context>
</TS>
