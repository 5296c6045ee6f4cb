<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>BatchFit</name>
    <message>
        <source>The converted files need about %1 on the drive of %2, but only %3 is free there.</source>
        <translation>Dönüştürülen dosyalar, %2 klasörünün bulunduğu sürücüde yaklaşık %1 yer gerektiriyor, ancak orada yalnızca %3 boş.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) whose details are not read yet count at their own size, a guess.</source>
        <translation>
            <numerusform>Ayrıntıları henüz okunmamış %n dosya kendi boyutuyla hesaplandı (tahmini).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Ended</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Dönüştürüldü</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Sorunlarla dönüştürüldü</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not started</source>
        <translation>
            <numerusform>%n dosya başlatılmadı</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every running file is being stopped.</source>
        <translation>Durduruluyor: çalışan tüm dönüştürmeler durduruluyor.</translation>
    </message>
</context>
<context>
    <name>BatchStatistics</name>
    <message numerus="yes">
        <source>, %n with problems</source>
        <translation>
            <numerusform>, %n sorunlu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped</source>
        <translation>
            <numerusform>, %n atlandı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2, %3, %4%5 in %6</source>
        <comment>converted, with problems, failed, stopped, skipped, time</comment>
        <translation>%1%2, %3, %4%5, süre: %6</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n dönüştürüldü</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n başarısız</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n durduruldu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Custom Format: the output&apos;s extension</source>
        <translation>Custom Format: çıktının uzantısı</translation>
    </message>
    <message>
        <source>Custom Format: the video codec</source>
        <translation>Custom Format: video kodeki</translation>
    </message>
    <message>
        <source>Custom Format: the video bitrate</source>
        <translation>Custom Format: video bit hızı</translation>
    </message>
    <message>
        <source>Custom Format: the frame rate</source>
        <translation>Custom Format: kare hızı</translation>
    </message>
    <message>
        <source>Custom Format: the picture size</source>
        <translation>Custom Format: görüntü boyutu</translation>
    </message>
    <message>
        <source>Custom Format: the sound codec</source>
        <translation>Custom Format: ses kodeki</translation>
    </message>
    <message>
        <source>Custom Format: the sound bitrate</source>
        <translation>Custom Format: ses bit hızı</translation>
    </message>
    <message>
        <source>Custom Format: the sample rate</source>
        <translation>Custom Format: örnekleme hızı</translation>
    </message>
    <message>
        <source>Try &apos;reelshift-cli --help&apos; for more.</source>
        <translation>Daha fazlası için &apos;reelshift-cli --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>Converts audio and video files with the converter&apos;s profiles, without a window.
Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, 130 stopped (Ctrl+C).</source>
        <translation>Ses ve video dosyalarını dönüştürücünün profilleriyle, pencere açmadan dönüştürür.
