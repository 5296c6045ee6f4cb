<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>Os arquivos convertidos precisam de cerca de %1 na unidade de %2, mas só há %3 livres nela.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>%n arquivo cujos detalhes ainda não foram lidos é contado pelo próprio tamanho, como estimativa.</numerusform>
            <numerusform>%n arquivos cujos detalhes ainda não foram lidos são contados pelo próprio tamanho, como estimativa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Convertido com problemas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n arquivo não iniciado</numerusform>
            <numerusform>%n arquivos não iniciados</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Interrompendo: todos os arquivos em andamento estão sendo interrompidos.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, %n com problemas</numerusform>
            <numerusform>, %n com problemas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, %n ignorado</numerusform>
            <numerusform>, %n ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2, %3, %4%5 em %6</translation>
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
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n interrompido</numerusform>
            <numerusform>%n interrompidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format: a extensão do arquivo de saída</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format: o codec de vídeo</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format: a taxa de bits do vídeo</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format: a taxa de quadros</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format: o tamanho da imagem</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format: o codec de áudio</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format: a taxa de bits do áudio</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format: a taxa de amostragem</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Use &apos;reelshift-cli --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Converte arquivos de áudio e vídeo com os perfis do conversor, sem janela.
Código de saída: 0 todos os arquivos convertidos (ou ignorados), 1 algum arquivo falhou, 2 erro de uso, 130 interrompido (Ctrl+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>O perfil a usar na conversão (veja --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>A pasta onde os arquivos convertidos são salvos; ela precisa existir (não é necessária com --beside-source).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Quantos arquivos converter ao mesmo tempo, de 1 a %1 (padrão: 1).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Decodifica cada arquivo convertido por completo antes de colocá-lo no lugar.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Dá a cada arquivo convertido a data de modificação do seu arquivo de origem.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Executa as conversões com prioridade baixa, sem atrapalhar o restante do trabalho.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Lista os perfis, um por linha.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Escreve um objeto JSON por linha para cada evento (started, progress, ended, summary).</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Usa as configurações da janela para o que a linha de comando não definir (perfil, configurações personalizadas, verificações, prioridade, arquivos ao mesmo tempo, onde salvar os arquivos de saída).</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>O que fazer quando o arquivo de saída já existe: replace o substitui (padrão), keep-both mantém os dois (o novo é numerado: &quot;clip (2).mp4.avi&quot;) e skip ignora o arquivo.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Salva cada arquivo convertido na pasta do seu arquivo de origem em vez da pasta de destino.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Um arquivo encontrado em uma das pastas indicadas vai para a mesma subpasta dentro da pasta de destino (Output/Holiday/Day 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format: os canais, mono ou stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>Arquivos e pastas a converter (de uma pasta, os seus arquivos de mídia).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>ARQUIVO|PASTA...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>A opção --%1 foi informada mais de uma vez.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Nenhum perfil: escolha um com --profile (--list-profiles lista os perfis).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>O perfil &quot;%1&quot; não existe (--list-profiles lista os perfis).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 só se aplica a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 aceita um destes valores: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 aceita um número maior que 0.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels aceita mono ou stereo.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists aceita replace, keep-both ou skip.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Nenhuma pasta de destino: informe uma com --output.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs aceita um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>Nenhum arquivo para converter.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Convertendo arquivos</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>não foi possível ler os detalhes</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>A pasta de destino não existe:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>A pasta de destino é um arquivo, não uma pasta:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>Não é possível gravar arquivos convertidos na pasta de destino:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>A pasta de destino é a própria pasta do programa instalado, onde nada é gravado:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Escolha outra pasta com o botão Selecionar pasta... ou em Ferramentas &gt; Selecionar pasta... e converta novamente.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>ADICIONAR</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>REMOVER</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SUBIR</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DESCER</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Abrir local</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Selecionar pasta...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Converter arquivos</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Conversão em lote de vídeo e áudio</translation>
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
        <translation>O computador será desligado em 1 segundo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>O computador será desligado em %n segundo.</numerusform>
            <numerusform>O computador será desligado em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>O computador entrará em suspensão em 1 segundo.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>O computador entrará em suspensão em %n segundo.</numerusform>
            <numerusform>O computador entrará em suspensão em %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>em andamento, %1%</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>convertido com problemas</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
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
        <translation>só foi possível gravar parte dela</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>A fila não está sendo salva no disco: outra cópia do programa já a salva.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>A fila não está sendo salva no disco: não é possível criar o arquivo de bloqueio.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>A fila não está sendo salva no disco: %1. Tentando novamente.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>Nenhum nome de arquivo de origem definido</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>Nenhum nome de arquivo de destino definido</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>Não foi possível localizar %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Não foi possível iniciar %1</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>A ferramenta de conversão terminou com o código %1</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>A ferramenta de conversão foi encerrada pelo sinal %1</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>A ferramenta de conversão fechou a saída antes de terminar</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Erro: %1 não está definido.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>Parar foi pressionado antes do fim da conversão</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Ignorado: %1 já existe</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>Salvo como &quot;%1&quot;: &quot;%2&quot; já existe</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>Salvo como &quot;%1&quot;: outro arquivo deste lote é salvo como &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>não é possível gravar arquivos na pasta %1</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1 é a própria pasta do programa instalado</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>arquivo de origem não encontrado</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>a origem é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>sem permissão para ler o arquivo de origem</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>não é possível ler o arquivo de origem</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>a pasta de destino não existe</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>a pasta de destino é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>não é possível gravar na pasta de destino</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>o ffmpeg terminou inesperadamente</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>não foi possível gravar o arquivo de saída até o fim</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>a origem não é um arquivo de áudio ou vídeo, ou está danificada</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>a origem não tem áudio</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>a origem não tem vídeo</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>a origem não tem áudio nem vídeo</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>não é possível usar a extensão escolhida</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>o codec ou o tipo de arquivo não pode ser usado com estas configurações</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>o codec de vídeo não pode ser usado com estas configurações</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>o codec de áudio não pode ser usado com estas configurações</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>o tipo de arquivo não aceita estes codecs ou configurações</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>a conversão falhou no meio do arquivo</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>não é possível usar o codec ou a extensão escolhida</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>a conversão gerou um arquivo vazio</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>não é possível ler novamente o arquivo de saída</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>o arquivo de saída não tem vídeo</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>o arquivo de saída não tem áudio</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>o arquivo de saída não tem áudio nem vídeo</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>o arquivo de saída contém %1 de %2</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>o áudio do arquivo de saída toca a %1 Hz em vez de %2 Hz</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>o áudio do arquivo de saída tem %1 em vez de %2</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>o arquivo de saída está danificado</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>o arquivo de saída não é decodificado sem erros</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>não é possível colocar o arquivo convertido na pasta de destino</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>conversão interrompida</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>ffmpeg não encontrado junto à ferramenta nem no PATH</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>o destino é uma pasta: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>o destino é o arquivo de origem: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>o destino já existe e -y não foi informado: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>nenhum formato de contêiner pode gravar arquivos %1</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>nenhum codificador para o codec de vídeo %1</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>nenhum codificador para o codec de áudio %1</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>%2 não aceita vídeo %1</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>%2 não aceita áudio %1</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>valor inválido para %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>nenhum arquivo de origem informado</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>nenhum arquivo de origem informado depois de -i</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>nenhum arquivo de destino informado</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>não é possível gravar junto a %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>a origem termina em %1 de %2: pode estar cortada</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>a origem está danificada em %1: algumas imagens podem sair com defeito</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>a origem está danificada em %1: parte do áudio pode sair com defeito</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>a origem está danificada em %1: podem faltar partes</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>relido: %1 fluxos de vídeo e %2 de áudio, %3 de %4 gravados, %5 Hz, %6 canais</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>relido: %1 fluxos de vídeo e %2 de áudio, %3 de %4 gravados</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>relido: %1 fluxos de vídeo e %2 de áudio, %3, %4 Hz, %5 canais</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>relido: %1 fluxos de vídeo e %2 de áudio, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>áudio gravado a %1 Hz em vez de %2 Hz: o tipo de arquivo toca %3 Hz em outra velocidade</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>áudio gravado com %1 em vez de %2: é assim que o tipo de arquivo o lê</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>áudio gravado com %1: é assim que o tipo de arquivo o lê</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>o ffmpeg encontrou na origem: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>o ffmpeg leu a origem até %1 dos %2 que ela informa</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>o ffmpeg foi encerrado à força</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>o ffmpeg terminou com o status %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>o ffmpeg não gravou nenhum dado</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>sem duração</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>o formato %1</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>um arquivo %1</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>O disco de %1 está cheio: %2 livres. O lote foi interrompido; o arquivo que estava sendo convertido não foi mantido.</translation>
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
        <translation>Nenhum arquivo de áudio ou vídeo em %1</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Este software usa bibliotecas do projeto FFmpeg sob a licença LGPLv2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Informações do sistema...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Endereço web do fabricante</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Inicia a ferramenta de informações do sistema</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>A unidade cujas pastas são exibidas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>As pastas da unidade; os arquivos da pasta escolhida são listados ao lado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>Os arquivos da pasta escolhida; Enter ou OK adiciona o selecionado</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Adiciona o arquivo selecionado à fila</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Fecha sem adicionar nenhum arquivo</translation>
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
        <translation>Convertido com problemas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Não concluído</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Log - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origem: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Linha de comando: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Início: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Duração: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(%n linha anterior não foi mantida)</numerusform>
            <numerusform>(%n linhas anteriores não foram mantidas)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(A ferramenta de conversão não gravou nenhum log.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>A última conversão do arquivo: o que foi executado e o que a ferramenta gravou</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Copia o log inteiro</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>Nenhum arquivo foi adicionado</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Concluído, com problemas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Salvar arquivos de vídeo em...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>Manter &amp;ambos</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Manter es&amp;trutura de pastas</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Salvar &amp;junto a cada arquivo de origem</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>Se o arquivo de saída já &amp;existir</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Pasta de destino: junto a cada origem</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Pasta de destino:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Ferramentas &gt; Salvar junto a cada arquivo de origem está ativado: cada arquivo convertido é salvo na pasta do seu arquivo de origem.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>%n arquivo ficou na fila da última vez. Deseja restaurá-lo?</numerusform>
            <numerusform>%n arquivos ficaram na fila da última vez. Deseja restaurá-los?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Opções de conversão</translation>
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
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Quadros/s</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Manter qualidade</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Desentrelaçar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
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
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>Arquivo selecionado: %p%</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>&amp;Remover todos os arquivos</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>Mostrar &amp;log...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>Converter novamente os que &amp;falharam</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Abrir local...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>&amp;Selecionar pasta...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>Conversões si&amp;multâneas</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>&amp;Verificar a fundo os arquivos convertidos</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>Manter a &amp;data do arquivo de origem</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(Não é possível ler o log salvo desta conversão.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>Pri&amp;oridade da conversão</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Baixa</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>&amp;Notificar ao terminar</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>&amp;Quando terminar</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>&amp;Não fazer nada</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Suspender</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Desligar</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Último lote: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Arquivo %1 de %n</numerusform>
            <numerusform>Arquivo %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>%n arquivo na fila</numerusform>
            <numerusform>%n arquivos na fila</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n de %1 concluído</numerusform>
            <numerusform>%n de %1 concluídos</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Tempo decorrido: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrompido: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Convertido com problemas: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Padrão do sistema</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Adiciona um arquivo à fila</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Remove o arquivo selecionado da fila</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Converte os arquivos da fila com o perfil escolhido</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>Indisponível enquanto há uma conversão em andamento</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Interrompe a conversão em andamento</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>Indisponível quando não há conversão em andamento</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Seleciona o arquivo acima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Seleciona o arquivo abaixo</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Encerra o programa</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>Os arquivos a converter, cada um com o resultado da sua última conversão. Delete remove o arquivo selecionado; Enter mostra o log dele.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>O dispositivo ou formato para o qual os arquivos são convertidos</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Onde os arquivos convertidos são salvos</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Abrir local</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Mostra a pasta de destino</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Selecionar pasta...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Escolhe a pasta de destino</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Converter arquivos</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>Usado com o perfil &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Taxa de bits de vídeo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>Extensão dos arquivos convertidos, com &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Taxa de bits de áudio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Canais, com &quot;Custom Format&quot;</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>A pasta do arquivo selecionado</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Data de hoje</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>Status da conversão</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>Resultado da conversão do arquivo selecionado</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>Resultado do último lote</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Progresso do arquivo selecionado</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Detalhes do arquivo</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Converter mesmo assim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Lendo os detalhes do arquivo...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>Não foi possível ler os detalhes: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Duração %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Duração desconhecida</translation>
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
        <translation>Tamanho de saída: desconhecido (sem duração)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>Saída: cerca de %1 (estimativa: o perfil define uma qualidade)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>Saída: %1 (taxas de bits x duração)</translation>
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
