<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>vorn</name>
    <message>
        <source>VORN Hardware, makers of stand-alone audio players</source>
        <translation>VORN Hardware, Hersteller eigenständiger Audio-Player</translation>
    </message>
    <message>
        <source>Please select your VORN Hardware installed Memory Size, as<byte value="xd"/>
knowledge of the target hardware memory capacity ensures that<byte value="xd"/>
VORN-Console cannot exceed the VORN Hardware&apos;s installed memory during setup. </source>
        <translation>Bitte wählen Sie die Größe des in Ihrer VORN Hardware eingebauten Speichers:<byte value="xd"/>
Mit der Speichergröße der Zielhardware stellt VORN-Console sicher, dass<byte value="xd"/>
die Einrichtung den eingebauten Speicher der VORN Hardware nicht überschreitet. </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie die Arbeitsumgebung</translation>
    </message>
    <message>
        <source>A new language takes effect when VORN-Console is started next.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von VORN-Console.</translation>
    </message>
    <message>
        <source>The language of VORN-Console&apos;s windows. The help pages are in English.</source>
        <translation>Die Sprache der Fenster von VORN-Console. Die Hilfeseiten gibt es nur auf Englisch.</translation>
    </message>
    <message>
        <source>This text cannot be stored in the project file: it contains a character outside the Windows-1252 character set (Western European letters, digits and signs).<byte value="xd"/>
Please use other characters.</source>
        <translation>Dieser Text kann nicht in der Projektdatei gespeichert werden: Er enthält ein Zeichen außerhalb des Zeichensatzes Windows-1252 (westeuropäische Buchstaben, Ziffern und Zeichen).<byte value="xd"/>