Çıkış kodu: 0 tüm dosyalar dönüştürüldü (veya atlandı), 1 bir dosya başarısız oldu, 2 kullanım hatası, 130 durduruldu (Ctrl+C).</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Sürümü gösterir.</translation>
    </message>
    <message>
        <source>The profile to convert with (see --list-profiles).</source>
        <translation>Dönüştürmede kullanılacak profil (bkz. --list-profiles).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>The folder the converted files go to; it must exist (not needed with --beside-source).</source>
        <translation>Dönüştürülen dosyaların gideceği klasör; var olmalıdır (--beside-source ile gerekmez).</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>klasör</translation>
    </message>
    <message>
        <source>How many files to convert at once, 1 to %1 (default 1).</source>
        <translation>Aynı anda kaç dosyanın dönüştürüleceği, 1 ile %1 arası (varsayılan 1).</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Decode each converted file in full before it is put in place.</source>
        <translation>Dönüştürülen her dosyayı yerine koymadan önce baştan sona çözer.</translation>
    </message>
    <message>
        <source>Give each converted file its source&apos;s modification time.</source>
        <translation>Dönüştürülen her dosyaya kaynağının değiştirilme zamanını verir.</translation>
    </message>
    <message>
        <source>Run the conversions at low priority, out of other work&apos;s way.</source>
        <translation>Dönüştürmeleri diğer işleri engellemeden düşük öncelikle çalıştırır.</translation>
    </message>
    <message>
        <source>Lists the profiles, one a line.</source>
        <translation>Profilleri her satıra bir tane olacak şekilde listeler.</translation>
    </message>
    <message>
        <source>Writes one JSON object a line for each event (started, progress, ended, summary).</source>
        <translation>Her olay için (started, progress, ended, summary) satır başına bir JSON nesnesi yazar.</translation>
    </message>
    <message>
        <source>Takes what the command line leaves open (profile, custom settings, checks, priority, files at once, where outputs go) from the window&apos;s settings.</source>
        <translation>Komut satırının açık bıraktıklarını (profil, özel ayarlar, denetimler, öncelik, aynı anda dönüştürülecek dosya sayısı, çıktıların kaydedileceği yer) pencerenin ayarlarından alır.</translation>
    </message>
    <message>
        <source>What to do when an output is already there: replace it (default), keep-both (the new one is numbered: &quot;clip (2).mp4.avi&quot;) or skip the file.</source>
        <translation>Çıktı zaten varsa ne yapılacağı: replace ile değiştirilir (varsayılan), keep-both ile ikisi de saklanır (yenisi numaralanır: &quot;clip (2).mp4.avi&quot;), skip ile dosya atlanır.</translation>
    </message>
    <message>
        <source>Save each converted file in its source&apos;s folder instead of the output folder.</source>
        <translation>Dönüştürülen her dosyayı çıktı klasörü yerine kaynağının klasörüne kaydeder.</translation>
    </message>
    <message>
        <source>A file found in a folder given goes to the same subfolder under the output folder (Output/Holiday/Day 1/clip.mp4.avi).</source>
        <translation>Verilen bir klasörde bulunan dosya, çıktı klasörü altında aynı alt klasöre gider (Output/Holiday/Day 1/clip.mp4.avi).</translation>
    </message>
    <message>
        <source>Custom Format: the channels, mono or stereo.</source>
        <translation>Custom Format: kanallar, mono veya stereo.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>dosyalar</translation>
    </message>
    <message>
        <source>Files and folders to convert (a folder: its media files).</source>
        <translation>Dönüştürülecek dosyalar ve klasörler (klasör için: içindeki medya dosyaları).</translation>
    </message>
    <message>
        <source>FILE|FOLDER...</source>
        <translation>DOSYA|KLASÖR...</translation>
    </message>
    <message>
        <source>The option --%1 is given more than once.</source>
        <translation>--%1 seçeneği birden fazla kez verildi.</translation>
    </message>
    <message>
        <source>No profile: choose one with --profile (--list-profiles lists them).</source>
        <translation>Profil yok: --profile ile bir profil seçin (--list-profiles profilleri listeler).</translation>
    </message>
    <message>
        <source>No such profile: &quot;%1&quot; (--list-profiles lists them).</source>
        <translation>Böyle bir profil yok: &quot;%1&quot; (--list-profiles profilleri listeler).</translation>
    </message>
    <message>
        <source>--%1 applies to &quot;%2&quot; only.</source>
        <translation>--%1 yalnızca &quot;%2&quot; profili için geçerlidir.</translation>
    </message>
    <message>
        <source>--%1 takes one of: %2.</source>
        <translation>--%1 şu değerlerden birini alır: %2.</translation>
    </message>
    <message>
        <source>--%1 takes a number above 0.</source>
        <translation>--%1 0&apos;dan büyük bir sayı alır.</translation>
    </message>
    <message>
        <source>--channels takes mono or stereo.</source>
        <translation>--channels mono veya stereo değerini alır.</translation>
    </message>
    <message>
        <source>--if-exists takes replace, keep-both or skip.</source>
        <translation>--if-exists replace, keep-both veya skip değerini alır.</translation>
    </message>
    <message>
        <source>No output folder: name one with --output.</source>
        <translation>Çıktı klasörü yok: --output ile bir klasör belirtin.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1 to %1.</source>
        <translation>--jobs 1 ile %1 arasında bir tam sayı alır.</translation>
    </message>
    <message>
        <source>No files to convert.</source>
        <translation>Dönüştürülecek dosya yok.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message>
        <source>Converting files</source>
        <translation>Dosyalar dönüştürülüyor</translation>
    </message>
