<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>Les fichiers convertis ont besoin d&apos;environ %1 sur le disque de %2, mais il n&apos;y reste que %3 d&apos;espace libre.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>%n fichier dont les détails n&apos;ont pas encore été lus est compté pour sa propre taille, à titre d&apos;estimation.</numerusform>
            <numerusform>%n fichiers dont les détails n&apos;ont pas encore été lus sont comptés pour leur propre taille, à titre d&apos;estimation.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Converti avec des problèmes</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n fichier non démarré</numerusform>
            <numerusform>%n fichiers non démarrés</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Arrêt&#xa0;: toutes les conversions en cours sont arrêtées.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, %n avec des problèmes</numerusform>
            <numerusform>, %n avec des problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, %n ignoré</numerusform>
            <numerusform>, %n ignorés</numerusform>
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
            <numerusform>%n converti</numerusform>
            <numerusform>%n convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n arrêté</numerusform>
            <numerusform>%n arrêtés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format&#xa0;: l&apos;extension du fichier de sortie</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format&#xa0;: le codec vidéo</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format&#xa0;: le débit vidéo</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format&#xa0;: la fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format&#xa0;: la taille de l&apos;image</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format&#xa0;: le codec audio</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format&#xa0;: le débit audio</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format&#xa0;: la fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Pour en savoir plus, essayez «&#xa0;reelshift-cli --help&#xa0;».</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Convertit des fichiers audio et vidéo avec les profils du convertisseur, sans fenêtre.