Bitte verwenden Sie andere Zeichen.</translation>
    </message>
    <message>
        <source>&amp;Read Project from Unit ...</source>
        <translation>Projekt aus dem Gerät &amp;lesen ...</translation>
    </message>
    <message>
        <source>&amp;Compare with Unit ...</source>
        <translation>Mit dem Gerät ver&amp;gleichen ...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The command was ended by an unexpected error.</source>
        <translation>Der Befehl wurde durch einen unerwarteten Fehler beendet.</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Etwa </translation>
    </message>
    <message>
        <source> kByte, </source>
        <translation> kByte, </translation>
    </message>
    <message>
        <source>% of the project&apos;s </source>
        <translation> % der </translation>
    </message>
    <message>
        <source> MByte</source>
        <translation> MByte des Projekts</translation>
    </message>
    <message>
        <source> Hz, </source>
        <translation> Hz, </translation>
    </message>
    <message>
        <source> channel, </source>
        <translation> Kanal, </translation>
    </message>
    <message>
        <source> channels, </source>
        <translation> Kanäle, </translation>
    </message>
    <message>
        <source>the speech data cannot be loaded (is the espeak-ng-data package installed?)</source>
        <translation>die Sprachdaten lassen sich nicht laden (ist das Paket espeak-ng-data installiert?)</translation>
    </message>
    <message>
        <source>the synthesiser failed</source>
        <translation>die Sprachausgabe ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the synthesiser gave no sound for the text</source>
        <translation>die Sprachausgabe hat für den Text keinen Ton erzeugt</translation>
    </message>
    <message>
        <source>the text is no valid UTF-8</source>
        <translation>der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>there is no voice &quot;</source>
        <translation>es gibt keine Stimme „</translation>
    </message>
    <message>
        <source>&quot; (vornctl speak --voices lists them)</source>
        <translation>“ (vornctl speak --voices zeigt alle)</translation>
    </message>
    <message>
        <source>the text is longer than </source>
        <translation>der Text ist länger als </translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> Byte</translation>
    </message>
    <message>
        <source>the speed must lie between </source>
        <translation>das Tempo muss zwischen </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> Wörtern pro Minute liegen</translation>
    </message>
    <message>
        <source>the text takes longer than </source>
        <translation>das Sprechen des Textes dauert länger als </translation>
    </message>
    <message>
        <source> minutes to speak</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>layer I</source>
        <translation>Layer I</translation>
    </message>
    <message>
        <source>layer II</source>
        <translation>Layer II</translation>
    </message>
    <message>
        <source>free format</source>
        <translation>freies Format</translation>
    </message>
    <message>
        <source>variable bit rate</source>
        <translation>variable Bitrate</translation>
    </message>
    <message>
        <source>sample rate </source>
        <translation>Abtastrate </translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>VORN-Console could not read the MP3 tag information, the file might be corrupted or may not be a valid MP3 Audio file!</source>
        <translation>VORN-Console konnte die MP3-Tag-Informationen nicht lesen. Die Datei ist vielleicht beschädigt oder keine gültige MP3-Audiodatei!</translation>
    </message>
    <message>
        <source>there is no text to speak</source>
        <translation>es gibt keinen Text zum Sprechen</translation>
    </message>
    <message>
        <source>Not fit for the VORN Hardware: </source>
        <translation>Nicht geeignet für die VORN Hardware: </translation>
    </message>
    <message>
        <source>Convert it with &quot;Import Sound ...&quot;.</source>
        <translation>Wandeln Sie sie mit „Ton importieren ...“ um.</translation>
    </message>
    <message>
        <source>could not be decoded: </source>
        <translation>ließ sich nicht dekodieren: </translation>
    </message>
    <message>
        <source>is damaged: it holds samples that are not numbers (NaN or infinity)</source>
        <translation>ist beschädigt: enthält Abtastwerte, die keine Zahlen sind (NaN oder unendlich)</translation>
    </message>
    <message>
        <source>is cut short: it ends after </source>
        <translation>ist abgeschnitten: endet nach </translation>
    </message>
    <message>
        <source> of its </source>
        <translation> von </translation>
    </message>
    <message>
        <source> sample frames</source>
        <translation> Sample-Frames</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a recording that can be decoded</source>
        <translation>ist keine Aufnahme, die sich dekodieren lässt</translation>
    </message>
    <message>
        <source> channels at </source>
        <translation> Kanäle bei </translation>
    </message>
    <message>
        <source>has the sample rate </source>
        <translation>hat die Abtastrate </translation>
    </message>
    <message>
        <source> Hz; recordings below </source>
        <translation> Hz; Aufnahmen unter </translation>
    </message>
    <message>
        <source> Hz; sounds below </source>
        <translation> Hz; Töne unter </translation>
    </message>
    <message>
        <source> Hz are not converted</source>
        <translation> Hz werden nicht umgewandelt</translation>
    </message>
    <message>
        <source>holds no sound (0 s)</source>
        <translation>enthält keinen Ton (0 s)</translation>
    </message>
    <message>
        <source>is cut short: its header announces more sound than the file holds</source>
        <translation>ist abgeschnitten: Der Dateikopf kündigt mehr Ton an, als die Datei enthält</translation>
    </message>
    <message>
        <source>is damaged or cut short: its last Ogg page is missing or incomplete</source>
        <translation>ist beschädigt oder abgeschnitten: Die letzte Ogg-Seite fehlt oder ist unvollständig</translation>
    </message>
    <message>
        <source>is damaged: </source>
        <translation>ist beschädigt: </translation>
    </message>
    <message>
        <source>is the recording being converted; choose another name for the MP3</source>
        <translation>ist die Aufnahme, die umgewandelt wird; wählen Sie einen anderen Namen für die MP3-Datei</translation>
    </message>
    <message>
        <source>is too long for the unit: its MP3 would take </source>
        <translation>ist zu lang für das Gerät: Die MP3-Datei belegte </translation>
    </message>
    <message>
        <source>about </source>
        <translation>etwa </translation>
    </message>
    <message>
        <source>more than </source>
        <translation>mehr als </translation>
    </message>
    <message>
        <source> kByte, and one file may take at most </source>
        <translation> kByte, erlaubt sind je Datei höchstens </translation>
    </message>
    <message>
        <source>holds only silence below </source>
        <translation>enthält nur Stille unter </translation>
    </message>
    <message>
        <source>the MP3 encoder failed</source>
        <translation>der MP3-Encoder ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the MP3 encoder refused </source>
        <translation>der MP3-Encoder verweigert </translation>
    </message>
    <message>
        <source> kbit/s at </source>
        <translation> kbit/s bei </translation>
    </message>
    <message>
        <source>cannot be resampled: </source>
        <translation>lässt sich nicht umtasten: </translation>
    </message>
    <message>
        <source>no memory</source>
        <translation>kein Speicher</translation>
    </message>
    <message>
        <source>cannot be decoded at </source>
        <translation>lässt sich nicht dekodieren bei </translation>
    </message>
    <message>
        <source>is longer than </source>
        <translation>ist länger als </translation>
    </message>
    <message>
        <source>is too quiet to be levelled (below the meter&apos;s -70 LUFS gate)</source>
        <translation>ist zu leise zum Angleichen (unter der Schwelle des Messers von -70 LUFS)</translation>
    </message>
    <message>
        <source>is too short to measure its loudness (under 1 ms of sound)</source>
        <translation>ist zu kurz, um die Lautheit zu messen (unter 1 ms Ton)</translation>
    </message>
    <message>
        <source>is damaged: its MPEG frames cannot be read</source>
        <translation>ist beschädigt: Die MPEG-Frames lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>is damaged or cut short: it holds no whole MPEG frame</source>
        <translation>ist beschädigt oder abgeschnitten: enthält keinen ganzen MPEG-Frame</translation>
    </message>
    <message>
        <source>is damaged or cut short: its last MPEG frame is incomplete (</source>
        <translation>ist beschädigt oder abgeschnitten: Der letzte MPEG-Frame ist unvollständig (</translation>
    </message>
    <message>
        <source> bytes after frame </source>
        <translation> Byte nach Frame </translation>
    </message>
    <message>
        <source>the MP3 decoder cannot be started</source>
        <translation>der MP3-Decoder lässt sich nicht starten</translation>
    </message>
    <message>
        <source>its frames change their sample rate or channels</source>
        <translation>die Frames wechseln ihre Abtastrate oder Kanäle</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Zweikanal</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>was deleted or moved away while it was being saved</source>
        <translation>wurde gelöscht oder verschoben, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>The title can hold at most </source>
        <translation>Der Titel kann höchstens </translation>
    </message>
    <message>
        <source>The subject can hold at most </source>
        <translation>Das Thema kann höchstens </translation>
    </message>
    <message>
        <source>The author can hold at most </source>
        <translation>Der Autor kann höchstens </translation>
    </message>
    <message>
        <source>The manager can hold at most </source>
        <translation>Die Leitung kann höchstens </translation>
    </message>
    <message>
        <source>The company can hold at most </source>
        <translation>Die Firma kann höchstens </translation>
    </message>
    <message>
        <source>The category can hold at most </source>
        <translation>Die Kategorie kann höchstens </translation>
    </message>
    <message>
        <source>The keywords can hold at most </source>
        <translation>Die Stichwörter können höchstens </translation>
    </message>
    <message>
        <source>The comments can hold at most </source>
        <translation>Die Kommentare können höchstens </translation>
    </message>
    <message>
        <source> characters, not </source>
        <translation> Zeichen aufnehmen, nicht </translation>
    </message>
    <message>
        <source> characters (a line break counts two), not </source>
        <translation> Zeichen aufnehmen (ein Zeilenumbruch zählt doppelt), nicht </translation>
    </message>
    <message>
        <source>not a settings file of this program; left unchanged</source>
        <translation>keine Einstellungsdatei dieses Programms; unverändert gelassen</translation>
    </message>
    <message>
        <source>The settings file was damaged and has been reset to the default settings.<byte value="xd"/>
Please check the port choice (Options, Ports).</source>
        <translation>Die Einstellungsdatei war beschädigt und wurde auf die Standardeinstellungen zurückgesetzt.<byte value="xd"/>
Bitte prüfen Sie die Wahl des Anschlusses (Optionen, Anschlüsse).</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>This description cannot be stored in the project file: it contains a character outside the Windows-1252 character set (Western European letters, digits and signs).<byte value="xd"/>
Please use other characters.</source>
        <translation>Diese Beschreibung kann nicht in der Projektdatei gespeichert werden: Sie enthält ein Zeichen außerhalb des Zeichensatzes Windows-1252 (westeuropäische Buchstaben, Ziffern und Zeichen).<byte value="xd"/>
Bitte verwenden Sie andere Zeichen.</translation>
    </message>
    <message>
        <source>This description is too long: at most 254 characters (a line break counts two) can be stored in the project file.</source>
        <translation>Diese Beschreibung ist zu lang: Höchstens 254 Zeichen (ein Zeilenumbruch zählt doppelt) können in der Projektdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Hardware trigger: </source>
        <translation>Hardware-Auslöser: </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Zeitgeber: </translation>
    </message>
    <message>
        <source>RS-485 trigger: </source>
        <translation>RS-485-Auslöser: </translation>
    </message>
    <message>
        <source>The selected trigger already exists, do you want to overwrite it?</source>
        <translation>Der gewählte Auslöser ist bereits vorhanden. Möchten Sie ihn überschreiben?</translation>
    </message>
    <message>
        <source>The selected RS485 trigger already exists, do you want to overwrite it?</source>
        <translation>Der gewählte RS485-Auslöser ist bereits vorhanden. Möchten Sie ihn überschreiben?</translation>
    </message>
    <message>
        <source>Please choose a trigger number from 1 to 16: the VORN Hardware has 16 trigger inputs.</source>
        <translation>Bitte wählen Sie eine Auslösernummer von 1 bis 16: Die VORN Hardware hat 16 Auslösereingänge.</translation>
    </message>
    <message>
        <source>Please choose an RS485 trigger number from 1 to 62.</source>
        <translation>Bitte wählen Sie eine RS485-Auslösernummer von 1 bis 62.</translation>
    </message>
    <message>
        <source> is not set up: there is nothing to reassign.</source>
        <translation> ist nicht eingerichtet: Es gibt nichts neu zuzuordnen.</translation>
    </message>
    <message>
        <source>Hardware trigger</source>
        <translation>Hardware-Auslöser</translation>
    </message>
    <message>
        <source>hardware trigger</source>
        <translation>Hardware-Auslöser</translation>
    </message>
    <message>
        <source>Trigger </source>
        <translation>Auslöser </translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitgeber</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>Zeitgeber</translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation>Zeitgeber </translation>
    </message>
    <message>
        <source>Timer </source>
        <translation>Zeitgeber </translation>
    </message>
    <message>
        <source>RS-485 trigger</source>
        <translation>RS-485-Auslöser</translation>
    </message>
    <message>
        <source>RS485 trigger </source>
        <translation>RS485-Auslöser </translation>
    </message>
    <message>
        <source>You have entered text that does not appear to be a valid time!</source>
        <translation>Der eingegebene Text scheint keine gültige Uhrzeit zu sein!</translation>
    </message>
    <message>
        <source>Type the time as HH:MM, 00:00 to 23:59.</source>
        <translation>Geben Sie die Uhrzeit als HH:MM ein, 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>8, 16, 32 or 64</source>
        <translation>8, 16, 32 oder 64</translation>
    </message>
    <message>
        <source>The memory size of this project (</source>
        <translation>Die Speichergröße dieses Projekts (</translation>
    </message>
    <message>
        <source> kByte) is not one the VORN Hardware has; please choose </source>
        <translation> kByte) gibt es bei der VORN Hardware nicht; bitte wählen Sie in den Eigenschaften des Projekts </translation>
    </message>
    <message>
        <source> MByte in the project&apos;s properties.</source>
        <translation> MByte.</translation>
    </message>
    <message>
        <source>the project is busy: another program is changing it; try again</source>
        <translation>das Projekt ist belegt: Ein anderes Programm ändert es gerade; bitte versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>This is Not a valid VORN-Console project (.psf) file!</source>
        <translation>Dies ist keine gültige VORN-Console-Projektdatei (.psf)!</translation>
    </message>
    <message>
        <source>The Project file was not found!</source>
        <translation>Die Projektdatei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The Project Setup File is Read Only! The project can only be viewed &quot;as is&quot;, and cannot be edited.</source>
        <translation>Die Projektdatei ist schreibgeschützt! Das Projekt kann nur angesehen werden, „wie es ist“, und nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>It seems that the original location (folder) where this Project Setup File (.psf) was created, or the original location of the associated audio files has changed. The implication is that all the file locations for the associated audio files have also changed, and the VORN Project Setup File (.psf) cannot accommodate these changes, i.e. for practical reasons it cannot automatically track the locations if you have moved/renamed or deleted some or all of the audio files. This project will have to be re-created or moved back to the location from which it was originally created.</source>
        <translation>Offenbar hat sich der ursprüngliche Ort (Ordner), an dem diese Projektdatei (.psf) angelegt wurde, oder der ursprüngliche Ort der zugehörigen Audiodateien geändert. Damit haben sich auch die Orte aller zugehörigen Audiodateien geändert, und die VORN-Projektdatei (.psf) kann diesen Änderungen nicht folgen: Aus praktischen Gründen kann sie die Orte nicht selbst nachverfolgen, wenn Sie einige oder alle Audiodateien verschoben, umbenannt oder gelöscht haben. Dieses Projekt muss neu angelegt oder an den Ort zurückgebracht werden, an dem es ursprünglich angelegt wurde.</translation>
    </message>
    <message>
        <source>The program settings could not be saved in </source>
        <translation>Die Programmeinstellungen konnten nicht gespeichert werden in </translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Your choices stay in force until the program ends, but will be forgotten then.</source>
        <translation>.<byte value="xd"/>
Ihre Einstellungen bleiben in Kraft, bis das Programm endet, werden dann aber vergessen.</translation>
    </message>
    <message>
        <source>The path of the project file is too long: at most 255 characters can be remembered.<byte value="xd"/>
Please choose a shorter folder or file name.</source>
        <translation>Der Pfad der Projektdatei ist zu lang: Höchstens 255 Zeichen können gespeichert werden.<byte value="xd"/>
Bitte wählen Sie einen kürzeren Ordner- oder Dateinamen.</translation>
    </message>
    <message>
        <source>VORN project setup file (*.psf)</source>
        <translation>VORN-Projektdatei (*.psf)</translation>
    </message>
    <message>
        <source>VORN project setup file</source>
        <translation>VORN-Projektdatei</translation>
    </message>
    <message>
        <source>This page was not found, so it cannot be shown:</source>
        <translation>Diese Seite wurde nicht gefunden und kann daher nicht angezeigt werden:</translation>
    </message>
    <message>
        <source>No program could be started to show this page. Please open it by hand, for example in your web browser:</source>
        <translation>Es konnte kein Programm gestartet werden, das diese Seite anzeigt. Bitte öffnen Sie sie selbst, zum Beispiel in Ihrem Webbrowser:</translation>
    </message>
    <message>
        <source>No e-mail program could be started. Please write to this address by hand:</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Bitte schreiben Sie selbst an diese Adresse:</translation>
    </message>
    <message>
        <source>No program could be started to open this link. Please open it by hand:</source>
        <translation>Es konnte kein Programm gestartet werden, das diesen Link öffnet. Bitte öffnen Sie ihn selbst:</translation>
    </message>
    <message>
        <source>VORN - Tips!</source>
        <translation>VORN - Tipps!</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>WICHTIG</translation>
    </message>
</context>
<context>
    <name>vorn::EventSetupPage</name>
    <message>
        <source>Event Type &amp; Details</source>
        <translation>Ereignisart &amp; Details</translation>
    </message>
    <message>
        <source>Select the priority level, from %1</source>
        <translation>Wählen Sie die Prioritätsstufe, von %1</translation>
    </message>
    <message>
        <source>Enter information or details describing this unique event. Details entered will be used in the Printed report as well.</source>
        <translation>Geben Sie Angaben oder Einzelheiten ein, die dieses Ereignis beschreiben. Die Angaben erscheinen auch im gedruckten Bericht.</translation>
    </message>
    <message>
        <source>The NEXT &gt; option allows you to select a specific audio file to associate with this unique event.</source>
        <translation>Mit WEITER &gt; wählen Sie die Audiodatei, die zu diesem Ereignis gehört.</translation>
    </message>
    <message>
        <source>Click to CLOSE and return. Any changes or options selected will be shown in the Trigger Details dialog.</source>
        <translation>Klicken, um zu SCHLIESSEN und zurückzukehren. Alle Änderungen und gewählten Optionen erscheinen im Dialog „Auslöser-Details“.</translation>
    </message>
    <message>
        <source>&amp;Reset/Clear Trigger</source>
        <translation>&amp;Zurücksetzen/Löschen</translation>
    </message>
    <message>
        <source>Set Event Priority:</source>
        <translation>Priorität des Ereignisses:</translation>
    </message>
    <message>
        <source>Select Audio File to play:</source>
        <translation>Abzuspielende Audiodatei wählen:</translation>
    </message>
    <message>
        <source>&amp;NEXT &gt;</source>
        <translation>&amp;WEITER &gt;</translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation>&amp;SCHLIESSEN</translation>
    </message>
    <message>
        <source>1.  Start by selecting a unique RS-485 Trigger number. Picking a number programs that trigger, and a &quot;&gt;&quot; at the end of a row shows a trigger that has already been programmed, e.g. &quot;RS-485 trigger: 12 &gt;&quot;.
2.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated first-in-first-out.
3.  You can optionally add a unique description, which will appear in the printed Project Report file;
4.  Selecting NEXT &gt; will allow you to choose a unique audio file to associate with this trigger, which the VORN Hardware plays when a device connected to its RS-485 interface fires the trigger.</source>
        <translation>1.  Wählen Sie zuerst die Nummer eines RS-485-Auslösers. Das Wählen einer Nummer programmiert diesen Auslöser; ein „&gt;“ am Ende einer Zeile zeigt einen schon programmierten Auslöser, z. B. „RS-485 trigger: 12 &gt;“.
2.  Stellen Sie die Prioritätsstufe ein, von %1; Priorität = 1 ist die höchste, d. h. ein Ereignis mit Priorität = 1 ÜBERSTIMMT jedes Ereignis mit einer Priorität größer als 1. Zwei oder mehr Ereignisse gleicher Priorität werden in der Reihenfolge ihres Eintreffens ausgelöst.
3.  Sie können eine eindeutige Beschreibung hinzufügen, die im gedruckten Projektbericht erscheint;
4.  Mit WEITER &gt; wählen Sie die Audiodatei, die zu diesem Auslöser gehört. Die VORN Hardware spielt sie, wenn ein an ihre RS-485-Schnittstelle angeschlossenes Gerät den Auslöser auslöst.</translation>
    </message>
    <message>
        <source>RS-485 Trigger Event Set-up</source>
        <translation>Einrichtung eines RS-485-Auslösers</translation>
    </message>
    <message>
        <source>Set RS-485 Trigger #:</source>
        <translation>RS-485-Auslöser Nr.:</translation>
    </message>
    <message>
        <source>Please select any one of up to 62 RS-485 triggers to program. A &quot;&gt;&quot; marks a trigger that is programmed.</source>
        <translation>Bitte wählen Sie einen der bis zu 62 RS-485-Auslöser zum Programmieren. Ein „&gt;“ markiert einen programmierten Auslöser.</translation>
    </message>
    <message>
        <source>Reset will clear/remove the configuration of the displayed RS-485 Trigger.</source>
        <translation>„Zurücksetzen“ löscht die Einstellungen des angezeigten RS-485-Auslösers.</translation>
    </message>
    <message>
        <source>Enter Event Description:</source>
        <translation>Beschreibung des Ereignisses:</translation>
    </message>
    <message>
        <source>1.  Start by selecting a unique Schedule number, then enter the time at which it fires. A &quot;&gt;&quot; at the end of a row shows a timer that has already been programmed; it is also marked so in the Trigger Details dialog.
2.  Select one or more days of the week on which the timer is active.
3.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated first-in-first-out.
4.  You can optionally add a unique description, which will appear in the printed Project Report file;
5.  Selecting NEXT &gt; will allow you to choose a unique audio file to associate with this timer;</source>
        <translation>1.  Wählen Sie zuerst die Nummer eines Zeitgebers und geben Sie dann die Uhrzeit ein, zu der er auslöst. Ein „&gt;“ am Ende einer Zeile zeigt einen schon programmierten Zeitgeber; er ist auch im Dialog „Auslöser-Details“ so markiert.
2.  Wählen Sie einen oder mehrere Wochentage, an denen der Zeitgeber aktiv ist.
3.  Stellen Sie die Prioritätsstufe ein, von %1; Priorität = 1 ist die höchste, d. h. ein Ereignis mit Priorität = 1 ÜBERSTIMMT jedes Ereignis mit einer Priorität größer als 1. Zwei oder mehr Ereignisse gleicher Priorität werden in der Reihenfolge ihres Eintreffens ausgelöst.
4.  Sie können eine eindeutige Beschreibung hinzufügen, die im gedruckten Projektbericht erscheint;
5.  Mit WEITER &gt; wählen Sie die Audiodatei, die zu diesem Zeitgeber gehört;</translation>
    </message>
    <message>
        <source>Scheduled Event Set-up</source>
        <translation>Einrichtung eines Zeitgebers</translation>
    </message>
    <message>
        <source>Select a Schedule Number, and Set the Trigger Time:</source>
        <translation>Zeitgeber-Nummer wählen und Auslösezeit einstellen:</translation>
    </message>
    <message>
        <source>Please select any one of up to 62 Timers to program.</source>
        <translation>Bitte wählen Sie einen der bis zu 62 Zeitgeber zum Programmieren.</translation>
    </message>
    <message>
        <source>Reset will clear/remove the configuration of the displayed Scheduled Trigger.</source>
        <translation>„Zurücksetzen“ löscht die Einstellungen des angezeigten Zeitgebers.</translation>
    </message>
    <message>
        <source>Enter Schedule Description:</source>
        <translation>Beschreibung des Zeitgebers:</translation>
    </message>
    <message>
        <source>1.  Start by selecting a unique Hardware Trigger number. A &quot;&gt;&quot; at the end of a row shows a trigger that has already been programmed, e.g. &quot;Hardware trigger: 5 &gt;&quot; means that Hardware Trigger 5 is programmed.
2.  Select the Hardware Trigger polarity as hardwired to the VORN Hardware.
3.  Select a PULSE or LOOP Hardware trigger: a PULSE signal starts the playback once for every pulse, whereas a continuous ON signal under LOOP plays the audio file over and over until the signal returns to OFF.
4.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated first-in-first-out.
5.  You can optionally add a unique description, which will appear in the printed Project Report file;
6.  Selecting NEXT &gt; will allow you to choose a unique audio file to associate with this trigger;</source>
        <translation>1.  Wählen Sie zuerst die Nummer eines Hardware-Auslösers. Ein „&gt;“ am Ende einer Zeile zeigt einen schon programmierten Auslöser, z. B. bedeutet „Hardware trigger: 5 &gt;“, dass Hardware-Auslöser 5 programmiert ist.
2.  Wählen Sie die Polarität des Hardware-Auslösers, wie er an die VORN Hardware angeschlossen ist.
3.  Wählen Sie einen Hardware-Auslöser PULS oder SCHLEIFE: Ein PULS-Signal startet die Wiedergabe einmal für jeden Impuls, während ein dauerhaftes EIN-Signal bei SCHLEIFE die Audiodatei immer wieder abspielt, bis das Signal wieder AUS ist.
4.  Stellen Sie die Prioritätsstufe ein, von %1; Priorität = 1 ist die höchste, d. h. ein Ereignis mit Priorität = 1 ÜBERSTIMMT jedes Ereignis mit einer Priorität größer als 1. Zwei oder mehr Ereignisse gleicher Priorität werden in der Reihenfolge ihres Eintreffens ausgelöst.
5.  Sie können eine eindeutige Beschreibung hinzufügen, die im gedruckten Projektbericht erscheint;
6.  Mit WEITER &gt; wählen Sie die Audiodatei, die zu diesem Auslöser gehört;</translation>
    </message>
    <message>
        <source>Hardware Trigger Event Set-up</source>
        <translation>Einrichtung eines Hardware-Auslösers</translation>
    </message>
    <message>
        <source>Set Hardware Trigger #:</source>
        <translation>Hardware-Auslöser Nr.:</translation>
    </message>
    <message>
        <source>Please select any one of up to 16 Hardware triggers to program.</source>
        <translation>Bitte wählen Sie einen der bis zu 16 Hardware-Auslöser zum Programmieren.</translation>
    </message>
    <message>
        <source>Reset will clear/remove the configuration of the displayed Hardware Trigger.</source>
        <translation>„Zurücksetzen“ löscht die Einstellungen des angezeigten Hardware-Auslösers.</translation>
    </message>
</context>
<context>
    <name>vorn::FolderBrowser</name>
    <message>
        <source>Open to select a Hard-drive or Network path</source>
        <translation>Öffnen, um ein Laufwerk oder einen Netzwerkpfad zu wählen</translation>
    </message>
    <message>
        <source>Double-click to open, close or explore folders</source>
        <translation>Doppelklicken, um Ordner zu öffnen, zu schließen oder zu durchsuchen</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
</context>
<context>
    <name>vorn::HelpWindow</name>
    <message>
        <source>VORN-Console Help</source>
        <translation>VORN-Console-Hilfe</translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation>Die Hilfeseiten gibt es nur auf Englisch.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vorn::PortChoiceDialog</name>
    <message>
        <source>Detect will search all the installed/configured ports on your PC to find the VORN Hardware</source>
        <translation>„Erkennen“ durchsucht alle eingerichteten Anschlüsse Ihres PCs nach der VORN Hardware</translation>
    </message>
    <message>
        <source>Port Used</source>
        <translation>Verwendeter Anschluss</translation>
    </message>
    <message>
        <source>Detect ...</source>
        <translation>Erkennen ...</translation>
    </message>
    <message>
        <source>Please select the Port to which the VORN Hardware is connected.</source>
        <translation>Bitte wählen Sie den Anschluss, an dem die VORN Hardware angeschlossen ist.</translation>
    </message>
    <message>
        <source>Click to select the Port to which the VORN Hardware is connected.</source>
        <translation>Klicken, um den Anschluss zu wählen, an dem die VORN Hardware angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>vorn::PreviewPlayer</name>
    <message>
        <source>Click to Play, Pause or Stop playback</source>
        <translation>Klicken, um die Wiedergabe zu starten, anzuhalten oder zu beenden</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>No sound output was found: the preview cannot be heard on this computer.</source>
        <translation>Es wurde keine Tonausgabe gefunden: Die Vorschau ist auf diesem Computer nicht zu hören.</translation>
    </message>
    <message>
        <source>The preview cannot play: %1</source>
        <translation>Die Vorschau kann nicht abspielen: %1</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ab&amp;spielen</translation>
    </message>
    <message>
        <source>Paus&amp;e</source>
        <translation>Paus&amp;e</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Sto&amp;pp</translation>
    </message>
</context>
<context>
    <name>vorn::StartTimeEdit</name>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
</context>
<context>
    <name>vorn::TStartupForm</name>
    <message>
        <source>Before you continue, please select the default hardware port that will be used to communicate with the VORN Hardware (This setting can always be changed again, by selecting the Options Menu, and Ports);</source>
        <translation>Bitte wählen Sie, bevor Sie fortfahren, den Anschluss, über den VORN-Console mit der VORN Hardware spricht (diese Einstellung lässt sich jederzeit im Menü „Optionen“ unter „Anschlüsse“ wieder ändern);</translation>
    </message>
    <message>
        <source>If you are not sure to which Port your Hardware is connected to, please use the Detect option provided below.</source>
        <translation>Wenn Sie nicht wissen, an welchem Anschluss Ihre Hardware angeschlossen ist, verwenden Sie bitte „Erkennen“ unten.</translation>
    </message>
    <message>
        <source>VORN-Console sets up, configures and programs your VORN Hardware. Working with it takes three steps:

1. Create a new project file (&quot;.psf&quot;). It holds your whole configuration and can be re-opened later to edit and reconfigure it.

2. Use the Trigger Setup Wizard to create hardware triggers, scheduled (timed) triggers or RS-485 triggered playback, each with its own MP3 file.

3. When you are satisfied, download the project to the VORN Hardware.

Projects can be prepared without the VORN Hardware connected and downloaded later.</source>
        <translation>VORN-Console richtet Ihre VORN Hardware ein, konfiguriert und programmiert sie. Die Arbeit damit geht in drei Schritten:

1. Legen Sie eine neue Projektdatei („.psf“) an. Sie enthält Ihre ganze Konfiguration und lässt sich später wieder öffnen, um sie zu bearbeiten und neu zu konfigurieren.

2. Legen Sie mit dem Auslöser-Einrichtungsassistenten Hardware-Auslöser, zeitgesteuerte Auslöser (Zeitgeber) oder über RS-485 ausgelöste Wiedergaben an, jede mit ihrer eigenen MP3-Datei.

3. Wenn alles passt, übertragen Sie das Projekt auf die VORN Hardware.

Projekte lassen sich ohne angeschlossene VORN Hardware vorbereiten und später übertragen.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Click to CLOSE and return</source>
        <translation>Klicken, um zu SCHLIESSEN und zurückzukehren</translation>
    </message>
    <message>
        <source>Do not show Welcome Dialog again</source>
        <translation>Begrüßungsdialog nicht mehr zeigen</translation>
    </message>
    <message>
        <source>This dialog can be shown again at Startup, if enabled from the Help Menu: About VORN - Console</source>
        <translation>Dieser Dialog lässt sich beim Programmstart wieder zeigen, wenn Sie ihn im Menü „Hilfe“ unter „Über VORN - Console“ einschalten</translation>
    </message>
    <message>
        <source>Welcome to:</source>
        <translation>Willkommen bei:</translation>
    </message>
    <message>
        <source>VORN Hardware Interface Setup</source>
        <translation>Einrichtung der Verbindung zur VORN Hardware</translation>
    </message>
</context>
<context>
    <name>vorn::Taboutform</name>
    <message>
        <source>About: VORN-Console</source>
        <translation>Über: VORN-Console</translation>
    </message>
    <message>
        <source>Enable/Show Welcome Dialog</source>
        <translation>Begrüßungsdialog zeigen</translation>
    </message>
    <message>
        <source>Enable to see the Welcome Dialog again at Program Startup</source>
        <translation>Einschalten, um den Begrüßungsdialog beim Programmstart wieder zu sehen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program Version:</source>
        <translation>Programmversion:</translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation>Erscheinungsdatum:</translation>
    </message>
</context>
<context>
    <name>vorn::Tchoosesoundform</name>
    <message>
        <source>Sound File Setup</source>
        <translation>Audiodatei einrichten</translation>
    </message>
    <message>
        <source>Sound File Selection</source>
        <translation>Auswahl der Audiodatei</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Click on an MP3 audio file to associate with this trigger</source>
        <translation>Klicken Sie auf die MP3-Audiodatei, die zu diesem Auslöser gehören soll</translation>
    </message>
    <message>
        <source>Shows the associated audio file name</source>
        <translation>Zeigt den Namen der zugehörigen Audiodatei</translation>
    </message>
    <message>
        <source>Chosen audio file</source>
        <translation>Gewählte Audiodatei</translation>
    </message>
    <message>
        <source>Click APPLY to close and open the Trigger Details Dialog</source>
        <translation>Klicken Sie auf ÜBERNEHMEN, um zu schließen und den Dialog „Auslöser-Details“ zu öffnen</translation>
    </message>
    <message>
        <source>Click CANCEL to return</source>
        <translation>Klicken Sie auf ABBRECHEN, um zurückzukehren</translation>
    </message>
    <message>
        <source>Type or paste the path of a folder, then press Enter to go there</source>
        <translation>Geben Sie den Pfad eines Ordners ein oder fügen Sie ihn ein, und drücken Sie dann die Eingabetaste, um dorthin zu wechseln</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Parent folder: the folder above the one shown</source>
        <translation>Übergeordneter Ordner: der Ordner über dem angezeigten</translation>
    </message>
    <message>
        <source>Pro&amp;ject</source>
        <translation>Pro&amp;jekt</translation>
    </message>
    <message>
        <source>Project folder: the folder of the open project</source>
        <translation>Projektordner: der Ordner des geöffneten Projekts</translation>
    </message>
    <message>
        <source>&amp;Last used</source>
        <translation>&amp;Zuletzt benutzt</translation>
    </message>
    <message>
        <source>Last audio folder: the folder of the last file applied</source>
        <translation>Letzter Audioordner: der Ordner der zuletzt übernommenen Datei</translation>
    </message>
    <message>
        <source>Please select a MP3 audio file to associate with this trigger. The file should comply with the &quot;MP3 Standardized&quot; restrictions and optimizations, so that the VORN Hardware plays it as intended: a constant sample rate and bit rate, and no other audio format inside an .mp3 file.</source>
        <translation>Bitte wählen Sie eine MP3-Audiodatei, die zu diesem Auslöser gehören soll. Die Datei sollte den Einschränkungen und Optimierungen von „MP3 Standardized“ folgen, damit die VORN Hardware sie wie vorgesehen abspielt: eine gleichbleibende Abtastrate und Bitrate und kein anderes Audioformat in einer .mp3-Datei.</translation>
    </message>
    <message>
        <source>MP3 Audio Compression Quality: the sample rate and bit rate of a file decide both its sound and the memory it takes in the VORN Hardware. See &quot;More info&quot; below for the sample rates and bit rates appropriate for MP3 files.</source>
        <translation>Qualität der MP3-Kompression: Abtastrate und Bitrate einer Datei bestimmen ihren Klang und den Speicher, den sie in der VORN Hardware belegt. Unter „Mehr dazu“ unten finden Sie die für MP3-Dateien passenden Abtastraten und Bitraten.</translation>
    </message>
    <message>
        <source>More info...</source>
        <translation>Mehr dazu ...</translation>
    </message>
    <message>
        <source>More Info on Working with .MP3 files</source>
        <translation>Mehr zur Arbeit mit .MP3-Dateien</translation>
    </message>
    <message>
        <source>Import Sound ...</source>
        <translation>Ton importieren ...</translation>
    </message>
    <message>
        <source>Convert a recording (WAV, AIFF, FLAC, Ogg, Opus or MP3) into an MP3 file the VORN Hardware plays</source>
        <translation>Eine Aufnahme (WAV, AIFF, FLAC, Ogg, Opus oder MP3) in eine MP3-Datei umwandeln, die die VORN Hardware abspielt</translation>
    </message>
    <message>
        <source>Make an announcement from typed text into an MP3 file the VORN Hardware plays</source>
        <translation>Aus eingegebenem Text eine Ansage als MP3-Datei machen, die die VORN Hardware abspielt</translation>
    </message>
    <message>
        <source>Recordings (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;All files (*)</source>
        <translation>Aufnahmen (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Folder pat&amp;h:</source>
        <translation>&amp;Ordnerpfad:</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message>
        <source>F&amp;olders:</source>
        <translation>O&amp;rdner:</translation>
    </message>
    <message>
        <source>MP3 &amp;files:</source>
        <translation>MP3-&amp;Dateien:</translation>
    </message>
    <message>
        <source>&amp;Import Sound ...</source>
        <translation>Ton &amp;importieren ...</translation>
    </message>
    <message>
        <source>Speak &amp;Text ...</source>
        <translation>&amp;Text sprechen ...</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>kByte</source>
        <translation>kByte</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>H:MM:SS</source>
        <translation>H:MM:SS</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>kbs</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Audio Playback</source>
        <translation>Audiowiedergabe</translation>
    </message>
    <message>
        <source>&amp;APPLY</source>
        <translation>ÜBER&amp;NEHMEN</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>vorn::Tchoosetriggertypeform</name>
    <message>
        <source>Select Trigger Set-up</source>
        <translation>Auslöser einrichten</translation>
    </message>
    <message>
        <source>Trigger Set-up Wizard</source>
        <translation>Auslöser-Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Hardware Trigger Set-up</source>
        <translation>Hardware-Auslöser einrichten</translation>
    </message>
    <message>
        <source>Click to activate the Hardware Trigger Setup</source>
        <translation>Klicken, um die Einrichtung der Hardware-Auslöser zu starten</translation>
    </message>
    <message>
        <source>Select this option to start the Hardware Trigger Set-up Wizard. This will provide you with step-by-step options to guide you through the various settings available.</source>
        <translation>Wählen Sie dies, um den Assistenten für Hardware-Auslöser zu starten. Er führt Sie Schritt für Schritt durch die verfügbaren Einstellungen.</translation>
    </message>
    <message>
        <source>Schedule Timer Set-up</source>
        <translation>Zeitgeber einrichten</translation>
    </message>
    <message>
        <source>Click to activate the Schedule Timer Setup dialog</source>
        <translation>Klicken, um den Dialog zum Einrichten der Zeitgeber zu öffnen</translation>
    </message>
    <message>
        <source>Select this option to start the Schedule Timer Set-up Wizard. This will provide you with step-by-step options to guide you through the various settings available and schedule triggers based on timed (H:M) events.</source>
        <translation>Wählen Sie dies, um den Assistenten für Zeitgeber zu starten. Er führt Sie Schritt für Schritt durch die verfügbaren Einstellungen und plant Auslöser zu festen Uhrzeiten (H:M).</translation>
    </message>
    <message>
        <source>RS-485 Serial Triggers Set-up</source>
        <translation>RS-485-Auslöser (seriell) einrichten</translation>
    </message>
    <message>
        <source>Click to activate the RS-485 Trigger Setup</source>
        <translation>Klicken, um die Einrichtung der RS-485-Auslöser zu starten</translation>
    </message>
    <message>
        <source>Select this option to start the RS-485 Serial Trigger Set-up Wizard. This will provide you with step-by-step options to guide you through the various settings available.</source>
        <translation>Wählen Sie dies, um den Assistenten für serielle RS-485-Auslöser zu starten. Er führt Sie Schritt für Schritt durch die verfügbaren Einstellungen.</translation>
    </message>
    <message>
        <source>Select from either a Hardware Trigger, Schedule Timer or RS-485 Trigger Setup to configure. Hardware Triggers are activated for audio playback by being hardwired to the VORN Hardware, whereas Scheduled Timers are events that are activated at a specific time at specified day(s) for audio playback. 16 Hardware Triggers offer various options such as Normal/Inverted hardware signals, Pulse/Loop playback activation as well up to 250 Priority Levels. 

62 Scheduled Timers offer options for playback at a specific time, at specific selected day(s). Up to 250 Priority Levels can also be assigned to each Scheduled Timer trigger.

62 RS485 Triggers can be assigned by interfacing to the VORN Hardware via a RS485 compatible connection. External triggers can then activate playback as required.

A maximum of 62 Audio files can be downloaded to the VORN Hardware.</source>
        <translation>Wählen Sie, ob Sie einen Hardware-Auslöser, einen Zeitgeber oder einen RS-485-Auslöser einrichten möchten. Hardware-Auslöser starten die Audiowiedergabe über eine feste Verdrahtung mit der VORN Hardware, Zeitgeber dagegen sind Ereignisse, die die Wiedergabe zu einer bestimmten Uhrzeit an gewählten Wochentagen starten. 16 Hardware-Auslöser bieten verschiedene Optionen wie normale/invertierte Hardware-Signale, Wiedergabe als Puls/Schleife sowie bis zu 250 Prioritätsstufen. 

62 Zeitgeber bieten die Wiedergabe zu einer bestimmten Uhrzeit an gewählten Wochentagen. Auch jedem Zeitgeber lassen sich bis zu 250 Prioritätsstufen zuweisen.

62 RS485-Auslöser lassen sich über eine RS485-kompatible Verbindung zur VORN Hardware nutzen. Externe Auslöser können dann die Wiedergabe nach Bedarf starten.

Höchstens 62 Audiodateien lassen sich auf die VORN Hardware übertragen.</translation>
    </message>
    <message>
        <source>NEXT &gt;</source>
        <translation>WEITER &gt;</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ABBRECHEN</translation>
    </message>
    <message>
        <source>Click to CANCEL and return</source>
        <translation>Klicken, um ABZUBRECHEN und zurückzukehren</translation>
    </message>
</context>
<context>
    <name>vorn::Tconvertprogressform</name>
    <message>
        <source>Converting %1 to %2 . . .</source>
        <translation>%1 wird in %2 umgewandelt . . .</translation>
    </message>
    <message>
        <source>Converting sound</source>
        <translation>Ton wird umgewandelt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation>%1: nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>vorn::Timportsoundform</name>
    <message>
        <source>Import Sound</source>
        <translation>Ton importieren</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Einstellung</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Choose a Chime</source>
        <translation>Einen Gong wählen</translation>
    </message>
    <message>
        <source>Recordings (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;All files (*)</source>
        <translation>Aufnahmen (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the converted sound?</source>
        <translation>%1 ist schon vorhanden. Durch den umgewandelten Ton ersetzen?</translation>
    </message>
    <message>
        <source>Speech: 32000 Hz, 64 kbit/s, mono</source>
        <translation>Sprache: 32000 Hz, 64 kbit/s, mono</translation>
    </message>
    <message>
        <source>Music: 44100 Hz, 128 kbit/s, joint stereo</source>
        <translation>Musik: 44100 Hz, 128 kbit/s, Joint Stereo</translation>
    </message>
    <message>
        <source>High quality: 44100 Hz, 192 kbit/s, joint stereo</source>
        <translation>Hohe Qualität: 44100 Hz, 192 kbit/s, Joint Stereo</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation>Abtast&amp;rate:</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Joint stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation>&amp;Kanäle:</translation>
    </message>
    <message>
        <source>&amp;Trim silence below</source>
        <translation>S&amp;tille abschneiden unter</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>&amp;Level to loudness</source>
        <translation>Auf &amp;Lautheit angleichen</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Recor&amp;ding</source>
        <translation>Auf&amp;nahme</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation>St&amp;imme:</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> Wörter pro Minute</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>Te&amp;mpo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>&amp;Durchsuchen ...</translation>
    </message>
    <message>
        <source>Chi&amp;me:</source>
        <translation>&amp;Gong:</translation>
    </message>
    <message>
        <source>Spea&amp;k Text</source>
        <translation>Text s&amp;prechen</translation>
    </message>
    <message>
        <source> s of silence first</source>
        <translation> s Stille vorweg</translation>
    </message>
    <message>
        <source>Lead-&amp;in:</source>
        <translation>V&amp;orlauf:</translation>
    </message>
    <message>
        <source>Saves as:</source>
        <translation>Speichert als:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>vorn::Tmainform</name>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Prin&amp;t</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Triggers</source>
        <translation>&amp;Auslöser</translation>
    </message>
    <message>
        <source>&amp;Setup Wizard</source>
        <translation>Einrichtungs-&amp;Assistent</translation>
    </message>
    <message>
        <source>... New Hardware</source>
        <translation>... Neu: Hardware</translation>
    </message>
    <message>
        <source>... New Schedule</source>
        <translation>... Neu: Zeitplan</translation>
    </message>
    <message>
        <source>... New Serial RS-485</source>
        <translation>... Neu: Seriell RS-485</translation>
    </message>
    <message>
        <source>&amp;Trigger Details</source>
        <translation>Auslöser-&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Week</source>
        <translation>&amp;Woche</translation>
    </message>
    <message>
        <source>&amp;Hardware</source>
        <translation>Hard&amp;ware</translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <translation>&amp;Status</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>Ü&amp;bertragen</translation>
    </message>
    <message>
        <source>&amp;History ...</source>
        <translation>&amp;Verlauf ...</translation>
    </message>
    <message>
        <source>&amp;Units ...</source>
        <translation>Ge&amp;räte ...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Ports</source>
        <translation>&amp;Anschlüsse</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About VORN - Console</source>
        <translation>Ü&amp;ber VORN - Console</translation>
    </message>
    <message>
        <source>Create a New Project</source>
        <translation>Ein neues Projekt anlegen</translation>
    </message>
    <message>
        <source>Open Existing Project</source>
        <translation>Ein vorhandenes Projekt öffnen</translation>
    </message>
    <message>
        <source>Close Current Project</source>
        <translation>Das aktuelle Projekt schließen</translation>
    </message>
    <message>
        <source>Display Current Project Properties</source>
        <translation>Die Eigenschaften des aktuellen Projekts zeigen</translation>
    </message>
    <message>
        <source>Preview Print Project Details</source>
        <translation>Druckvorschau der Projektdetails</translation>
    </message>
    <message>
        <source>Print Project Details</source>
        <translation>Die Projektdetails drucken</translation>
    </message>
    <message>
        <source>Trigger Setup Wizard</source>
        <translation>Auslöser-Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Show Trigger(s) Details</source>
        <translation>Details der Auslöser zeigen</translation>
    </message>
    <message>
        <source>Compile and Download</source>
        <translation>Kompilieren und übertragen</translation>
    </message>
    <message>
        <source>Create a New Project ...</source>
        <translation>Ein neues Projekt anlegen ...</translation>
    </message>
    <message>
        <source>Open an Existing Project ...</source>
        <translation>Ein vorhandenes Projekt öffnen ...</translation>
    </message>
    <message>
        <source>Open the New Trigger Wizard ...</source>
        <translation>Assistent für neue Auslöser ...</translation>
    </message>
    <message>
        <source>Open and shows Trigger Details...</source>
        <translation>Details der Auslöser öffnen ...</translation>
    </message>
    <message>
        <source>Compile and Download ...</source>
        <translation>Kompilieren und übertragen ...</translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source> (Read Only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>vorn::Tmyfilecopyform</name>
    <message>
        <source>Copying file to VORN project directory</source>
        <translation>Datei wird in den VORN-Projektordner kopiert</translation>
    </message>
</context>
<context>
    <name>vorn::Tnewprojectform</name>
    <message>
        <source>The summary describes your project: its title, subject, author and the other fields appear on the project report and help you find the project later. The title is proposed as the name of the project file.

Select the memory size installed in your VORN Hardware, or connect the hardware and use Auto Detect. VORN-Console uses it to make sure that your triggers and audio files never need more memory than the hardware has.

The copy choice is made once, when the project is created: when ticked, every audio file you choose is copied into the project&apos;s folder.</source>
        <translation>Die Zusammenfassung beschreibt Ihr Projekt: Titel, Thema, Autor und die anderen Felder erscheinen im Projektbericht und helfen Ihnen, das Projekt später wiederzufinden. Der Titel wird als Name der Projektdatei vorgeschlagen.

Wählen Sie die in Ihrer VORN Hardware eingebaute Speichergröße, oder schließen Sie die Hardware an und verwenden Sie „Automatisch erkennen“. VORN-Console stellt damit sicher, dass Ihre Auslöser und Audiodateien nie mehr Speicher brauchen, als die Hardware hat.

Das Kopieren wird einmal gewählt, wenn das Projekt angelegt wird: Ist es angekreuzt, wird jede Audiodatei, die Sie wählen, in den Ordner des Projekts kopiert.</translation>
    </message>
    <message>
        <source>Project Properties</source>
        <translation>Projekteigenschaften</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Click to open drop-down list and select the default memory capacity of your VORN Hardware.</source>
        <translation>Klicken, um die Liste zu öffnen und die Speichergröße Ihrer VORN Hardware zu wählen.</translation>
    </message>
    <message>
        <source>Auto &amp;Detect ...</source>
        <translation>Automatisch &amp;erkennen ...</translation>
    </message>
    <message>
        <source>Auto Detect will search the default port &quot;as configured&quot; to search for the VORN Hardware, and detect the installed memory.</source>
        <translation>„Automatisch erkennen“ sucht die VORN Hardware am eingestellten Anschluss und erkennt ihren eingebauten Speicher.</translation>
    </message>
    <message>
        <source>Copy Audio &amp;Files to Project Folder?</source>
        <translation>Audiodateien in den Projektordner &amp;kopieren?</translation>
    </message>
    <message>
        <source>Enable to Copy all associated Audio Files to the default Project Folder.</source>
        <translation>Einschalten, um alle zugehörigen Audiodateien in den Projektordner zu kopieren.</translation>
    </message>
    <message>
        <source>VORN Memory Available</source>
        <translation>Verfügbarer VORN-Speicher</translation>
    </message>
    <message>
        <source>More info ...</source>
        <translation>Mehr dazu ...</translation>
    </message>
    <message>
        <source>&amp;NEXT &gt;</source>
        <translation>&amp;WEITER &gt;</translation>
    </message>
    <message>
        <source>Click NEXT &gt; to open the File Save As dialog</source>
        <translation>Klicken Sie auf WEITER &gt;, um den Dialog „Speichern unter“ zu öffnen</translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation>&amp;ABBRECHEN</translation>
    </message>
    <message>
        <source>The CANCEL option will close this dialog AND discard any changes you made to this Project&apos;s properties</source>
        <translation>ABBRECHEN schließt diesen Dialog UND verwirft alle Änderungen, die Sie an den Eigenschaften dieses Projekts vorgenommen haben</translation>
    </message>
    <message>
        <source>C&amp;LOSE</source>
        <translation>&amp;SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>vorn::Tprogramoptionsform</name>
    <message>
        <source>The VORN Hardware is connected to one of your PC&apos;s parallel (printer) ports with a standard printer cable. Choosing the right port lets VORN-Console communicate with the VORN Hardware; with the wrong port every attempt to reach it ends with an error message. Use Detect to check that the VORN Hardware is connected and powered.</source>
        <translation>Die VORN Hardware ist mit einem gewöhnlichen Druckerkabel an einen der parallelen (Drucker-)Anschlüsse Ihres PCs angeschlossen. Mit dem richtigen Anschluss kann VORN-Console mit der VORN Hardware sprechen; mit dem falschen endet jeder Versuch, sie zu erreichen, mit einer Fehlermeldung. Prüfen Sie mit „Erkennen“, ob die VORN Hardware angeschlossen und eingeschaltet ist.</translation>
    </message>
    <message>
        <source>If you are not sure to which port your Hardware is connected to, please use the Detect option provided below.</source>
        <translation>Wenn Sie nicht wissen, an welchem Anschluss Ihre Hardware angeschlossen ist, verwenden Sie bitte „Erkennen“ unten.</translation>
    </message>
    <message>
        <source>Program Options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The OK option will close this dialog and return to the VORN-Console desktop</source>
        <translation>OK schließt diesen Dialog und kehrt zur Oberfläche von VORN-Console zurück</translation>
    </message>
    <message>
        <source>VORN Hardware Interface Setup</source>
        <translation>Einrichtung der Verbindung zur VORN Hardware</translation>
    </message>
</context>
<context>
    <name>vorn::Tschedulesetupform</name>
    <message>
        <source>Enter the start time, in HOUR:MINUTE e.g. 03:15 will imply 3:15 AM, whereas 15:15 will mean 3:15 PM - +1 second accuracy.</source>
        <translation>Geben Sie die Startzeit als STUNDE:MINUTE ein, z. B. 03:15 für 3:15 Uhr morgens und 15:15 für 15:15 Uhr nachmittags – auf 1 Sekunde genau.</translation>
    </message>
    <message>
        <source>Enable/Disable this day for the selected timer to activate.</source>
        <translation>Diesen Tag für den gewählten Zeitgeber ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>H:M</source>
        <translation>H:M</translation>
    </message>
    <message>
        <source>Select Day(s) of week Active:</source>
        <translation>Aktive Wochentage wählen:</translation>
    </message>
</context>
<context>
    <name>vorn::Ttriggersetupform</name>
    <message>
        <source>Select Input Polarity:</source>
        <translation>Polarität des Eingangs wählen:</translation>
    </message>
    <message>
        <source>Click an option to select a Input Polarity</source>
        <translation>Klicken Sie auf eine Option, um die Polarität des Eingangs zu wählen</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>INVERTED</source>
        <translation>INVERTIERT</translation>
    </message>
    <message>
        <source>Select Input Type:</source>
        <translation>Art des Eingangs wählen:</translation>
    </message>
    <message>
        <source>Click an option to select Pulse or Loop Input</source>
        <translation>Klicken Sie auf eine Option, um Puls oder Schleife als Eingang zu wählen</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>PULS</translation>
    </message>
    <message>
        <source>LOOP</source>
        <translation>SCHLEIFE</translation>
    </message>
</context>
</TS>