</context>
<context>
    <name>MediaDetails</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>its details could not be read</source>
        <translation>ayrıntıları okunamadı</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>The output folder does not exist:</source>
        <translation>Çıktı klasörü mevcut değil:</translation>
    </message>
    <message>
        <source>The output folder is a file, not a folder:</source>
        <translation>Çıktı klasörü bir klasör değil, bir dosya:</translation>
    </message>
    <message>
        <source>Converted files cannot be written to the output folder:</source>
        <translation>Dönüştürülen dosyalar çıktı klasörüne yazılamıyor:</translation>
    </message>
    <message>
        <source>The output folder is the installed program&apos;s own folder, where nothing is written:</source>
        <translation>Çıktı klasörü, kurulu programın kendi klasörü; oraya hiçbir şey yazılmaz:</translation>
    </message>
    <message>
        <source>Choose another folder with the Select Folder... button or with Tools &gt; Select Folder..., then convert again.</source>
        <translation>Klasör seç... düğmesiyle veya Araçlar &gt; Klasör seç... ile başka bir klasör seçin, ardından yeniden dönüştürün.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>ADD</source>
        <translation>EKLE</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>KALDIR</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>DÖNÜŞTÜR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DURDUR</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>YUKARI</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>AŞAĞI</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Konumu aç</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Klasör seç...</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Batch conversion for video and audio</source>
        <translation>Video ve ses için toplu dönüştürme</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The computer will shut down in 1 second.</source>
        <translation>Bilgisayar 1 saniye içinde kapanacak.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will shut down in %n seconds.</source>
        <translation>
            <numerusform>Bilgisayar %n saniye içinde kapanacak.</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer will sleep in 1 second.</source>
        <translation>Bilgisayar 1 saniye içinde uyku moduna geçecek.</translation>
    </message>
    <message numerus="yes">
        <source>The computer will sleep in %n seconds.</source>
        <translation>
            <numerusform>Bilgisayar %n saniye içinde uyku moduna geçecek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueEntrySpeech</name>
    <message>
        <source>paused</source>
        <translation>duraklatıldı</translation>
    </message>
    <message>
        <source>running, %1 %</source>
        <translation>dönüştürülüyor, %%1</translation>
    </message>
    <message>
        <source>running</source>
        <translation>dönüştürülüyor</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>dönüştürüldü</translation>
    </message>
    <message>
        <source>converted with problems</source>
        <translation>sorunlarla dönüştürüldü</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>atlandı</translation>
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
        <translation>yalnızca bir kısmı yazılabildi</translation>
    </message>