Code de sortie&#xa0;: 0 tous les fichiers convertis (ou ignorés), 1 un fichier en échec, 2 erreur d&apos;utilisation, 130 arrêt (Ctrl+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>Le profil de conversion (voir --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>Le dossier où vont les fichiers convertis&#xa0;; il doit exister (inutile avec --beside-source).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Nombre de fichiers à convertir simultanément, de 1 à %1 (1 par défaut).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Décode entièrement chaque fichier converti avant de le mettre en place.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Donne à chaque fichier converti la date de modification de sa source.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Exécute les conversions en priorité basse, pour ne pas gêner les autres tâches.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Liste les profils, un par ligne.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Écrit un objet JSON par ligne pour chaque événement (début, progression, fin, résumé).</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Reprend des paramètres de la fenêtre ce que la ligne de commande ne précise pas (profil, paramètres personnalisés, vérifications, priorité, fichiers simultanés, destination des fichiers de sortie).</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>Que faire quand un fichier de sortie existe déjà&#xa0;: replace le remplace (par défaut), keep-both conserve les deux (le nouveau est numéroté&#xa0;: «&#xa0;clip (2).mp4.avi&#xa0;»), skip ignore le fichier.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Enregistre chaque fichier converti dans le dossier de sa source au lieu du dossier de sortie.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Un fichier trouvé dans un dossier indiqué va dans le même sous-dossier du dossier de sortie (Sortie/Vacances/Jour 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format&#xa0;: les canaux, mono ou stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>Fichiers et dossiers à convertir (pour un dossier&#xa0;: ses fichiers multimédias).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>FICHIER|DOSSIER...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>L&apos;option --%1 est indiquée plusieurs fois.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Aucun profil&#xa0;: choisissez-en un avec --profile (--list-profiles les liste).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>Profil inconnu&#xa0;: «&#xa0;%1&#xa0;» (--list-profiles liste les profils).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 s&apos;applique uniquement à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 accepte l&apos;une de ces valeurs&#xa0;: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 accepte un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels accepte mono ou stereo.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists accepte replace, keep-both ou skip.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Aucun dossier de sortie&#xa0;: indiquez-en un avec --output.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs accepte un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>Aucun fichier à convertir.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Conversion de fichiers en cours</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>les détails du fichier n&apos;ont pas pu être lus</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>Le dossier de sortie n&apos;existe pas&#xa0;:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>Le dossier de sortie est un fichier, pas un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>Impossible d&apos;écrire les fichiers convertis dans le dossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>Le dossier de sortie est le dossier d&apos;installation du programme, où rien n&apos;est écrit&#xa0;:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Choisissez un autre dossier avec le bouton «&#xa0;Choisir le dossier...&#xa0;» ou avec Outils &gt; Choisir le dossier..., puis relancez la conversion.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>RETIRER</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTIR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>MONTER</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DESCENDRE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Choisir le dossier...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Conversion vidéo et audio par lots</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>L&apos;ordinateur va s&apos;arrêter dans 1 seconde.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>L&apos;ordinateur va s&apos;arrêter dans %n seconde.</numerusform>
            <numerusform>L&apos;ordinateur va s&apos;arrêter dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>L&apos;ordinateur va se mettre en veille dans 1 seconde.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>L&apos;ordinateur va se mettre en veille dans %n seconde.</numerusform>
            <numerusform>L&apos;ordinateur va se mettre en veille dans %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>en cours, %1&#xa0;%</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>converti</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>converti avec des problèmes</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>en échec</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>QueueFile</name>
    <message>
        <source>only part of it could be written</source>
        <translation>elle n&apos;a pu être écrite qu&apos;en partie</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>File d&apos;attente non enregistrée sur le disque&#xa0;: une autre instance du programme l&apos;enregistre.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>File d&apos;attente non enregistrée sur le disque&#xa0;: impossible de créer son fichier de verrouillage.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>File d&apos;attente non enregistrée sur le disque&#xa0;: %1. Nouvelle tentative.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>Aucun nom de fichier source défini</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>Aucun nom de fichier de destination défini</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>Impossible de trouver %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossible de démarrer %1</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>L&apos;outil de conversion s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>L&apos;outil de conversion a été arrêté par le signal %1</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>L&apos;outil de conversion a fermé sa sortie avant de se terminer</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Erreur&#xa0;: %1 n&apos;est pas défini.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>Arrêt demandé avant la fin de la conversion</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Ignoré&#xa0;: %1 existe déjà</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;»&#xa0;: «&#xa0;%2&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;»&#xa0;: un autre fichier de ce lot est enregistré sous «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>impossible d&apos;écrire des fichiers dans le dossier %1</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 est le dossier d&apos;installation du programme</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>fichier source introuvable</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>la source est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>pas d&apos;autorisation de lecture sur le fichier source</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>impossible de lire le fichier source</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>le dossier de sortie n&apos;existe pas</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>le dossier de sortie est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>impossible d&apos;écrire dans le dossier de sortie</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg s&apos;est terminé de façon inattendue</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>le fichier de sortie n&apos;a pas pu être écrit jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>la source n&apos;est pas un fichier audio ou vidéo, ou elle est endommagée</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>la source n&apos;a pas de son</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>la source n&apos;a pas de vidéo</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>la source n&apos;a ni son ni vidéo</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>l&apos;extension choisie ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>le codec ou le type de fichier ne peut pas être utilisé avec ces paramètres</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>le codec vidéo ne peut pas être utilisé avec ces paramètres</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>le codec audio ne peut pas être utilisé avec ces paramètres</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>le type de fichier n&apos;accepte pas ces codecs ou ces paramètres</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>la conversion a échoué en cours de fichier</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>impossible d&apos;utiliser le codec ou l&apos;extension choisis</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>la conversion a produit un fichier vide</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>le fichier de sortie ne peut pas être relu</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>le fichier de sortie n&apos;a pas de vidéo</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>le fichier de sortie n&apos;a pas de son</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>le fichier de sortie n&apos;a ni son ni vidéo</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>le fichier de sortie contient %1 sur %2</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>le son du fichier de sortie est lu à %1 Hz au lieu de %2 Hz</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>le son du fichier de sortie a %1 au lieu de %2</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>le fichier de sortie est endommagé</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>le fichier de sortie ne se décode pas sans erreur</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>le fichier converti ne peut pas être placé dans le dossier de sortie</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>conversion arrêtée</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>ffmpeg introuvable à côté de l&apos;outil et dans le PATH</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>la destination est un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>la destination est le fichier source&#xa0;: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>la destination existe et -y n&apos;a pas été indiqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>aucun format de conteneur ne peut écrire de fichiers %1</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>aucun encodeur pour le codec vidéo %1</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>aucun encodeur pour le codec audio %1</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>la vidéo %1 ne peut pas être enregistrée dans %2</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>l&apos;audio %1 ne peut pas être enregistré dans %2</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>valeur non valide pour %1&#xa0;: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>aucun fichier source indiqué</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>aucun fichier source indiqué après -i</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>aucun fichier de destination indiqué</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>impossible d&apos;écrire à côté de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>la source se termine à %1 sur %2&#xa0;: elle est peut-être tronquée</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>la source est endommagée à %1&#xa0;: certaines images peuvent être abîmées</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>la source est endommagée à %1&#xa0;: une partie du son peut être abîmée</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>la source est endommagée à %1&#xa0;: certaines parties peuvent manquer</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>relu&#xa0;: %1 flux vidéo et %2 flux audio, %3 sur %4 écrits, %5 Hz, %6 canaux</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>relu&#xa0;: %1 flux vidéo et %2 flux audio, %3 sur %4 écrits</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>relu&#xa0;: %1 flux vidéo et %2 flux audio, %3, %4 Hz, %5 canaux</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>relu&#xa0;: %1 flux vidéo et %2 flux audio, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>son écrit à %1 Hz au lieu de %2 Hz&#xa0;: ce type de fichier lit %3 Hz à une autre vitesse</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>son écrit avec %1 au lieu de %2&#xa0;: ce type de fichier le relit ainsi</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>son écrit avec %1&#xa0;: ce type de fichier le relit ainsi</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg a trouvé dans la source&#xa0;: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg a lu la source jusqu&apos;à %1 sur une durée annoncée de %2</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg a été interrompu de force</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg n&apos;a écrit aucune donnée</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>aucune durée</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>le format %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>un fichier %1</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>Le disque de %1 est plein&#xa0;: il reste %2 d&apos;espace libre. Le lot est arrêté&#xa0;; le fichier en cours de conversion n&apos;a pas été conservé.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