</context>
<context>
    <name>QueueKeeper</name>
    <message>
        <source>Queue not kept on disk: another copy of the program keeps it.</source>
        <translation>Kuyruk diske kaydedilmiyor: programın başka bir kopyası kaydediyor.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: its lock file cannot be made.</source>
        <translation>Kuyruk diske kaydedilmiyor: kilit dosyası oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Queue not kept on disk: %1. Trying again.</source>
        <translation>Kuyruk diske kaydedilmiyor: %1. Yeniden deneniyor.</translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>No source filename defined</source>
        <translation>Kaynak dosya adı tanımlanmadı</translation>
    </message>
    <message>
        <source>No destination filename defined</source>
        <translation>Hedef dosya adı tanımlanmadı</translation>
    </message>
    <message>
        <source>Unable to locate %1</source>
        <translation>%1 bulunamadı</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 başlatılamadı</translation>
    </message>
    <message>
        <source>The conversion tool ended with code %1</source>
        <translation>Dönüştürme aracı %1 koduyla sonlandı</translation>
    </message>
    <message>
        <source>The conversion tool was ended by signal %1</source>
        <translation>Dönüştürme aracı %1 sinyaliyle sonlandırıldı</translation>
    </message>
    <message>
        <source>The conversion tool closed its output before it ended</source>
        <translation>Dönüştürme aracı, bitmeden önce çıktısını kapattı</translation>
    </message>
    <message>
        <source>Error: %1 is not defined.</source>
        <translation>Hata: %1 tanımlı değil.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>Stop was pressed before the conversion was finished</source>
        <translation>Dönüştürme bitmeden Durdur&apos;a basıldı</translation>
    </message>
    <message>
        <source>Skipped: %1 is already there</source>
        <translation>Atlandı: %1 zaten var</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: &quot;%2&quot; is already there</source>
        <translation>&quot;%1&quot; olarak kaydedildi: &quot;%2&quot; zaten var</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;: another file of this batch is saved as &quot;%2&quot;</source>
        <translation>&quot;%1&quot; olarak kaydedildi: bu toplu işteki başka bir dosya &quot;%2&quot; olarak kaydediliyor</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>%1 klasörü mevcut değil</translation>
    </message>
    <message>
        <source>files cannot be written to the folder %1</source>
        <translation>%1 klasörüne dosya yazılamıyor</translation>
    </message>
    <message>
        <source>%1 is the installed program&apos;s own folder</source>
        <translation>%1, kurulu programın kendi klasörü</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 bir klasör değil, bir dosya</translation>
    </message>
    <message>
        <source>source file not found</source>
        <translation>kaynak dosya bulunamadı</translation>
    </message>
    <message>
        <source>the source is a folder, not a file</source>
        <translation>kaynak bir dosya değil, bir klasör</translation>
    </message>
    <message>
        <source>no permission to read the source file</source>
        <translation>kaynak dosyayı okuma izni yok</translation>
    </message>
    <message>
        <source>cannot read the source file</source>
        <translation>kaynak dosya okunamıyor</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>çıktı klasörü mevcut değil</translation>
    </message>
    <message>
        <source>the output folder is a file, not a folder</source>
        <translation>çıktı klasörü bir klasör değil, bir dosya</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>çıktı klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>ffmpeg ended unexpectedly</source>
        <translation>ffmpeg beklenmedik şekilde sonlandı</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>the output file could not be written to its end</source>
        <translation>çıktı dosyası sonuna kadar yazılamadı</translation>
    </message>
    <message>
        <source>the source is not a sound or video file, or it is damaged</source>
        <translation>kaynak bir ses veya video dosyası değil ya da hasarlı</translation>
    </message>
    <message>
        <source>the source has no sound</source>
        <translation>kaynakta ses yok</translation>
    </message>
    <message>
        <source>the source has no video</source>
        <translation>kaynakta video yok</translation>
    </message>
    <message>
        <source>the source has no sound or video</source>
        <translation>kaynakta ses veya video yok</translation>
    </message>
    <message>
        <source>the chosen extension cannot be used</source>
        <translation>seçilen uzantı kullanılamıyor</translation>
    </message>
    <message>
        <source>the codec or the file type cannot be used with these settings</source>
        <translation>kodek veya dosya türü bu ayarlarla kullanılamıyor</translation>
    </message>
    <message>
        <source>the video codec cannot be used with these settings</source>
        <translation>video kodeki bu ayarlarla kullanılamıyor</translation>
    </message>
    <message>
        <source>the audio codec cannot be used with these settings</source>
        <translation>ses kodeki bu ayarlarla kullanılamıyor</translation>
    </message>
    <message>
        <source>the file type cannot take these codecs or settings</source>
        <translation>dosya türü bu kodekleri veya ayarları kabul etmiyor</translation>
    </message>
    <message>
        <source>the conversion failed partway through the file</source>
        <translation>dönüştürme dosyanın ortasında başarısız oldu</translation>
    </message>
    <message>
        <source>the chosen codec or extension cannot be used</source>
        <translation>seçilen kodek veya uzantı kullanılamıyor</translation>
    </message>
    <message>
        <source>the conversion gave an empty file</source>
        <translation>dönüştürme boş bir dosya üretti</translation>
    </message>
    <message>
        <source>the output cannot be read back</source>
        <translation>çıktı geri okunamıyor</translation>
    </message>
    <message>
        <source>the output has no video</source>
        <translation>çıktıda video yok</translation>
    </message>
    <message>
        <source>the output has no sound</source>
        <translation>çıktıda ses yok</translation>
    </message>
    <message>
        <source>the output has no sound or video</source>
        <translation>çıktıda ses veya video yok</translation>
    </message>
    <message>
        <source>the output holds %1 of %2</source>
        <translation>çıktı, %2 sürenin yalnızca %1 kadarını içeriyor</translation>
    </message>
    <message>
        <source>the output&apos;s sound plays at %1 Hz instead of %2 Hz</source>
        <translation>çıktının sesi %2 Hz yerine %1 Hz hızında çalıyor</translation>
    </message>
    <message>
        <source>the output&apos;s sound has %1 instead of %2</source>
        <translation>çıktının sesinde %2 yerine %1 var</translation>
    </message>
    <message>
        <source>the output is damaged</source>
        <translation>çıktı hasarlı</translation>
    </message>
    <message>
        <source>the output does not decode cleanly</source>
        <translation>çıktı hatasız çözülemiyor</translation>
    </message>
    <message>
        <source>the converted file cannot be put in the output folder</source>
        <translation>dönüştürülen dosya çıktı klasörüne konamıyor</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>dönüştürme durduruldu</translation>
    </message>
    <message>
        <source>ffmpeg not found beside the tool or on PATH</source>
        <translation>ffmpeg ne aracın yanında ne de PATH üzerinde bulundu</translation>
    </message>
    <message>
        <source>destination is a folder: %1</source>
        <translation>hedef bir klasör: %1</translation>
    </message>
    <message>
        <source>destination is the source file: %1</source>
        <translation>hedef, kaynak dosyanın kendisi: %1</translation>
    </message>
    <message>
        <source>destination exists and -y was not given: %1</source>
        <translation>hedef zaten var ve -y verilmedi: %1</translation>
    </message>
    <message>
        <source>no container format can write %1 files</source>
        <translation>hiçbir kapsayıcı biçimi %1 dosyaları yazamıyor</translation>
    </message>
    <message>
        <source>no encoder for video codec %1</source>
        <translation>%1 video kodeki için kodlayıcı yok</translation>
    </message>
    <message>
        <source>no encoder for audio codec %1</source>
        <translation>%1 ses kodeki için kodlayıcı yok</translation>
    </message>
    <message>
        <source>%1 video cannot go into %2</source>
        <translation>%1 videosu %2 içine konamaz</translation>
    </message>
    <message>
        <source>%1 audio cannot go into %2</source>
        <translation>%1 sesi %2 içine konamaz</translation>
    </message>
    <message>
        <source>invalid value for %1: &apos;%2&apos;</source>
        <translation>%1 için geçersiz değer: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen bağımsız değişken &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no source file given</source>
        <translation>kaynak dosya verilmedi</translation>
    </message>
    <message>
        <source>no source file given after -i</source>
        <translation>-i sonrasında kaynak dosya verilmedi</translation>
    </message>
    <message>
        <source>no destination file given</source>
        <translation>hedef dosya verilmedi</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>%1 yanına yazılamıyor: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the source ends at %1 of %2: it may be cut off</source>
        <translation>kaynak, %2 sürenin %1 noktasında bitiyor: kesilmiş olabilir</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some pictures may be broken</source>
        <translation>kaynak %1 konumunda hasarlı: bazı kareler bozuk olabilir</translation>
    </message>
    <message>
        <source>the source is damaged at %1: some of its sound may be broken</source>
        <translation>kaynak %1 konumunda hasarlı: sesin bir kısmı bozuk olabilir</translation>
    </message>
    <message>
        <source>the source is damaged at %1: parts of it may be missing</source>
        <translation>kaynak %1 konumunda hasarlı: bazı bölümleri eksik olabilir</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch</source>
        <translation>geri okunan: %1 video ve %2 ses akışı, yazılan %4 sürenin %3 kadarı, %5 Hz, %6 kanal</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3 of %4 written</source>
        <translation>geri okunan: %1 video ve %2 ses akışı, yazılan %4 sürenin %3 kadarı</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch</source>
        <translation>geri okunan: %1 video ve %2 ses akışı, %3, %4 Hz, %5 kanal</translation>
    </message>
    <message>
        <source>read back %1 video and %2 sound streams, %3</source>
        <translation>geri okunan: %1 video ve %2 ses akışı, %3</translation>
    </message>
    <message>
        <source>sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed</source>
        <translation>ses %2 Hz yerine %1 Hz olarak yazıldı: bu dosya türü %3 Hz sesi başka bir hızda çalar</translation>
    </message>
    <message>
        <source>sound written with %1 instead of %2: the file type reads it back so</source>
        <translation>ses %2 yerine %1 ile yazıldı: dosya türü onu böyle geri okuyor</translation>
    </message>
    <message>
        <source>sound written with %1: the file type reads it back so</source>
        <translation>ses %1 ile yazıldı: dosya türü onu böyle geri okuyor</translation>
    </message>
    <message>
        <source>ffmpeg found in the source: %1</source>
        <translation>ffmpeg kaynakta şunu buldu: %1</translation>
    </message>
    <message>
        <source>ffmpeg read the source up to %1 of the %2 it states</source>
        <translation>ffmpeg kaynağı, bildirdiği %2 sürenin %1 noktasına kadar okudu</translation>
    </message>
    <message>
        <source>ffmpeg was killed</source>
        <translation>ffmpeg zorla sonlandırıldı</translation>
    </message>
    <message>
        <source>ffmpeg exited with status %1</source>
        <translation>ffmpeg %1 durum koduyla çıktı</translation>
    </message>
    <message>
        <source>ffmpeg wrote no data</source>
        <translation>ffmpeg hiç veri yazmadı</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>no duration</source>
        <translation>süre yok</translation>
    </message>
    <message>
        <source>the %1 format</source>
        <translation>%1 biçimi</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>bir %1 dosyası</translation>
    </message>
    <message>
        <source>The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.</source>
        <translation>%1 klasörünün bulunduğu disk dolu: %2 boş. Toplu iş durduruldu; dönüştürülmekte olan dosya saklanmadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bayt</numerusform>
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
            <numerusform>%n bayt</numerusform>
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
        <translation>%1 içinde ses veya video dosyası yok</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Sistem bilgisi şu anda kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>This software uses libraries from the FFmpeg project under the LGPLv2.1</source>
        <translation>Bu yazılım, FFmpeg projesinin kütüphanelerini LGPLv2.1 kapsamında kullanır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistem bilgisi...</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
    <message>
        <source>The maker&apos;s web address</source>
        <translation>Üreticinin web adresi</translation>
    </message>
    <message>
        <source>Starts the system information tool</source>
        <translation>Sistem bilgisi aracını başlatır</translation>
    </message>