</context>
<context>
    <name>SizeText</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
</context>
<context>
    <name>SourceFiles</name>
    <message>
        <source>No sound or video files in %1</source>
        <translation>Aucun fichier audio ou vidéo dans %1</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Ce logiciel utilise des bibliothèques du projet FFmpeg sous licence LGPLv2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Adresse web de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Lance l&apos;outil Informations système</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>Le lecteur dont les dossiers sont affichés</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>Les dossiers du lecteur&#xa0;; les fichiers du dossier choisi sont listés à côté</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>Les fichiers du dossier choisi&#xa0;; Entrée ou OK ajoute le fichier sélectionné</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Ajoute le fichier sélectionné à la file d&apos;attente</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Ferme sans ajouter de fichier</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Converti avec des problèmes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Non terminé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Journal - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Ligne de commande&#xa0;: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Résultat&#xa0;: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Début&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(%n ligne précédente non conservée)</numerusform>
            <numerusform>(%n lignes précédentes non conservées)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(L&apos;outil de conversion n&apos;a écrit aucun journal.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>La dernière conversion du fichier&#xa0;: ce qui a été exécuté et ce que l&apos;outil de conversion a écrit</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Copie tout le journal</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>Aucun fichier n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Terminé, avec des problèmes</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Enregistrer les fichiers vidéo dans...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>&amp;Conserver les deux</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Conserver l&apos;&amp;arborescence des dossiers</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Enregistrer à côté de chaque &amp;source</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>S&amp;i le fichier de sortie existe</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Dossier de sortie&#xa0;: à côté de chaque source</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Dossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Outils &gt; Enregistrer à côté de chaque source est activé&#xa0;: chaque fichier converti est enregistré dans le dossier de sa source.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>%n fichier est resté dans la file d&apos;attente la dernière fois. Le remettre&#xa0;?</numerusform>
            <numerusform>%n fichiers sont restés dans la file d&apos;attente la dernière fois. Les remettre&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil&#xa0;:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Images/s</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Même qualité</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Désentrelacer</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>Fichier sélectionné&#xa0;: %p&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>Retirer &amp;tous les fichiers</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>Afficher le &amp;journal...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>&amp;Reconvertir les fichiers en échec</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Ouvrir le dossier...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>&amp;Choisir le dossier...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>Conversions si&amp;multanées</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>&amp;Vérifier en détail les fichiers convertis</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>Conserver la &amp;date du fichier source</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(Le journal conservé de cette conversion ne peut pas être lu.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>Priori&amp;té de conversion</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Basse</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>&amp;Notifier à la fin</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>À la &amp;fin</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>Ne &amp;rien faire</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Mettre en veille</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Arrêter l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Dernier lot&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Fichier %1 sur %n</numerusform>
            <numerusform>Fichier %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>%n fichier dans la file d&apos;attente</numerusform>
            <numerusform>%n fichiers dans la file d&apos;attente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n sur %1 terminé</numerusform>
            <numerusform>%n sur %1 terminés</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Temps écoulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Converti avec des problèmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Langue du système</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Ajoute un fichier à la file d&apos;attente</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Retire le fichier sélectionné de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Convertit les fichiers de la file d&apos;attente avec le profil choisi</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>Indisponible pendant une conversion</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Arrête la conversion en cours</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>Indisponible quand aucune conversion n&apos;est en cours</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Sélectionne le fichier au-dessus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Sélectionne le fichier en dessous</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Ferme le programme</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>Les fichiers à convertir, chacun avec le résultat de sa dernière conversion. Suppr retire le fichier sélectionné, Entrée affiche son journal.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>L&apos;appareil ou le format pour lequel les fichiers sont convertis</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Emplacement où les fichiers convertis sont enregistrés</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Affiche le dossier de sortie</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Choisir le dossier...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Choisit le dossier de sortie</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Convertir les fichiers</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>Utilisé avec le profil «&#xa0;Custom Format&#xa0;»</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Taille d&apos;image</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>L&apos;extension des fichiers convertis, avec «&#xa0;Custom Format&#xa0;»</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Canaux, avec «&#xa0;Custom Format&#xa0;»</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>Le dossier du fichier sélectionné</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>L&apos;état de la conversion</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>Résultat de la conversion du fichier sélectionné</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>Résultat du dernier lot</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Progression du fichier sélectionné</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Détails du fichier</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Convertir quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Lecture des détails du fichier...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>Impossible de lire les détails du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Durée inconnue</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2, %3 i/s</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>Codecs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>Taille de sortie&#xa0;: inconnue (pas de durée)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>Taille de sortie&#xa0;: environ %1 (estimation, car le profil fixe une qualité)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>Taille de sortie&#xa0;: %1 (débits x durée)</translation>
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
        <translation>Démarrage</translation>
    </message>
</context>
</TS>