</context>
<context>
    <name>frmAddFile</name>
    <message>
        <source>Add File</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>The drive whose folders are shown</source>
        <translation>Klasörleri gösterilen sürücü</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>The folders of the drive; the chosen folder&apos;s files are listed beside</source>
        <translation>Sürücünün klasörleri; seçilen klasörün dosyaları yanında listelenir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>The files of the chosen folder; Enter or OK adds the selected one</source>
        <translation>Seçilen klasörün dosyaları; Enter veya Tamam seçili dosyayı ekler</translation>
    </message>
    <message>
        <source>Adds the selected file to the queue</source>
        <translation>Seçili dosyayı kuyruğa ekler</translation>
    </message>
    <message>
        <source>Closes without adding a file</source>
        <translation>Dosya eklemeden kapatır</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Converted</source>
        <translation>Dönüştürüldü</translation>
    </message>
    <message>
        <source>Converted with problems</source>
        <translation>Sorunlarla dönüştürüldü</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Not finished</source>
        <translation>Bitmedi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>outcome: reason</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>Log - %1</source>
        <translation>Günlük - %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Kaynak: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Hedef: %1</translation>
    </message>
    <message>
        <source>Command line: %1</source>
        <translation>Komut satırı: %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Sonuç: %1</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>Başlangıç: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Geçen süre: %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n earlier lines not kept)</source>
        <translation>
            <numerusform>(daha önceki %n satır saklanmadı)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The conversion tool wrote no log.)</source>
        <translation>(Dönüştürme aracı günlük yazmadı.)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>The file&apos;s latest conversion: what was run and what the tool wrote</source>
        <translation>Dosyanın son dönüştürmesi: neyin çalıştırıldığı ve aracın ne yazdığı</translation>
    </message>
    <message>
        <source>Copies the whole log</source>
        <translation>Günlüğün tamamını kopyalar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No files have been added</source>
        <translation>Hiç dosya eklenmedi</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Dönüştürülüyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation>Bitti, sorunlarla</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Save Video Files to...</source>
        <translation>Video dosyalarını şuraya kaydet...</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Üzerine &amp;yaz</translation>
    </message>
    <message>
        <source>Keep &amp;Both</source>
        <translation>İ&amp;kisini de sakla</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Atla</translation>
    </message>
    <message>
        <source>Keep Folder S&amp;tructure</source>
        <translation>Klasör &amp;yapısını koru</translation>
    </message>
    <message>
        <source>Save &amp;Beside Each Source</source>
        <translation>Her kaynağın ya&amp;nına kaydet</translation>
    </message>
    <message>
        <source>&amp;If the Output Exists</source>
        <translation>Çıktı dosyası &amp;varsa</translation>
    </message>
    <message>
        <source>Output Directory: beside each source</source>
        <translation>Çıktı klasörü: her kaynağın yanı</translation>
    </message>
    <message>
        <source>Output Directory:</source>
        <translation>Çıktı klasörü:</translation>
    </message>
    <message>
        <source>Tools &gt; Save Beside Each Source is on: each converted file is saved in its source&apos;s own folder.</source>
        <translation>Araçlar &gt; Her kaynağın yanına kaydet açık: dönüştürülen her dosya kendi kaynağının klasörüne kaydediliyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n files were left in the queue last time. Put them back?</source>
        <translation>
            <numerusform>Geçen sefer kuyrukta %n dosya kalmıştı. Geri eklensin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>Dönüştürme ayarları</translation>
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
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit hızı</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Uzantı</translation>
    </message>
    <message>
        <source>Match Quality</source>
        <translation>Kaliteyi koru</translation>
    </message>
    <message>
        <source>Remove Interlace</source>
        <translation>Geçmeli taramayı kaldır</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Örnekleme</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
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
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Selected file: %p%</source>
        <translation>Seçili dosya: %%p</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Clear All Files</source>
        <translation>Listeyi &amp;temizle</translation>
    </message>
    <message>
        <source>Show &amp;Log...</source>
        <translation>&amp;Günlüğü göster...</translation>
    </message>
    <message>
        <source>Convert &amp;Failed Again</source>
        <translation>&amp;Başarısız olanları yeniden dönüştür</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Open Location...</source>
        <translation>&amp;Konumu aç...</translation>
    </message>
    <message>
        <source>&amp;Select Folder...</source>
        <translation>Klasör &amp;seç...</translation>
    </message>
    <message>
        <source>Si&amp;multaneous Conversions</source>
        <translation>&amp;Eşzamanlı dönüştürmeler</translation>
    </message>
    <message>
        <source>&amp;Check Converted Files Thoroughly</source>
        <translation>Dönüştürülen dosyaları &amp;ayrıntılı denetle</translation>
    </message>
    <message>
        <source>&amp;Keep the Source&apos;s File Date</source>
        <translation>Kaynak dosyanın &amp;tarihini koru</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>(The kept log of this run cannot be read.)</source>
        <translation>(Bu çalıştırmanın saklanan günlüğü okunamıyor.)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>Conversion Priorit&amp;y</source>
        <translation>Dönüştürme &amp;önceliği</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Düşük</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Devam et</translation>
    </message>
    <message>
        <source>&amp;Notify When Done</source>
        <translation>Bitince &amp;haber ver</translation>
    </message>
    <message>
        <source>&amp;When Done</source>
        <translation>&amp;Bittiğinde</translation>
    </message>
    <message>
        <source>Do &amp;Nothing</source>
        <translation>&amp;Hiçbir şey yapma</translation>
    </message>
    <message>
        <source>&amp;Sleep</source>
        <translation>&amp;Uyku</translation>
    </message>
    <message>
        <source>Shut &amp;Down</source>
        <translation>&amp;Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Last batch: %1</source>
        <translation>Son toplu iş: %1</translation>
    </message>
    <message numerus="yes">
        <source>File %1 of %n</source>
        <translation>
            <numerusform>Dosya %1 / %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files queued</source>
        <translation>
            <numerusform>Kuyrukta %n dosya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>Tamamlanan: %n / %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Elapsed: %1</source>
        <translation>Geçen süre: %1</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Kalan süre: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Durduruldu: %1</translation>
    </message>
    <message>
        <source>Converted with problems: %1</source>
        <translation>Sorunlarla dönüştürüldü: %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Adds a file to the queue</source>
        <translation>Kuyruğa dosya ekler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Removes the selected file from the queue</source>
        <translation>Seçili dosyayı kuyruktan kaldırır</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Converts the queued files with the chosen profile</source>
        <translation>Kuyruktaki dosyaları seçilen profille dönüştürür</translation>
    </message>
    <message>
        <source>Not available while a conversion runs</source>
        <translation>Dönüştürme sürerken kullanılamaz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stops the conversion that is running</source>
        <translation>Çalışan dönüştürmeyi durdurur</translation>
    </message>
    <message>
        <source>Not available while no conversion runs</source>
        <translation>Dönüştürme yapılmıyorken kullanılamaz</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Selects the file above</source>
        <translation>Üstteki dosyayı seçer</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Selects the file below</source>
        <translation>Alttaki dosyayı seçer</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Programı kapatır</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kuyruk</translation>
    </message>
    <message>
        <source>The files to convert, each with how its latest conversion went. Delete removes the selected file, Enter shows its log.</source>
        <translation>Dönüştürülecek dosyalar ve her birinin son dönüştürmesinin sonucu. Delete seçili dosyayı kaldırır, Enter günlüğünü gösterir.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The device or format the files are converted for</source>
        <translation>Dosyaların hangi cihaz veya biçim için dönüştürüleceği</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Çıktı klasörü</translation>
    </message>
    <message>
        <source>Where the converted files go</source>
        <translation>Dönüştürülen dosyaların kaydedileceği yer</translation>
    </message>
    <message>
        <source>Open Location</source>
        <translation>Konumu aç</translation>
    </message>
    <message>
        <source>Shows the output folder</source>
        <translation>Çıktı klasörünü gösterir</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Klasör seç...</translation>
    </message>
    <message>
        <source>Chooses the output folder</source>
        <translation>Çıktı klasörünü seçer</translation>
    </message>
    <message>
        <source>Convert Files</source>
        <translation>Dosyaları dönüştür</translation>
    </message>
    <message>
        <source>Used with the profile &quot;Custom Format&quot;</source>
        <translation>&quot;Custom Format&quot; profiliyle kullanılır</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video kodeki</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Video bit hızı</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Kare boyutu</translation>
    </message>
    <message>
        <source>The converted files&apos; extension, with &quot;Custom Format&quot;</source>
        <translation>Dönüştürülen dosyaların uzantısı, &quot;Custom Format&quot; ile</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Ses kodeki</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Ses bit hızı</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Channels, with &quot;Custom Format&quot;</source>
        <translation>Kanallar, &quot;Custom Format&quot; ile</translation>
    </message>
    <message>
        <source>The folder of the selected file</source>
        <translation>Seçili dosyanın klasörü</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Bugünün tarihi</translation>
    </message>
    <message>
        <source>The conversion&apos;s status</source>
        <translation>Dönüştürmenin durumu</translation>
    </message>
    <message>
        <source>How the selected file&apos;s conversion went</source>
        <translation>Seçili dosyanın dönüştürme sonucu</translation>
    </message>
    <message>
        <source>How the latest batch went</source>
        <translation>Son toplu işin sonucu</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Selected file&apos;s progress</source>
        <translation>Seçili dosyanın ilerlemesi</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menü çubuğu</translation>
    </message>
    <message>
        <source>File details</source>
        <translation>Dosya ayrıntıları</translation>
    </message>
    <message>
        <source>Convert Anyway</source>
        <translation>Yine de dönüştür</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Reading the file&apos;s details...</source>
        <translation>Dosyanın ayrıntıları okunuyor...</translation>
    </message>
    <message>
        <source>Its details could not be read: %1</source>
        <translation>Dosyanın ayrıntıları okunamadı: %1</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Süre: %1</translation>
    </message>
    <message>
        <source>Length unknown</source>
        <translation>Süre bilinmiyor</translation>
    </message>
    <message>
        <source>%1x%2, %3 fps</source>
        <translation>%1x%2, %3 kare/sn</translation>
    </message>
    <message>
        <source>Codecs: %1</source>
        <translation>Kodekler: %1</translation>
    </message>
    <message>
        <source>Output size: unknown (no length)</source>
        <translation>Çıktı boyutu: bilinmiyor (süre yok)</translation>
    </message>
    <message>
        <source>Output: about %1 (a guess: the profile sets a quality)</source>
        <translation>Çıktı: yaklaşık %1 (tahmini: profil bir kalite belirliyor)</translation>
    </message>
    <message>
        <source>Output: %1 (bitrates x length)</source>
        <translation>Çıktı: %1 (bit hızları x süre)</translation>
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
        <translation>Başlatılıyor</translation>
    </message>
</context>
</TS>
