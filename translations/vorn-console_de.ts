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
    <message>
        <source>The path of the project file is too long: at most 255 characters can be remembered.<byte value="xd"/>
Please choose a shorter folder or file name.</source>
        <translation>Der Pfad der Projektdatei ist zu lang: Höchstens 255 Zeichen können gespeichert werden.<byte value="xd"/>
Bitte wählen Sie einen kürzeren Ordner- oder Dateinamen.</translation>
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
        <source>was deleted or moved away while it was being saved</source>
        <translation>wurde gelöscht oder verschoben, während sie gespeichert wurde</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not a settings file of this program; left unchanged</source>
        <translation>keine Einstellungsdatei dieses Programms; unverändert gelassen</translation>
    </message>
    <message>
        <source>the project is busy: another program is changing it; try again</source>
        <translation>das Projekt ist belegt: Ein anderes Programm ändert es gerade; bitte versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>So</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Associated Audio File</source>
        <translation>Zugehörige Audiodatei</translation>
    </message>
    <message>
        <source> Trigger</source>
        <translation> Auslöser</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Trigger Comments</source>
        <translation>Kommentare zum Auslöser</translation>
    </message>
    <message>
        <source> Timer</source>
        <translation> Zeitgeber</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Timer Comments</source>
        <translation>Kommentare zum Zeitgeber</translation>
    </message>
    <message>
        <source>Active Days</source>
        <translation>Aktive Tage</translation>
    </message>
    <message>
        <source> RS485 Serial Trigger</source>
        <translation> Serieller RS485-Auslöser</translation>
    </message>
    <message>
        <source>RS485 Trigger Comments</source>
        <translation>Kommentare zum RS485-Auslöser</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>clash</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>No timer fires in this week.</source>
        <translation>In dieser Woche löst kein Zeitgeber aus.</translation>
    </message>
    <message>
        <source>PROJECT SUMMARY</source>
        <translation>PROJEKTZUSAMMENFASSUNG</translation>
    </message>
    <message>
        <source>TITLE:</source>
        <translation>TITEL:</translation>
    </message>
    <message>
        <source>SUBJECT:</source>
        <translation>THEMA:</translation>
    </message>
    <message>
        <source>AUTHOR:</source>
        <translation>AUTOR:</translation>
    </message>
    <message>
        <source>MANAGER</source>
        <translation>LEITUNG</translation>
    </message>
    <message>
        <source>COMPANY:</source>
        <translation>FIRMA:</translation>
    </message>
    <message>
        <source>COMMENTS:</source>
        <translation>KOMMENTARE:</translation>
    </message>
    <message>
        <source>DOWNLOAD:</source>
        <translation>ÜBERTRAGUNG:</translation>
    </message>
    <message>
        <source>The report cannot be written over the project file.<byte value="xd"/>
Please choose another file name.</source>
        <translation>Der Bericht kann nicht über die Projektdatei geschrieben werden.<byte value="xd"/>
Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so the report cannot be printed.</source>
        <translation>Auf diesem Computer ist kein Standarddrucker eingerichtet, daher kann der Bericht nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer</source>
        <translation>Der Bericht konnte nicht an den Drucker gesendet werden</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer &quot;%1&quot;.</source>
        <translation>Der Bericht konnte nicht an den Drucker „%1“ gesendet werden.</translation>
    </message>
    <message>
        <source>Do you want to save the report as a PDF file instead?</source>
        <translation>Möchten Sie den Bericht stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Export PDF ...</source>
        <translation>Als PDF exportieren ...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation>Den Bericht als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the firings from this date run past the year 9999, which no date can show; choose an earlier date</source>
        <translation>die Auslösungen ab diesem Datum reichen über das Jahr 9999 hinaus, das kein Datum zeigen kann; wählen Sie ein früheres Datum</translation>
    </message>
    <message>
        <source>The unit&apos;s clock has no time zone and keeps the old time: synchronise it after the change (Options &gt; Advanced).</source>
        <translation>Die Uhr des Geräts kennt keine Zeitzone und behält die alte Zeit: Synchronisieren Sie sie nach der Umstellung (Optionen &gt; Erweitert).</translation>
    </message>
    <message>
        <source>No clock change in the coming year.</source>
        <translation>Im kommenden Jahr gibt es keine Zeitumstellung.</translation>
    </message>
    <message>
        <source>Timer %1 holds the time %2, which no clock has.</source>
        <translation>Zeitgeber %1 enthält die Uhrzeit %2, die es auf keiner Uhr gibt.</translation>
    </message>
    <message>
        <source>Timer %1 holds the day bit 0x80, which is no day of the week.</source>
        <translation>Zeitgeber %1 enthält das Tagesbit 0x80, das zu keinem Wochentag gehört.</translation>
    </message>
    <message>
        <source>Timer %1 names audio file %2, beyond the %3 the unit holds.</source>
        <translation>Zeitgeber %1 nennt die Audiodatei %2, mehr als die %3, die das Gerät aufnimmt.</translation>
    </message>
    <message>
        <source>Timer %1 has no sound file.</source>
        <translation>Zeitgeber %1 hat keine Audiodatei.</translation>
    </message>
    <message>
        <source>Timer %1&apos;s sound file is missing: %2</source>
        <translation>Die Audiodatei von Zeitgeber %1 fehlt: %2</translation>
    </message>
    <message>
        <source>Timer %1 is programmed but has no day.</source>
        <translation>Zeitgeber %1 ist programmiert, hat aber keinen Tag.</translation>
    </message>
    <message>
        <source>Timer %1 starts at %2 on %3 while timer %4&apos;s sound (%5 from %6) is still playing (priorities %7 and %8).</source>
        <translation>Zeitgeber %1 startet am %3 um %2, während die Audiodatei von Zeitgeber %4 (%5 ab %6) noch spielt (Prioritäten %7 und %8).</translation>
    </message>
    <message>
        <source>Timers %1 are both set to %2 on %3 (priorities %4); </source>
        <translation>Die Zeitgeber %1 sind beide am %3 auf %2 gestellt (Prioritäten %4); </translation>
    </message>
    <message>
        <source>Timers %1 are all set to %2 on %3 (priorities %4); </source>
        <translation>Die Zeitgeber %1 sind alle am %3 auf %2 gestellt (Prioritäten %4); </translation>
    </message>
    <message>
        <source>timer %1 plays, as priority %2 overrides a greater number.</source>
        <translation>Zeitgeber %1 spielt, da Priorität %2 eine größere Zahl übertrifft.</translation>
    </message>
    <message>
        <source>which one the unit plays first is not known.</source>
        <translation>welchen das Gerät zuerst spielt, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>timers %1 share the highest priority, %2, and which of them the unit plays first is not known.</source>
        <translation>die Zeitgeber %1 teilen sich die höchste Priorität, %2, und welchen davon das Gerät zuerst spielt, ist nicht bekannt.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Timer %1, %2 %3</source>
        <translation>Zeitgeber %1, %2 %3</translation>
    </message>
    <message>
        <source>Sound: none</source>
        <translation>Audiodatei: keine</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Audiodatei: %1</translation>
    </message>
    <message>
        <source>Sound: %1 (missing)</source>
        <translation>Audiodatei: %1 (fehlt)</translation>
    </message>
    <message>
        <source>Playing time: %1</source>
        <translation>Spieldauer: %1</translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation>Priorität: %1</translation>
    </message>
    <message>
        <source>The PC&apos;s time zone is not known.</source>
        <translation>Die Zeitzone des PCs ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is not known on this PC.</source>
        <translation>Die Zeitzone „%1“ ist auf diesem PC nicht bekannt.</translation>
    </message>
    <message>
        <source>On %1 the clock goes forward from %2 to %3: the time from %4 to %5 is skipped.</source>
        <translation>Am %1 wird die Uhr von %2 auf %3 vorgestellt: Die Zeit von %4 bis %5 entfällt.</translation>
    </message>
    <message>
        <source>On %1 the clock goes back from %2 to %3: the time from %4 to %5 comes twice.</source>
        <translation>Am %1 wird die Uhr von %2 auf %3 zurückgestellt: Die Zeit von %4 bis %5 kommt zweimal vor.</translation>
    </message>
    <message>
        <source>No timer falls into it.</source>
        <translation>Kein Zeitgeber fällt in diese Zeit.</translation>
    </message>
    <message>
        <source>Timer %1 falls into it.</source>
        <translation>Zeitgeber %1 fällt in diese Zeit.</translation>
    </message>
    <message>
        <source>Timers %1 fall into it.</source>
        <translation>Die Zeitgeber %1 fallen in diese Zeit.</translation>
    </message>
    <message>
        <source>Calendar written to %1 (%2 timer)</source>
        <translation>Kalender in %1 geschrieben (%2 Zeitgeber)</translation>
    </message>
    <message>
        <source>Calendar written to %1 (%2 timers)</source>
        <translation>Kalender in %1 geschrieben (%2 Zeitgeber)</translation>
    </message>
    <message>
        <source>WEEK PLAN</source>
        <translation>WOCHENPLAN</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>invertiert</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>file </source>
        <translation>Datei </translation>
    </message>
    <message>
        <source>priority </source>
        <translation>Priorität </translation>
    </message>
    <message>
        <source>the same settings</source>
        <translation>dieselben Einstellungen</translation>
    </message>
    <message>
        <source>not set up</source>
        <translation>nicht eingerichtet</translation>
    </message>
    <message>
        <source>block </source>
        <translation>Block </translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> Bytes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>kein Tag</translation>
    </message>
    <message>
        <source>: unit </source>
        <translation>: Gerät </translation>
    </message>
    <message>
        <source>, project </source>
        <translation>, Projekt </translation>
    </message>
    <message>
        <source>unit </source>
        <translation>Gerät </translation>
    </message>
    <message>
        <source>; project </source>
        <translation>; Projekt </translation>
    </message>
    <message>
        <source>same place and size, content not compared</source>
        <translation>gleicher Ort und gleiche Größe, Inhalt nicht verglichen</translation>
    </message>
    <message>
        <source>same place, size and content</source>
        <translation>gleicher Ort, gleiche Größe und gleicher Inhalt</translation>
    </message>
    <message>
        <source>same place and size, content differs from byte </source>
        <translation>gleicher Ort und gleiche Größe, Inhalt verschieden ab Byte </translation>
    </message>
    <message>
        <source>A setup file is too short to compare.</source>
        <translation>Eine Setup-Datei ist für einen Vergleich zu kurz.</translation>
    </message>
    <message>
        <source>: the setup file cannot describe this file (16 MByte or more, or beyond block 65535).</source>
        <translation>: Die Setup-Datei kann diese Datei nicht beschreiben (16 MByte oder mehr, oder jenseits von Block 65535).</translation>
    </message>
    <message>
        <source>The unit stopped answering at block </source>
        <translation>Das Gerät antwortete nicht mehr bei Block </translation>
    </message>
    <message>
        <source>The unit&apos;s file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> starts at block </source>
        <translation> des Geräts beginnt bei Block </translation>
    </message>
    <message>
        <source>; a download of the recovered project places it at block </source>
        <translation>; nach einem Übertragen des wiederhergestellten Projekts beginnt sie bei Block </translation>
    </message>
    <message>
        <source>. Restore the backup&apos;s image to get the unit back as it was.</source>
        <translation>. Stellen Sie das Abbild der Sicherung wieder her, um das Gerät so zurückzubekommen, wie es war.</translation>
    </message>
    <message>
        <source>Read Project from Unit</source>
        <translation>Projekt aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>Compare with Unit</source>
        <translation>Mit dem Gerät vergleichen</translation>
    </message>
    <message>
        <source>Backup &amp;folder:</source>
        <translation>Sicherungs&amp;ordner:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Compare the &amp;files&apos; content too (reads their blocks)</source>
        <translation>Auch den &amp;Inhalt der Dateien vergleichen (liest ihre Blöcke)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Read the unit now?</source>
        <translation><byte value="xd"/>
Das Gerät jetzt lesen?</translation>
    </message>
    <message>
        <source>The backup is complete. Open the recovered project now?</source>
        <translation>Die Sicherung ist vollständig. Das wiederhergestellte Projekt jetzt öffnen?</translation>
    </message>
    <message>
        <source>Open a project first: the unit is compared with the open project.</source>
        <translation>Öffnen Sie zuerst ein Projekt: Das Gerät wird mit dem geöffneten Projekt verglichen.</translation>
    </message>
    <message>
        <source>The backup folder receives the unit&apos;s image, the recovered project with its sound files and a manifest, written last. A folder without a manifest is an incomplete backup.</source>
        <translation>Der Sicherungsordner erhält das Abbild des Geräts, das wiederhergestellte Projekt mit seinen Audiodateien und ein Manifest, das zuletzt geschrieben wird. Ein Ordner ohne Manifest ist eine unvollständige Sicherung.</translation>
    </message>
    <message>
        <source>Says what a download of the open project would change on the unit, event by event and file by file. Nothing is written to the unit.</source>
        <translation>Zeigt, was ein Übertragen des geöffneten Projekts am Gerät ändern würde, Ereignis für Ereignis und Datei für Datei. Auf das Gerät wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>The unit&apos;s flash is erased: it holds no project.</source>
        <translation>Der Flash-Speicher des Geräts ist gelöscht: Es enthält kein Projekt.</translation>
    </message>
    <message>
        <source>The unit did not answer: check that it is powered and connected to the port in use.</source>
        <translation>Das Gerät hat nicht geantwortet: Prüfen Sie, ob es eingeschaltet und an den verwendeten Anschluss angeschlossen ist.</translation>
    </message>
    <message>
        <source>The read was cancelled.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>weniger als eine Sekunde</translation>
    </message>
    <message>
        <source>about </source>
        <translation>etwa </translation>
    </message>
    <message>
        <source>0 s, in step with the PC</source>
        <translation>0 s, gleichauf mit der PC-Uhr</translation>
    </message>
    <message>
        <source> s ahead of the PC</source>
        <translation> s vor der PC-Uhr</translation>
    </message>
    <message>
        <source> s behind the PC</source>
        <translation> s hinter der PC-Uhr</translation>
    </message>
    <message>
        <source>The unit&apos;s clock is </source>
        <translation>Die Uhr des Geräts liegt </translation>
    </message>
    <message>
        <source>Synchronize it in Hardware &gt; Status.</source>
        <translation>Synchronisieren Sie sie unter Hardware &gt; Status.</translation>
    </message>
    <message>
        <source>Synchronize the unit&apos;s clock with the PC&apos;s now?</source>
        <translation>Die Uhr des Geräts jetzt mit der des PCs synchronisieren?</translation>
    </message>
    <message>
        <source>VORN-Console was unable to establish a connection with your VORN Hardware!</source>
        <translation>VORN-Console konnte keine Verbindung zu Ihrer VORN Hardware herstellen!</translation>
    </message>
    <message>
        <source>The VORN Hardware was detected on LPT</source>
        <translation>VORN Hardware erkannt an LPT</translation>
    </message>
    <message>
        <source>The VORN Hardware was detected on </source>
        <translation>VORN Hardware erkannt an </translation>
    </message>
    <message>
        <source>Make sure that the VORN Hardware is powered, and connected via the assigned communications port and attached communications cable.</source>
        <translation>Stellen Sie sicher, dass die VORN Hardware eingeschaltet und über den eingestellten Anschluss und das angeschlossene Verbindungskabel verbunden ist.</translation>
    </message>
    <message>
        <source>The VORN Hardware was not detected!</source>
        <translation>Die VORN Hardware wurde nicht erkannt!</translation>
    </message>
    <message>
        <source>Update Successful!</source>
        <translation>Aktualisierung erfolgreich!</translation>
    </message>
    <message>
        <source>FLASH memory erased successfully!</source>
        <translation>FLASH-Speicher erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>VORN-Console was unable to perform the &quot;Erase and Reset&quot; command</source>
        <translation>VORN-Console konnte den Befehl „VORN löschen und zurücksetzen“ nicht ausführen</translation>
    </message>
    <message>
        <source>Erase the whole flash memory of the VORN Hardware? It will hold no project until the next download.</source>
        <translation>Den gesamten Flash-Speicher der VORN Hardware löschen? Bis zum nächsten Übertragen enthält sie kein Projekt.</translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation>Löschen: </translation>
    </message>
    <message>
        <source>Set the clock of the VORN Hardware to zero? Every timer stops until the clock is set again.</source>
        <translation>Die Uhr der VORN Hardware auf null setzen? Alle Zeitgeber halten an, bis die Uhr wieder gestellt wird.</translation>
    </message>
    <message>
        <source>VORN-Console cannot use </source>
        <translation>VORN-Console kann diesen Anschluss nicht verwenden: </translation>
    </message>
    <message>
        <source>can be used </source>
        <translation>verwendbar </translation>
    </message>
    <message>
        <source>cannot be used: </source>
        <translation>nicht verwendbar: </translation>
    </message>
    <message>
        <source>This PC&apos;s NAME can be used: choose it under Options &gt; Ports, or with vornctl --port.</source>
        <translation>Der Anschluss NAME dieses PCs ist verwendbar: Wählen Sie ihn unter Optionen &gt; Anschlüsse oder mit vornctl --port.</translation>
    </message>
    <message>
        <source>This PC&apos;s NAME cannot be used either: </source>
        <translation>Der Anschluss NAME dieses PCs ist ebenfalls nicht verwendbar: </translation>
    </message>
    <message>
        <source>&quot;vornctl ports&quot; and the Check Ports button of Options &gt; Ports list every port of this PC and what to do.</source>
        <translation>„vornctl ports“ und die Schaltfläche „Anschlüsse prüfen“ unter Optionen &gt; Anschlüsse zeigen jeden Anschluss dieses PCs und was zu tun ist.</translation>
    </message>
    <message>
        <source>by direct port access</source>
        <translation>über direkten Portzugriff</translation>
    </message>
    <message>
        <source>by direct port access (the PC lists no port at this address)</source>
        <translation>über direkten Portzugriff (der PC führt an dieser Adresse keinen Anschluss)</translation>
    </message>
    <message>
        <source>through PATH (Linux ppdev)</source>
        <translation>über PATH (Linux ppdev)</translation>
    </message>
    <message>
        <source>the PC shows no port at this address.</source>
        <translation>Der PC zeigt an dieser Adresse keinen Anschluss.</translation>
    </message>
    <message>
        <source>the PC shows no port at this address, and kernel lockdown (/sys/kernel/security/lockdown) refuses direct port access even to root. Ports that the kernel shows still work through ppdev.</source>
        <translation>Der PC zeigt an dieser Adresse keinen Anschluss, und der Kernel-Lockdown (/sys/kernel/security/lockdown) verweigert den direkten Portzugriff sogar root. Anschlüsse, die der Kernel zeigt, funktionieren weiterhin über ppdev.</translation>
    </message>
    <message>
        <source>PATH is missing: the ppdev driver is not loaded. Load it with &quot;sudo modprobe ppdev&quot;; to load it at every start, add the line &quot;ppdev&quot; to /etc/modules.</source>
        <translation>PATH fehlt: Der Treiber ppdev ist nicht geladen. Laden Sie ihn mit „sudo modprobe ppdev“; damit er bei jedem Start geladen wird, fügen Sie die Zeile „ppdev“ in /etc/modules ein.</translation>
    </message>
    <message>
        <source>you may not open PATH, which belongs to the group &quot;GROUP&quot;. The package&apos;s udev rule (70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote login, add your user to that group (&quot;sudo adduser $USER GROUP&quot;) and log in again.</source>
        <translation>Sie dürfen PATH nicht öffnen; es gehört der Gruppe „GROUP“. Die udev-Regel des Pakets (70-vorn-console-parport.rules) gibt dem Benutzer an der Arbeitsoberfläche Zugriff; ohne sie oder bei einer Fernanmeldung fügen Sie Ihren Benutzer dieser Gruppe hinzu („sudo adduser $USER GROUP“) und melden sich neu an.</translation>
    </message>
    <message>
        <source>you may not open PATH. The package&apos;s udev rule (70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote login, add your user to the group that owns it (&quot;ls -l PATH&quot; shows it) and log in again.</source>
        <translation>Sie dürfen PATH nicht öffnen. Die udev-Regel des Pakets (70-vorn-console-parport.rules) gibt dem Benutzer an der Arbeitsoberfläche Zugriff; ohne sie oder bei einer Fernanmeldung fügen Sie Ihren Benutzer der Gruppe hinzu, der es gehört („ls -l PATH“ zeigt sie), und melden sich neu an.</translation>
    </message>
    <message>
        <source>another copy of VORN-Console or vornctl is using it; try again when that program has finished.</source>
        <translation>Eine andere Instanz von VORN-Console oder vornctl verwendet ihn; versuchen Sie es erneut, wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>the printer driver lp holds it. Unload it now with &quot;sudo modprobe -r lp&quot;; to keep it from loading at start, add the line &quot;blacklist lp&quot; to a file in /etc/modprobe.d (for example /etc/modprobe.d/no-lp.conf).</source>
        <translation>Der Druckertreiber lp belegt ihn. Entladen Sie ihn jetzt mit „sudo modprobe -r lp“; damit er beim Start nicht geladen wird, fügen Sie die Zeile „blacklist lp“ in eine Datei in /etc/modprobe.d ein (zum Beispiel /etc/modprobe.d/no-lp.conf).</translation>
    </message>
    <message>
        <source>the driver HOLDER holds it. Close the program that uses it, or unload that driver.</source>
        <translation>Der Treiber HOLDER belegt ihn. Schließen Sie das Programm, das ihn verwendet, oder entladen Sie diesen Treiber.</translation>
    </message>
    <message>
        <source>another driver or program holds it, often the printer driver lp. Close that program, or unload the driver with &quot;sudo modprobe -r lp&quot;; to keep lp from loading at start, add the line &quot;blacklist lp&quot; to a file in /etc/modprobe.d (for example /etc/modprobe.d/no-lp.conf).</source>
        <translation>Ein anderer Treiber oder ein anderes Programm belegt ihn, oft der Druckertreiber lp. Schließen Sie dieses Programm oder entladen Sie den Treiber mit „sudo modprobe -r lp“; damit lp beim Start nicht geladen wird, fügen Sie die Zeile „blacklist lp“ in eine Datei in /etc/modprobe.d ein (zum Beispiel /etc/modprobe.d/no-lp.conf).</translation>
    </message>
    <message>
        <source>PATH cannot be opened: </source>
        <translation>PATH lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <source>USB printer adapter </source>
        <translation>USB-Druckeradapter </translation>
    </message>
    <message>
        <source>a USB printer adapter speaks only the printer protocol and cannot drive the unit&apos;s handshake lines. Connect the unit to the PC&apos;s own parallel port or to a PCI or PCIe parallel port card.</source>
        <translation>Ein USB-Druckeradapter beherrscht nur das Druckerprotokoll und kann die Handshake-Leitungen des Geräts nicht steuern. Schließen Sie das Gerät an den eigenen Parallelanschluss des PCs oder an eine PCI- oder PCIe-Parallelkarte an.</translation>
    </message>
    <message>
        <source>PCI parallel card </source>
        <translation>PCI-Parallelkarte </translation>
    </message>
    <message>
        <source> (vendor </source>
        <translation> (Hersteller </translation>
    </message>
    <message>
        <source>, device </source>
        <translation>, Gerät </translation>
    </message>
    <message>
        <source> at </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>no driver has taken this card. Load one with &quot;sudo modprobe parport_pc&quot; (&quot;sudo modprobe parport_serial&quot; for a card that also has serial ports), then &quot;sudo modprobe ppdev&quot;.</source>
        <translation>Kein Treiber hat diese Karte übernommen. Laden Sie einen mit „sudo modprobe parport_pc“ („sudo modprobe parport_serial“ für eine Karte, die auch serielle Anschlüsse hat), dann „sudo modprobe ppdev“.</translation>
    </message>
    <message>
        <source>This PC shows no parallel port: the kernel lists none under /proc/sys/dev/parport, and there is no PCI parallel card and no USB printer adapter. If it has a port, load its drivers with &quot;sudo modprobe parport_pc ppdev&quot;.</source>
        <translation>Dieser PC zeigt keinen Parallelanschluss: Der Kernel führt unter /proc/sys/dev/parport keinen, und es gibt keine PCI-Parallelkarte und keinen USB-Druckeradapter. Hat er einen Anschluss, laden Sie dessen Treiber mit „sudo modprobe parport_pc ppdev“.</translation>
    </message>
    <message>
        <source>modes </source>
        <translation>Modi </translation>
    </message>
    <message>
        <source>Check Ports ...</source>
        <translation>Anschlüsse prüfen ...</translation>
    </message>
    <message>
        <source>Lists every parallel port of this PC and says whether VORN-Console can use it, and if not, why and what to do</source>
        <translation>Zeigt jeden Parallelanschluss dieses PCs und ob VORN-Console ihn verwenden kann, und wenn nicht, warum und was zu tun ist</translation>
    </message>
    <message>
        <source>Port Check</source>
        <translation>Anschlussprüfung</translation>
    </message>
    <message>
        <source>The parallel ports of this PC</source>
        <translation>Die Parallelanschlüsse dieses PCs</translation>
    </message>
    <message>
        <source>VORN-Console can use the ports that say &quot;can be used&quot;.</source>
        <translation>VORN-Console kann die Anschlüsse verwenden, bei denen „verwendbar“ steht.</translation>
    </message>
    <message>
        <source>VORN-Console can use none of these ports; each line says why and what to do.</source>
        <translation>VORN-Console kann keinen dieser Anschlüsse verwenden; jede Zeile sagt, warum, und was zu tun ist.</translation>
    </message>
    <message>
        <source>Other address ...</source>
        <translation>Andere Adresse ...</translation>
    </message>
    <message>
        <source>Other Port Address</source>
        <translation>Andere Anschlussadresse</translation>
    </message>
    <message>
        <source>Base address of the port (hexadecimal, for example D010); its control register is at base + 2 and its status register at base + 1:</source>
        <translation>Basisadresse des Anschlusses (hexadezimal, zum Beispiel D010); sein Steuerregister liegt bei Basis + 2, sein Statusregister bei Basis + 1:</translation>
    </message>
    <message>
        <source>the kernel shows no such port (nothing under /proc/sys/dev/parport gives its base address). &quot;vornctl ports&quot; lists the ports of this PC.</source>
        <translation>Der Kernel zeigt keinen solchen Anschluss (nichts unter /proc/sys/dev/parport nennt seine Basisadresse). „vornctl ports“ zeigt die Anschlüsse dieses PCs.</translation>
    </message>
    <message>
        <source>The base address must be a hexadecimal number such as 0xD010.</source>
        <translation>Die Basisadresse muss eine Hexadezimalzahl wie 0xD010 sein.</translation>
    </message>
    <message>
        <source>The base address must be from 0x1 to 0xFFFD, so that the port&apos;s three registers fit below 0x10000.</source>
        <translation>Die Basisadresse muss zwischen 0x1 und 0xFFFD liegen, damit die drei Register des Anschlusses unter 0x10000 passen.</translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Anschluss: </translation>
    </message>
    <message>
        <source>, direct port access</source>
        <translation>, direkter Portzugriff</translation>
    </message>
    <message>
        <source> through </source>
        <translation> über </translation>
    </message>
    <message>
        <source> (Linux ppdev)</source>
        <translation> (Linux ppdev)</translation>
    </message>
    <message>
        <source>: no /dev/parport device for this port</source>
        <translation>: kein /dev/parport-Gerät für diesen Anschluss</translation>
    </message>
    <message>
        <source>: no access to the parallel port</source>
        <translation>: kein Zugriff auf den Parallelanschluss</translation>
    </message>
    <message>
        <source>Command Sent and Received OK</source>
        <translation>Befehl gesendet und empfangen: OK</translation>
    </message>
    <message>
        <source>Comms ERROR!</source>
        <translation>Verbindungsfehler!</translation>
    </message>
    <message>
        <source>DONE!</source>
        <translation>FERTIG!</translation>
    </message>
    <message>
        <source>Unsuccessfull!</source>
        <translation>Nicht erfolgreich!</translation>
    </message>
    <message>
        <source>Erase ERROR!</source>
        <translation>Fehler beim Löschen!</translation>
    </message>
    <message>
        <source>Read Command ERROR!</source>
        <translation>Fehler beim Lesebefehl!</translation>
    </message>
    <message>
        <source>Data read ERROR!</source>
        <translation>Fehler beim Lesen der Daten!</translation>
    </message>
    <message>
        <source>Communications Error!</source>
        <translation>Kommunikationsfehler!</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Produktcode</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Unit date/time</source>
        <translation>Datum/Uhrzeit des Geräts</translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation>Speichergröße</translation>
    </message>
    <message>
        <source>Hardware Triggers</source>
        <translation>Hardware-Auslöser</translation>
    </message>
    <message>
        <source>Onboard Timers</source>
        <translation>Eingebaute Zeitgeber</translation>
    </message>
    <message>
        <source>RS485 Triggers</source>
        <translation>RS485-Auslöser</translation>
    </message>
    <message>
        <source>Last Download</source>
        <translation>Letzte Übertragung</translation>
    </message>
    <message>
        <source>Last Project</source>
        <translation>Letztes Projekt</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Downloaded on </source>
        <translation>Übertragen am </translation>
    </message>
    <message>
        <source>no priority</source>
        <translation>keine Priorität</translation>
    </message>
    <message>
        <source>no active day</source>
        <translation>kein aktiver Tag</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Soll </translation>
    </message>
    <message>
        <source> with all its settings?</source>
        <translation> mit allen Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Triggers Detail</source>
        <translation>Auslöser-Details</translation>
    </message>
    <message>
        <source>Scheduled Triggers</source>
        <translation>Zeitgesteuerte Auslöser</translation>
    </message>
    <message>
        <source>By using the options available in the &quot;Hardware Triggers&quot;, &quot;Scheduled Triggers&quot; or &quot;RS485 Triggers&quot; Tabbed dialog you are able to quickly configure new triggers, or change existing triggers.<byte value="xd"/>
<byte value="xd"/>
Double-click within the grid, next to the number of the targeted trigger that you would like to change or create. A mouse &quot;right-click&quot; within the grid next to the targeted trigger number will display a context menu allowing you to reset/clear a configured trigger. Additionally, this context menu provides an option for immediate playback of the associated file for audible verification.<byte value="xd"/>
<byte value="xd"/>
The Browse Icon below allows you to select or change the associated audio file.<byte value="xd"/>
<byte value="xd"/>
The New… Icon will open the New Trigger Wizard Dialog, which allows a step-by-step configuration  of new triggers.</source>
        <translation>Auf den Registerkarten „Hardware-Auslöser“, „Zeitgesteuerte Auslöser“ und „RS485-Auslöser“ richten Sie schnell neue Auslöser ein oder ändern vorhandene.<byte value="xd"/>
<byte value="xd"/>
Doppelklicken Sie in der Tabelle neben die Nummer des Auslösers, den Sie ändern oder anlegen möchten. Ein Klick mit der rechten Maustaste neben die Nummer eines Auslösers öffnet ein Kontextmenü, mit dem Sie einen eingerichteten Auslöser zurücksetzen bzw. löschen können. Außerdem spielt dieses Kontextmenü die zugehörige Datei auf Wunsch sofort zur Kontrolle ab.<byte value="xd"/>
<byte value="xd"/>
Mit „Durchsuchen ...“ unten wählen oder ändern Sie die zugehörige Audiodatei.<byte value="xd"/>
<byte value="xd"/>
„Neu ...“ öffnet den Assistenten für neue Auslöser, der neue Auslöser Schritt für Schritt einrichtet.</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>Shows the amount &amp; percentage of memory used by configured triggers &amp; associated audio files.</source>
        <translation>Zeigt, wie viel Speicher die eingerichteten Auslöser und ihre Audiodateien belegen, auch in Prozent.</translation>
    </message>
    <message>
        <source>New ...</source>
        <translation>Neu ...</translation>
    </message>
    <message>
        <source>Create a new trigger by opening the Trigger Setup Wizard.</source>
        <translation>Einen neuen Auslöser mit dem Auslöser-Einrichtungsassistenten anlegen.</translation>
    </message>
    <message>
        <source>&amp;Week ...</source>
        <translation>&amp;Woche ...</translation>
    </message>
    <message>
        <source>Show the timers as a week: clashes, the next firings and clock changes.</source>
        <translation>Die Zeitgeber als Woche zeigen: Überschneidungen, die nächsten Auslösungen und die Zeitumstellungen.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Selecting Close will return you to the VORN - Console Home screen.</source>
        <translation>SCHLIESSEN führt Sie zurück zur Startseite von VORN - Console.</translation>
    </message>
    <message>
        <source>Configure any one of up to 16 Hardware triggers to program.</source>
        <translation>Richten Sie einen der bis zu 16 Hardware-Auslöser ein.</translation>
    </message>
    <message>
        <source>Configure any one of up to 62 Timers to program.</source>
        <translation>Richten Sie einen der bis zu 62 Zeitgeber ein.</translation>
    </message>
    <message>
        <source>Input Polarity:</source>
        <translation>Eingangspolarität:</translation>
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
        <source>With Polarity = NORMAL, a 24 volt potential will activate the Hardware trigger, whereas with Polarity = INVERTED, a continuous 24 voltage is maintained with a voltage potential drop to ZERO activating the Hardware trigger;</source>
        <translation>Bei Polarität = NORMAL löst eine Spannung von 24 Volt den Hardware-Auslöser aus; bei Polarität = INVERTIERT liegen dauernd 24 Volt an, und ein Abfall der Spannung auf NULL löst den Hardware-Auslöser aus;</translation>
    </message>
    <message>
        <source>Input Type:</source>
        <translation>Eingangsart:</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>IMPULS</translation>
    </message>
    <message>
        <source>LOOP</source>
        <translation>SCHLEIFE</translation>
    </message>
    <message>
        <source>With Input = PULSE, an activated Hardware trigger will result in playback of associated audio file. Input = LOOP will result in playback as long as the Hardware trigger remains activated, if the signal returns to NORMAL/INVERTED playback will stop;</source>
        <translation>Bei Eingang = IMPULS spielt ein ausgelöster Hardware-Auslöser die zugehörige Audiodatei ab. Bei Eingang = SCHLEIFE läuft die Wiedergabe, solange der Hardware-Auslöser ausgelöst bleibt; kehrt das Signal zu NORMAL/INVERTIERT zurück, endet die Wiedergabe;</translation>
    </message>
    <message>
        <source>Event Priority</source>
        <translation>Ereignispriorität</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter the start time, in HOUR:MINUTE e.g. 03:15 will imply 3:15 AM, whereas 15:15 will mean 3:15 PM - +1 second accuracy.</source>
        <translation>Geben Sie die Startzeit als STUNDE:MINUTE ein, z. B. 03:15 für 3:15 Uhr morgens und 15:15 für 3:15 Uhr nachmittags – auf +1 Sekunde genau.</translation>
    </message>
    <message>
        <source>Day(s) Active:</source>
        <translation>Aktive Tage:</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>Enable/Disable this day for the selected timer to activate.</source>
        <translation>Diesen Tag für den gewählten Zeitgeber ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Set the priority level, from </source>
        <translation>Legen Sie die Priorität fest, von </translation>
    </message>
    <message>
        <source>, with Priority = 1 the highest, meaning a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1, and with any two or more events of say Priority = 1 will be activated first-in-first-out;</source>
        <translation>, wobei Priorität = 1 die höchste ist: Ein Ereignis mit Priorität = 1 HAT VORRANG vor jeder Priorität größer als 1, und zwei oder mehr Ereignisse mit z. B. Priorität = 1 werden in der Reihenfolge ihres Eintreffens ausgeführt;</translation>
    </message>
    <message>
        <source>Enter information or details describing this unique event. Details entered will be used in the Printed report as well.</source>
        <translation>Geben Sie Angaben ein, die dieses Ereignis beschreiben. Sie erscheinen auch im gedruckten Bericht.</translation>
    </message>
    <message>
        <source>List the audio file associated with this trigger. Click Browse to change or associate a new audio file.</source>
        <translation>Die Audiodatei dieses Auslösers. Klicken Sie auf „Durchsuchen ...“, um sie zu ändern oder eine neue Audiodatei zuzuordnen.</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Browse to select or change the associated audio file.</source>
        <translation>Die zugehörige Audiodatei wählen oder ändern.</translation>
    </message>
    <message>
        <source>&amp;Enable Trigger</source>
        <translation>Auslöser &amp;einschalten</translation>
    </message>
    <message>
        <source>&amp;Enable Schedule</source>
        <translation>Zeitgeber &amp;einschalten</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Trigger</source>
        <translation>Gewählten Auslöser &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule Item</source>
        <translation>Gewählten Zeitgeber &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Test Playback on VORN Hardware</source>
        <translation>Wiedergabe auf der VORN Hardware &amp;testen</translation>
    </message>
    <message>
        <source>&amp;Stop Play</source>
        <translation>Wiedergabe &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Reassign Trigger</source>
        <translation>Auslöser &amp;neu zuordnen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>T</source>
        <translation>D</translation>
    </message>
    <message>
        <source>W</source>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>RS485 ID</source>
        <translation>RS485-ID</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>%1, %2, %3, priority %4, %5</source>
        <translation>%1, %2, %3, Priorität %4, %5</translation>
    </message>
    <message>
        <source>%1, priority %2, %3</source>
        <translation>%1, Priorität %2, %3</translation>
    </message>
    <message>
        <source>%1, not set up</source>
        <translation>%1, nicht eingerichtet</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The current open project, and the project stored on the VORN Hardware differs,<byte value="xd"/>
thus the files used for playback might not be the same!<byte value="xd"/>
Please re-download your open project, or open the project originally<byte value="xd"/>
downloaded to the VORN Hardware. The original Project File name downloaded <byte value="xd"/>
to the VORN Hardware can be found in the Hardware Status Dialog</source>
        <translation>Das geöffnete Projekt und das auf der VORN Hardware gespeicherte Projekt unterscheiden sich, daher sind die Dateien für die Wiedergabe womöglich nicht dieselben!<byte value="xd"/>
Bitte übertragen Sie Ihr geöffnetes Projekt erneut, oder öffnen Sie das Projekt, das ursprünglich auf die VORN Hardware übertragen wurde. Den Namen dieser Projektdatei finden Sie im Statusdialog der Hardware.</translation>
    </message>
    <message>
        <source>Playing </source>
        <translation>Wiedergabe von </translation>
    </message>
    <message>
        <source> on the unit</source>
        <translation> auf dem Gerät</translation>
    </message>
    <message>
        <source> has no audio file: there is nothing to play.</source>
        <translation> hat keine Audiodatei: Es gibt nichts abzuspielen.</translation>
    </message>
    <message>
        <source>This project has not been downloaded to the VORN Hardware yet, so the unit cannot play its files.<byte value="xd"/>
Download the project first (Download!), then test the playback.</source>
        <translation>Dieses Projekt wurde noch nicht auf die VORN Hardware übertragen, daher kann das Gerät seine Dateien nicht abspielen.<byte value="xd"/>
Übertragen Sie das Projekt zuerst (Übertragen!), und testen Sie dann die Wiedergabe.</translation>
    </message>
    <message>
        <source>Assign to another Trigger</source>
        <translation>Einem anderen Auslöser zuordnen</translation>
    </message>
    <message>
        <source>Assign to another RS485 Trigger</source>
        <translation>Einem anderen RS485-Auslöser zuordnen</translation>
    </message>
    <message>
        <source>Trigger Number:</source>
        <translation>Auslösernummer:</translation>
    </message>
    <message>
        <source>Polarity:</source>
        <translation>Polarität:</translation>
    </message>
    <message>
        <source>Trigger Type:</source>
        <translation>Auslöserart:</translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation>Audiodatei:</translation>
    </message>
    <message>
        <source>Triggers Available:</source>
        <translation>Freie Auslöser:</translation>
    </message>
    <message>
        <source>Triggers Available</source>
        <translation>Freie Auslöser</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Click to Open and select an alternative trigger</source>
        <translation>Klicken, um die Liste zu öffnen und einen anderen Auslöser zu wählen</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>Click APPLY to close and return</source>
        <translation>Klicken Sie auf ÜBERNEHMEN, um zu schließen und zurückzukehren</translation>
    </message>
    <message>
        <source>Click CLOSE to cancel and return</source>
        <translation>Klicken Sie auf SCHLIESSEN, um abzubrechen und zurückzukehren</translation>
    </message>
    <message>
        <source>One or more files are not compatible audio files!</source>
        <translation>Eine oder mehrere Dateien sind keine geeigneten Audiodateien!</translation>
    </message>
    <message>
        <source>kB used, </source>
        <translation>kB belegt, </translation>
    </message>
    <message>
        <source>&lt;1</source>
        <translation>&lt;1</translation>
    </message>
    <message>
        <source>%</source>
        <translation> %</translation>
    </message>
    <message>
        <source>kB used; memory size unknown: set it in the Properties</source>
        <translation>kB belegt; Speichergröße unbekannt: Legen Sie sie in den Eigenschaften fest</translation>
    </message>
    <message>
        <source> is incomplete, please follow the steps required to complete this trigger configuration,or alternatively delete this trigger!</source>
        <translation> ist unvollständig. Bitte führen Sie die nötigen Schritte aus, um die Einrichtung dieses Auslösers abzuschließen, oder löschen Sie diesen Auslöser!</translation>
    </message>
    <message>
        <source> is incomplete, please follow the steps required to complete this timer configuration,or alternatively delete this timer!</source>
        <translation> ist unvollständig. Bitte führen Sie die nötigen Schritte aus, um die Einrichtung dieses Zeitgebers abzuschließen, oder löschen Sie diesen Zeitgeber!</translation>
    </message>
    <message>
        <source> is incomplete, please follow the steps required to complete this RS-485 trigger configuration,or alternatively delete this RS-485 trigger!</source>
        <translation> ist unvollständig. Bitte führen Sie die nötigen Schritte aus, um die Einrichtung dieses RS-485-Auslösers abzuschließen, oder löschen Sie diesen RS-485-Auslöser!</translation>
    </message>
    <message>
        <source> is incomplete, but the VORN Hardware has only 16 trigger inputs, so it cannot be shown or completed here (the project file may be damaged).<byte value="xd"/>
<byte value="xd"/>
Do you want to clear trigger </source>
        <translation> ist unvollständig, aber die VORN Hardware hat nur 16 Auslöser-Eingänge; er lässt sich daher hier weder zeigen noch vervollständigen (die Projektdatei ist womöglich beschädigt).<byte value="xd"/>
<byte value="xd"/>
Möchten Sie Auslöser </translation>
    </message>
    <message>
        <source>?</source>
        <translation> löschen?</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file became shorter while it was being copied</source>
        <translation>die Datei wurde während des Kopierens kürzer</translation>
    </message>
    <message>
        <source>no audio file</source>
        <translation>keine Audiodatei</translation>
    </message>
    <message>
        <source>This project holds an event that is not complete, so it cannot be downloaded yet:<byte value="xd"/>
</source>
        <translation>Dieses Projekt enthält ein unvollständiges Ereignis und kann daher noch nicht übertragen werden:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Close the project all the same?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Das Projekt trotzdem schließen?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Quit all the same?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>APPLY takes 0 to 62</source>
        <translation>ÜBERNEHMEN erlaubt 0 bis 62</translation>
    </message>
    <message>
        <source>There are already 62 Audio files assigned to triggers!<byte value="xd"/>
The VORN Hardware can only accomodate 62 downloaded files</source>
        <translation>Es sind bereits 62 Audiodateien Auslösern zugeordnet!<byte value="xd"/>
Die VORN Hardware kann nur 62 übertragene Dateien aufnehmen</translation>
    </message>
    <message>
        <source> already exists.<byte value="xd"/>
 This project&apos;s option was set to copy all audio files to the project  directory from the source directory. The audio file shown above already exist in the project directory. Do you want to replace it?</source>
        <translation> ist bereits vorhanden.<byte value="xd"/>
 Dieses Projekt ist so eingestellt, dass alle Audiodateien aus ihrem Quellordner in den Projektordner kopiert werden. Die oben genannte Audiodatei ist im Projektordner schon vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The path of this audio file is too long to be stored in the project: at most 255 characters can be stored.<byte value="xd"/>
Please choose a file with a shorter path.</source>
        <translation>Der Pfad dieser Audiodatei ist zu lang, um im Projekt gespeichert zu werden: Höchstens 255 Zeichen lassen sich speichern.<byte value="xd"/>
Bitte wählen Sie eine Datei mit einem kürzeren Pfad.</translation>
    </message>
    <message>
        <source>The path of this audio file cannot be stored in the project: it contains a character outside the Windows-1252 character set (Western European letters, digits and signs).<byte value="xd"/>
Please rename the file or its folder, or choose another file.</source>
        <translation>Der Pfad dieser Audiodatei kann nicht im Projekt gespeichert werden: Er enthält ein Zeichen außerhalb des Zeichensatzes Windows-1252 (westeuropäische Buchstaben, Ziffern und Zeichen).<byte value="xd"/>
Bitte benennen Sie die Datei oder ihren Ordner um, oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>The audio file could not be copied into the project folder. The event keeps the audio file it had.</source>
        <translation>Die Audiodatei konnte nicht in den Projektordner kopiert werden. Das Ereignis behält seine bisherige Audiodatei.</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>The folder &quot;</source>
        <translation>Der Ordner „</translation>
    </message>
    <message>
        <source>&quot; does not exist.<byte value="xd"/>
Type or paste the path of an existing folder.</source>
        <translation>“ existiert nicht.<byte value="xd"/>
Geben Sie den Pfad eines vorhandenen Ordners ein, oder fügen Sie ihn ein.</translation>
    </message>
    <message>
        <source>No Priority was selected for this trigger!</source>
        <translation>Für diesen Auslöser wurde keine Priorität gewählt!</translation>
    </message>
    <message>
        <source>The trigger Is Not enabled!</source>
        <translation>Der Auslöser ist nicht eingeschaltet!</translation>
    </message>
    <message>
        <source>The selected timer Is Not enabled!</source>
        <translation>Der gewählte Zeitgeber ist nicht eingeschaltet!</translation>
    </message>
    <message>
        <source>One or more Active Days must be selected</source>
        <translation>Es muss mindestens ein aktiver Tag gewählt sein</translation>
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
        <source>the speed must lie between </source>
        <translation>das Tempo muss zwischen </translation>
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
        <source>1 to 250</source>
        <translation>1 bis 250</translation>
    </message>
    <message>
        <source>the unit&apos;s clock differs from the PC&apos;s</source>
        <translation>die Uhr des Geräts weicht von der des PCs ab</translation>
    </message>
    <message>
        <source>the unit did not answer the clock read</source>
        <translation>das Gerät hat auf das Lesen der Uhr nicht geantwortet</translation>
    </message>
    <message>
        <source>the checks before the download failed</source>
        <translation>die Prüfungen vor dem Übertragen sind fehlgeschlagen</translation>
    </message>
    <message>
        <source>the unit lacks the RS-485 or timer option the project uses</source>
        <translation>dem Gerät fehlt die RS-485- oder Zeitgeber-Option, die das Projekt verwendet</translation>
    </message>
    <message>
        <source>the image does not fit the unit&apos;s memory or the setup file</source>
        <translation>das Abbild passt nicht in den Speicher des Geräts oder in die Setup-Datei</translation>
    </message>
    <message>
        <source>the erase failed: the unit stopped answering</source>
        <translation>das Löschen ist fehlgeschlagen: Das Gerät antwortet nicht mehr</translation>
    </message>
    <message>
        <source>a file was not stored: the unit stopped answering or refused a block; the unit is incomplete</source>
        <translation>eine Datei wurde nicht gespeichert: Das Gerät antwortet nicht mehr oder hat einen Block abgelehnt; das Gerät ist unvollständig</translation>
    </message>
    <message>
        <source>stopped by the user; the unit is incomplete</source>
        <translation>vom Benutzer angehalten; das Gerät ist unvollständig</translation>
    </message>
    <message>
        <source>the unit holds another project, which was kept</source>
        <translation>das Gerät enthält ein anderes Projekt, das behalten wurde</translation>
    </message>
    <message>
        <source>the read-back of the setup file differs from what was sent</source>
        <translation>die zurückgelesene Setup-Datei weicht von der gesendeten ab</translation>
    </message>
    <message>
        <source>Waiting for a unit . . .</source>
        <translation>Warten auf ein Gerät . . .</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Gerät </translation>
    </message>
    <message>
        <source> done: connect the next unit.</source>
        <translation> fertig: Schließen Sie das nächste Gerät an.</translation>
    </message>
    <message>
        <source> was already programmed in this run: skipped.</source>
        <translation> wurde in diesem Durchgang schon programmiert: übersprungen.</translation>
    </message>
    <message>
        <source>PASS: unit </source>
        <translation>BESTANDEN: Gerät </translation>
    </message>
    <message>
        <source> programmed and verified.</source>
        <translation> programmiert und geprüft.</translation>
    </message>
    <message>
        <source>FAIL: unit </source>
        <translation>FEHLER: Gerät </translation>
    </message>
    <message>
        <source>The project file was changed since the station started; unit </source>
        <translation>Die Projektdatei wurde geändert, seit die Station gestartet wurde; Gerät </translation>
    </message>
    <message>
        <source> was not programmed and the station stops. Start it again to program the changed project.</source>
        <translation> wurde nicht programmiert, und die Station hält an. Starten Sie sie erneut, um das geänderte Projekt zu programmieren.</translation>
    </message>
    <message>
        <source>Programmed </source>
        <translation>Programmiert </translation>
    </message>
    <message>
        <source>, failed </source>
        <translation>, fehlgeschlagen </translation>
    </message>
    <message>
        <source>, skipped </source>
        <translation>, übersprungen </translation>
    </message>
    <message>
        <source>the verify failed</source>
        <translation>die Prüfung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>; blocks that differ so far: </source>
        <translation>; bisher abweichende Blöcke: </translation>
    </message>
    <message>
        <source> (the setup file&apos;s blocks only).</source>
        <translation> (nur die Blöcke der Setup-Datei).</translation>
    </message>
    <message>
        <source> blocks (</source>
        <translation> Blöcken (</translation>
    </message>
    <message>
        <source> bytes).</source>
        <translation> Bytes).</translation>
    </message>
    <message>
        <source>, the project&apos;s </source>
        <translation>, der des Projekts </translation>
    </message>
    <message>
        <source>Block </source>
        <translation>Block </translation>
    </message>
    <message>
        <source>, offset </source>
        <translation>, Versatz </translation>
    </message>
    <message>
        <source>): expected </source>
        <translation>): erwartet </translation>
    </message>
    <message>
        <source>, found </source>
        <translation>, gefunden </translation>
    </message>
    <message>
        <source>setup file: </source>
        <translation>Setup-Datei: </translation>
    </message>
    <message>
        <source>unused</source>
        <translation>unbenutzt</translation>
    </message>
    <message>
        <source>audio file </source>
        <translation>Audiodatei </translation>
    </message>
    <message>
        <source>The history could not be written to </source>
        <translation>Der Verlauf konnte nicht in diese Datei geschrieben werden: </translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(kein Ordner)</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Memory (kByte)</source>
        <translation>Speicher (kByte)</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Image SHA-256</source>
        <translation>Abbild-SHA-256</translation>
    </message>
    <message>
        <source>Image Bytes</source>
        <translation>Abbild-Bytes</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Dauer (ms)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Clock Drift (s)</source>
        <translation>Uhrabweichung (s)</translation>
    </message>
    <message>
        <source>a serial number has 1 to 24 digits</source>
        <translation>eine Seriennummer hat 1 bis 24 Ziffern</translation>
    </message>
    <message>
        <source>a serial number has only digits</source>
        <translation>eine Seriennummer besteht nur aus Ziffern</translation>
    </message>
    <message>
        <source> is not UTF-8 text</source>
        <translation> ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source> holds a control character</source>
        <translation> enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source> is longer than </source>
        <translation> ist länger als </translation>
    </message>
    <message>
        <source>character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>no unit registry: neither XDG_STATE_HOME nor HOME names a folder</source>
        <translation>kein Geräteverzeichnis: Weder XDG_STATE_HOME noch HOME nennt einen Ordner</translation>
    </message>
    <message>
        <source>the unit registry could not be written to </source>
        <translation>das Geräteverzeichnis konnte nicht in diese Datei geschrieben werden: </translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>behind</source>
        <translation>veraltet</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation>Übertragen (UTC)</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>Last Seen (UTC)</source>
        <translation>Zuletzt gesehen (UTC)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>These recordings will be compressed to MP3 (speech preset) before the download:</source>
        <translation>Diese Aufnahmen werden vor dem Übertragen zu MP3 komprimiert (Voreinstellung für Sprache):</translation>
    </message>
    <message>
        <source>The download stopped before erasing: the VORN Hardware keeps its project.</source>
        <translation>Das Übertragen endete vor dem Löschen: Die VORN Hardware behält ihr Projekt.</translation>
    </message>
    <message>
        <source> left</source>
        <translation> übrig</translation>
    </message>
    <message>
        <source>Compile and Download Data</source>
        <translation>Daten kompilieren und übertragen</translation>
    </message>
    <message>
        <source>Compile and Download</source>
        <translation>Kompilieren und übertragen</translation>
    </message>
    <message>
        <source>Download!</source>
        <translation>Übertragen!</translation>
    </message>
    <message>
        <source>Trigger Details</source>
        <translation>Auslöser-Details</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Synchronize Date / Time</source>
        <translation>Datum / Uhrzeit synchronisieren</translation>
    </message>
    <message>
        <source>Download the current Project settings, configuration &amp; audio files to the VORN Hardware</source>
        <translation>Die Einstellungen, die Konfiguration &amp; die Audiodateien des aktuellen Projekts auf die VORN Hardware übertragen</translation>
    </message>
    <message>
        <source>Click CLOSE to return to the VORN-Console desktop</source>
        <translation>Klicken Sie auf SCHLIESSEN, um zur Oberfläche von VORN-Console zurückzukehren</translation>
    </message>
    <message>
        <source>Selecting this option will synchronize the VORN Hardware&apos;s time with the time of your PC&apos;s BIOS</source>
        <translation>Diese Option stellt die Uhrzeit der VORN Hardware auf die Uhrzeit im BIOS Ihres PCs</translation>
    </message>
    <message>
        <source>The current Project settings, configuration &amp;&amp; audio files will be downloaded to the connected VORN Hardware. The Status Report will provide visual/text details during this process, showing the most important steps and their progress. You do not need to interact with this process, unless and error has occurred, upon which an appropriate message will be displayed.</source>
        <translation>Die Einstellungen, die Konfiguration &amp;&amp; die Audiodateien des aktuellen Projekts werden auf die angeschlossene VORN Hardware übertragen. Der Statusbericht zeigt dabei die wichtigsten Schritte und ihren Fortschritt. Sie müssen nichts tun, außer wenn ein Fehler auftritt; dann erscheint eine passende Meldung.</translation>
    </message>
    <message>
        <source>The Synchronize Date/Time Option is used to ensure that the VORN Hardware&apos;s onboard clock is synchronized with your PC&apos;s current BIOS date/time.</source>
        <translation>Mit „Datum / Uhrzeit synchronisieren“ stellen Sie sicher, dass die eingebaute Uhr der VORN Hardware mit dem aktuellen BIOS-Datum und der BIOS-Uhrzeit Ihres PCs übereinstimmt.</translation>
    </message>
    <message>
        <source>Do not assume your PC&apos;s clock is accurate or correct. Always verify that the time on your PC is in fact correct before using the Synchronize Date/Time option. Inaccuracy might have unintended consequences in time critical/safety applications.</source>
        <translation>Verlassen Sie sich nicht darauf, dass die Uhr Ihres PCs genau oder richtig geht. Prüfen Sie immer, ob die Uhrzeit Ihres PCs wirklich stimmt, bevor Sie „Datum / Uhrzeit synchronisieren“ verwenden. Eine ungenaue Uhr kann in zeitkritischen oder sicherheitsrelevanten Anwendungen unbeabsichtigte Folgen haben.</translation>
    </message>
    <message>
        <source>One or more trigger(s) do not have an associated audio file selected, please delete the trigger or choose an audio file to associate with this trigger!</source>
        <translation>Einem oder mehreren Auslösern ist keine Audiodatei zugeordnet. Bitte löschen Sie den Auslöser, oder wählen Sie eine Audiodatei für diesen Auslöser!</translation>
    </message>
    <message>
        <source>One or more RS485 trigger(s) do not have an associated audio file selected, please delete the RS485 trigger or choose an audio file to associate with this RS485 trigger!</source>
        <translation>Einem oder mehreren RS485-Auslösern ist keine Audiodatei zugeordnet. Bitte löschen Sie den RS485-Auslöser, oder wählen Sie eine Audiodatei für diesen RS485-Auslöser!</translation>
    </message>
    <message>
        <source>One or more schedule(s) do not have an associated audio file selected, please delete the scheduled trigger or choose an audio file to associate with this trigger!</source>
        <translation>Einem oder mehreren Zeitgebern ist keine Audiodatei zugeordnet. Bitte löschen Sie den zeitgesteuerten Auslöser, oder wählen Sie eine Audiodatei für diesen Auslöser!</translation>
    </message>
    <message>
        <source>No Trigger(s) or Schedule(s) has been generated, there is nothing to download!</source>
        <translation>Es wurden keine Auslöser oder Zeitgeber angelegt, es gibt nichts zu übertragen!</translation>
    </message>
    <message>
        <source>One or more audio files have not been found!</source>
        <translation>Eine oder mehrere Audiodateien wurden nicht gefunden!</translation>
    </message>
    <message>
        <source>The following files are missing:</source>
        <translation>Die folgenden Dateien fehlen:</translation>
    </message>
    <message>
        <source>One or more files are not MP3 compatible audio files!</source>
        <translation>Eine oder mehrere Dateien sind keine MP3-kompatiblen Audiodateien!</translation>
    </message>
    <message>
        <source>The following files are not MPEG audio, the VORN Hardware cannot play them:</source>
        <translation>Die folgenden Dateien sind kein MPEG-Audio, die VORN Hardware kann sie nicht abspielen:</translation>
    </message>
    <message>
        <source>There are not enough memory available on the VORN Hardware, the capacity are exceeded by approx. </source>
        <translation>Der Speicher der VORN Hardware reicht nicht aus; es fehlen etwa </translation>
    </message>
    <message>
        <source>There are not enough memory available on the VORN Hardware, the project leaves less than the required 10 kByte free (approx. </source>
        <translation>Der Speicher der VORN Hardware reicht nicht aus: Das Projekt lässt weniger als die nötigen 10 kByte frei (etwa </translation>
    </message>
    <message>
        <source> kByte free)</source>
        <translation> kByte frei)</translation>
    </message>
    <message>
        <source>The audio file </source>
        <translation>Die Audiodatei </translation>
    </message>
    <message>
        <source> is too large: the VORN Hardware takes audio files below 16 MByte (16777216 bytes) only!</source>
        <translation> ist zu groß: Die VORN Hardware nimmt nur Audiodateien unter 16 MByte (16777216 Bytes) an!</translation>
    </message>
    <message>
        <source> would start beyond the first 32 MByte of the flash memory, where the VORN Hardware cannot place a file; please use fewer or smaller audio files!</source>
        <translation> würde hinter den ersten 32 MByte des Flash-Speichers beginnen, wo die VORN Hardware keine Datei ablegen kann; bitte verwenden Sie weniger oder kleinere Audiodateien!</translation>
    </message>
    <message>
        <source>Establishing a Connection . . .</source>
        <translation>Verbindung wird hergestellt . . .</translation>
    </message>
    <message>
        <source>VORN-Console was unable to Establish a Connection . . .</source>
        <translation>VORN-Console konnte keine Verbindung herstellen . . .</translation>
    </message>
    <message>
        <source>You have assigned RS-485 triggers, but the connected VORN Hardware does not have the RS-485 Hardware options installed. Please remove all RS-485 assigned triggers before downloading your project schedule.</source>
        <translation>Sie haben RS-485-Auslöser angelegt, aber die angeschlossene VORN Hardware hat die RS-485-Hardwareoption nicht. Bitte entfernen Sie alle RS-485-Auslöser, bevor Sie Ihr Projekt übertragen.</translation>
    </message>
    <message>
        <source>You have assigned Scheduled timers, but the connected VORN Hardware does not have the Programmable Timer Hardware option installed. Please remove all the assigned timer events before downloading your project schedule.</source>
        <translation>Sie haben Zeitgeber angelegt, aber die angeschlossene VORN Hardware hat die Hardwareoption für programmierbare Zeitgeber nicht. Bitte entfernen Sie alle Zeitgeber-Ereignisse, bevor Sie Ihr Projekt übertragen.</translation>
    </message>
    <message>
        <source>The flash image needs </source>
        <translation>Das Flash-Abbild braucht </translation>
    </message>
    <message>
        <source> kByte, but the connected VORN Hardware has only </source>
        <translation> kByte, aber die angeschlossene VORN Hardware hat nur </translation>
    </message>
    <message>
        <source>The unit keeps its project; nothing has been erased.</source>
        <translation>Das Gerät behält sein Projekt; es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Erase it and download this project instead?</source>
        <translation>Das Projekt auf dem Gerät löschen und stattdessen dieses Projekt übertragen?</translation>
    </message>
    <message>
        <source> kByte of memory; nothing has been erased.</source>
        <translation> kByte Speicher; es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Compressing </source>
        <translation>Wird komprimiert: </translation>
    </message>
    <message>
        <source>Preparing Flash Image . . .</source>
        <translation>Flash-Abbild wird vorbereitet . . .</translation>
    </message>
    <message>
        <source>Erasing Flash Memory . . .</source>
        <translation>Flash-Speicher wird gelöscht . . .</translation>
    </message>
    <message>
        <source>Downloading Setup File . . .</source>
        <translation>Setup-Datei wird übertragen . . .</translation>
    </message>
    <message>
        <source>Downloading File: </source>
        <translation>Datei wird übertragen: </translation>
    </message>
    <message>
        <source>Downloading was unsuccessful!</source>
        <translation>Das Übertragen ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Testing downloaded data . . .</source>
        <translation>Übertragene Daten werden geprüft . . .</translation>
    </message>
    <message>
        <source>The VORN Hardware no longer holds a complete project: a new download is needed.</source>
        <translation>Die VORN Hardware enthält kein vollständiges Projekt mehr: Das Projekt muss neu übertragen werden.</translation>
    </message>
    <message>
        <source>Stop the download now? The VORN Hardware will then hold no complete project until a new download.</source>
        <translation>Das Übertragen jetzt anhalten? Die VORN Hardware enthält dann kein vollständiges Projekt, bis es neu übertragen wird.</translation>
    </message>
    <message>
        <source>Download Successful!</source>
        <translation>Übertragen erfolgreich!</translation>
    </message>
    <message>
        <source>VORN date/time: </source>
        <translation>VORN Datum/Uhrzeit: </translation>
    </message>
    <message>
        <source>PC date/time:     </source>
        <translation>PC Datum/Uhrzeit:     </translation>
    </message>
    <message>
        <source> day </source>
        <translation> Tag </translation>
    </message>
    <message>
        <source>The Date / Time difference between your PC &amp;&amp; the VORN Hardware&apos;s clock exceeds 1 minute.</source>
        <translation>Datum / Uhrzeit Ihres PCs &amp;&amp; die Uhr der VORN Hardware weichen um mehr als 1 Minute voneinander ab.</translation>
    </message>
    <message>
        <source>The file attributes for the project setup file (.psf) is Read Only, thus the time stamp cannot be written back to the project file!</source>
        <translation>Die Projekt-Setup-Datei (.psf) ist schreibgeschützt, daher kann der Zeitstempel nicht in die Projektdatei zurückgeschrieben werden!</translation>
    </message>
    <message>
        <source>Verify Unit against Project</source>
        <translation>Gerät gegen das Projekt prüfen</translation>
    </message>
    <message>
        <source>Verify Unit against Project ...</source>
        <translation>Gerät gegen das Projekt prüfen ...</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Read the whole flash image back from the VORN Hardware and compare every byte with the open project</source>
        <translation>Das ganze Flash-Abbild aus der VORN Hardware zurücklesen und jedes Byte mit dem offenen Projekt vergleichen</translation>
    </message>
    <message>
        <source>Verify Unit against Project reads the whole flash image back and compares every byte with the open project.</source>
        <translation>„Gerät gegen das Projekt prüfen“ liest das ganze Flash-Abbild zurück und vergleicht jedes Byte mit dem offenen Projekt.</translation>
    </message>
    <message>
        <source>Verify reads every block of the flash image back from the VORN Hardware (the setup file and all audio files) and compares it byte by byte with the image that the open project and its audio files give. The download itself checks the first 2092 bytes only.</source>
        <translation>„Prüfen“ liest jeden Block des Flash-Abbilds aus der VORN Hardware zurück (die Setup-Datei und alle Audiodateien) und vergleicht ihn Byte für Byte mit dem Abbild, das sich aus dem offenen Projekt und seinen Audiodateien ergibt. Das Übertragen selbst prüft nur die ersten 2092 Bytes.</translation>
    </message>
    <message>
        <source>Open a project first: verify compares the VORN Hardware with the open project.</source>
        <translation>Öffnen Sie zuerst ein Projekt: Die Prüfung vergleicht die VORN Hardware mit dem offenen Projekt.</translation>
    </message>
    <message>
        <source>Verifying the VORN Hardware against </source>
        <translation>Prüfung der VORN Hardware gegen </translation>
    </message>
    <message>
        <source>Verify Successful! All blocks match the project: </source>
        <translation>Prüfung erfolgreich! Alle Blöcke stimmen mit dem Projekt überein: </translation>
    </message>
    <message>
        <source>Verify failed! Blocks that differ from the project: </source>
        <translation>Prüfung fehlgeschlagen! Vom Projekt abweichende Blöcke: </translation>
    </message>
    <message>
        <source>First differing byte of each block (ten at most):</source>
        <translation>Erstes abweichendes Byte jedes Blocks (höchstens zehn):</translation>
    </message>
    <message>
        <source>The VORN Hardware holds no setup file: its flash is erased or it was never downloaded.</source>
        <translation>Die VORN Hardware enthält keine Setup-Datei: Ihr Flash-Speicher ist gelöscht, oder es wurde nie etwas auf sie übertragen.</translation>
    </message>
    <message>
        <source>The VORN Hardware holds another download: its stamp is </source>
        <translation>Die VORN Hardware enthält eine andere Übertragung: Ihr Stempel ist </translation>
    </message>
    <message>
        <source>The VORN Hardware did not answer the read of block </source>
        <translation>Keine Antwort der VORN Hardware beim Lesen von Block </translation>
    </message>
    <message>
        <source>Verify aborted after block </source>
        <translation>Prüfung abgebrochen nach Block </translation>
    </message>
    <message>
        <source>Program Next Unit</source>
        <translation>Nächstes Gerät programmieren</translation>
    </message>
    <message>
        <source>Program this project onto more units: connect them one after another; each is downloaded and verified</source>
        <translation>Dieses Projekt auf weitere Geräte programmieren: Schließen Sie sie nacheinander an; auf jedes wird übertragen, dann wird es geprüft</translation>
    </message>
    <message>
        <source>Station: Program Unit after Unit</source>
        <translation>Station: Gerät für Gerät programmieren</translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation>WARTEN</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SKIPPED</source>
        <translation>ÜBERSPRUNGEN</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>ANGEHALTEN</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>PROGRAMMIEREN</translation>
    </message>
    <message>
        <source>End Run</source>
        <translation>Durchgang beenden</translation>
    </message>
    <message>
        <source>End the run (Esc); a download under way stops after its block</source>
        <translation>Den Durchgang beenden (Esc); ein laufendes Übertragen hält nach seinem Block an</translation>
    </message>
    <message>
        <source>Station ended. </source>
        <translation>Station beendet. </translation>
    </message>
    <message>
        <source>: the simulated unit, not real hardware</source>
        <translation>: das simulierte Gerät, keine echte Hardware</translation>
    </message>
    <message>
        <source>: nothing there (the simulated unit hangs on LPT</source>
        <translation>: nichts angeschlossen (das simulierte Gerät hängt an LPT</translation>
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
3.  Wählen Sie einen Hardware-Auslöser IMPULS oder SCHLEIFE: Ein IMPULS-Signal startet die Wiedergabe einmal für jeden Impuls, während ein dauerhaftes EIN-Signal bei SCHLEIFE die Audiodatei immer wieder abspielt, bis das Signal wieder AUS ist.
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
    <name>vorn::HistorySlices</name>
    <message>
        <source>Reading the history . . . %1 lines</source>
        <translation>Der Verlauf wird gelesen . . . %1 Zeilen</translation>
    </message>
    <message>
        <source>Reading the history . . .</source>
        <translation>Der Verlauf wird gelesen . . .</translation>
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
    <name>vorn::THistoryform</name>
    <message>
        <source>All operations</source>
        <translation>Alle Vorgänge</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>serial number, project, result or reason</source>
        <translation>Seriennummer, Projekt, Ergebnis oder Grund</translation>
    </message>
    <message>
        <source>&amp;Export CSV ...</source>
        <translation>CSV &amp;exportieren ...</translation>
    </message>
    <message>
        <source>Write the operations shown, in the order shown, to a CSV file</source>
        <translation>Die gezeigten Vorgänge in der gezeigten Reihenfolge in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The history could not be read to its end: %1</source>
        <translation>Der Verlauf konnte nicht bis zum Ende gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 of %2 operations</source>
        <translation>%1 von %2 Vorgängen</translation>
    </message>
    <message>
        <source>; some lines could not be read (details in the tip)</source>
        <translation>; einige Zeilen konnten nicht gelesen werden (Einzelheiten im Tipp)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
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
    <name>vorn::TUnitsform</name>
    <message>
        <source>Units</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>serial number, name, site, project or notes</source>
        <translation>Seriennummer, Name, Standort, Projekt oder Notizen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the history could not be read to its end: %1</source>
        <translation>der Verlauf konnte nicht bis zum Ende gelesen werden: %1</translation>
    </message>
    <message>
        <source>the unit registry cannot be read: %1</source>
        <translation>das Geräteverzeichnis kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 of %2 units</source>
        <translation>%1 von %2 Geräten</translation>
    </message>
    <message>
        <source>; some lines could not be read (details in the tip)</source>
        <translation>; einige Zeilen konnten nicht gelesen werden (Einzelheiten im Tipp)</translation>
    </message>
    <message>
        <source>The unit %1 was not changed: %2</source>
        <translation>Das Gerät %1 wurde nicht geändert: %2</translation>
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
    <name>vorn::Tadvancedform</name>
    <message>
        <source>This dialog serves distribution partners and technical support, to prepare VORN Hardware before it is shipped.

Synchronize Date / Time sets the VORN Hardware&apos;s clock from your PC&apos;s date and time.

Zero Date / Time resets the VORN Hardware&apos;s clock to zero.

Erase and Reset VORN clears the VORN Hardware&apos;s flash memory: every trigger set-up and audio file on it is lost.</source>
        <translation>Dieser Dialog dient Vertriebspartnern und dem technischen Support, um VORN Hardware vor dem Versand vorzubereiten.

„Datum / Uhrzeit synchronisieren“ stellt die Uhr der VORN Hardware nach Datum und Uhrzeit Ihres PCs.

„Datum / Uhrzeit auf null“ setzt die Uhr der VORN Hardware auf null zurück.

„VORN löschen und zurücksetzen“ leert den Flash-Speicher der VORN Hardware: Jede Auslöser-Einrichtung und jede Audiodatei darauf geht verloren.</translation>
    </message>
    <message>
        <source>Hardware Advanced Setup</source>
        <translation>Erweiterte Hardware-Einrichtung</translation>
    </message>
    <message>
        <source>VORN Tests &amp;&amp; Initialization</source>
        <translation>VORN-Tests &amp;&amp; Initialisierung</translation>
    </message>
    <message>
        <source>Synchronize Date / Time</source>
        <translation>Datum / Uhrzeit synchronisieren</translation>
    </message>
    <message>
        <source>Zero Date / Time</source>
        <translation>Datum / Uhrzeit auf null</translation>
    </message>
    <message>
        <source>Erase and Reset VORN</source>
        <translation>VORN löschen und zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Parport Form</source>
        <translation>Parport-Dialog</translation>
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
        <translation>Wählen Sie, ob Sie einen Hardware-Auslöser, einen Zeitgeber oder einen RS-485-Auslöser einrichten möchten. Hardware-Auslöser starten die Audiowiedergabe über eine feste Verdrahtung mit der VORN Hardware, Zeitgeber dagegen sind Ereignisse, die die Wiedergabe zu einer bestimmten Uhrzeit an gewählten Wochentagen starten. 16 Hardware-Auslöser bieten verschiedene Optionen wie normale/invertierte Hardware-Signale, Wiedergabe als Impuls/Schleife sowie bis zu 250 Prioritätsstufen. 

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
    <name>vorn::Tcompileform</name>
    <message>
        <source>Status Report</source>
        <translation>Statusbericht</translation>
    </message>
    <message>
        <source>Total Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>File Progress</source>
        <translation>Dateifortschritt</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>Gesendet: %1</translation>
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
        <translation>... Neu: Zeitgeber</translation>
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
    <name>vorn::Tparportform</name>
    <message>
        <source>Strobe H</source>
        <translation>Strobe H</translation>
    </message>
    <message>
        <source>Strobe L</source>
        <translation>Strobe L</translation>
    </message>
    <message>
        <source>RW H</source>
        <translation>RW H</translation>
    </message>
    <message>
        <source>RW L</source>
        <translation>RW L</translation>
    </message>
    <message>
        <source>Send Test Comms Command</source>
        <translation>Testbefehl senden</translation>
    </message>
    <message>
        <source>Strobe Speed Test</source>
        <translation>Strobe-Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Send File addr 0</source>
        <translation>Datei senden, Adr. 0</translation>
    </message>
    <message>
        <source>Erase all Blocks</source>
        <translation>Alle Blöcke löschen</translation>
    </message>
    <message>
        <source>Read File addr 0</source>
        <translation>Datei lesen, Adr. 0</translation>
    </message>
    <message>
        <source>Init MP3 chip</source>
        <translation>MP3-Chip initialisieren</translation>
    </message>
    <message>
        <source>Play File %1</source>
        <translation>Datei %1 abspielen</translation>
    </message>
    <message>
        <source>Stop Play</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>vorn::Tportcheckform</name>
    <message>
        <source>&amp;CLOSE</source>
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
    <name>vorn::Treadunitform</name>
    <message>
        <source>Unit %1, project %2, %3 files: an image of %4 blocks (%5), %6 to read.</source>
        <translation>Gerät %1, Projekt %2, %3 Dateien: ein Abbild von %4 Blöcken (%5), Lesedauer %6.</translation>
    </message>
    <message>
        <source>The backup in %1 is incomplete (it has no manifest).</source>
        <translation>Die Sicherung in %1 ist unvollständig (ihr fehlt das Manifest).</translation>
    </message>
    <message>
        <source>Backup complete: %1</source>
        <translation>Sicherung vollständig: %1</translation>
    </message>
    <message>
        <source>Recovered project: %1</source>
        <translation>Wiederhergestelltes Projekt: %1</translation>
    </message>
    <message>
        <source>A download would change the unit.</source>
        <translation>Ein Übertragen würde das Gerät ändern.</translation>
    </message>
    <message>
        <source>Unit and project are equal.</source>
        <translation>Gerät und Projekt stimmen überein.</translation>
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
    <name>vorn::Tstationform</name>
    <message>
        <source>Unit %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>Verifying: block %1 of %2</source>
        <translation>Prüfen: Block %1 von %2</translation>
    </message>
</context>
<context>
    <name>vorn::Tstatusform</name>
    <message>
        <source>The Hardware Status dialog provides information by communicating with your connected VORN Hardware. All the details are read from the VORN Hardware, and by using the &quot;Copy to Clipboard&quot; Icon you can conveniently copy it&apos;s contents to the clipboard and paste it into a fault report or e-mail for support at:</source>
        <translation>Der Dialog „Hardware-Status“ liefert Angaben, die er von Ihrer angeschlossenen VORN Hardware liest. Alle Angaben stammen aus der VORN Hardware; mit „Kopieren“ legen Sie den Inhalt bequem in die Zwischenablage und können ihn in eine Fehlermeldung oder eine E-Mail an den Support einfügen:</translation>
    </message>
    <message>
        <source>The Synchronize Date Time Option is used to make sure that the VORN Hardware&apos;s onboard clock is synchronized with your PC&apos;s current BIOS date/time.</source>
        <translation>Mit „Datum / Uhrzeit synchronisieren“ stellen Sie sicher, dass die eingebaute Uhr der VORN Hardware mit dem aktuellen BIOS-Datum und der BIOS-Uhrzeit Ihres PCs übereinstimmt.</translation>
    </message>
    <message>
        <source>Do not assume your PC&apos;s clock is accurate or correct. Always verify that the time on your PC is in fact correct, before using the Synchronize Date/Time option. Inaccuracy might have unintended consequences in time critical/safety &apos;applications&apos;.</source>
        <translation>Verlassen Sie sich nicht darauf, dass die Uhr Ihres PCs genau oder richtig geht. Prüfen Sie immer, ob die Uhrzeit Ihres PCs tatsächlich stimmt, bevor Sie „Datum / Uhrzeit synchronisieren“ verwenden. Ungenauigkeit kann bei zeitkritischen oder sicherheitsrelevanten Anwendungen unbeabsichtigte Folgen haben.</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Clock Drift</source>
        <translation>Uhrabweichung</translation>
    </message>
    <message>
        <source>VORN Status</source>
        <translation>VORN-Status</translation>
    </message>
    <message>
        <source>Hardware Status Report</source>
        <translation>Hardware-Statusbericht</translation>
    </message>
    <message>
        <source>Synchronize Date / Time</source>
        <translation>Datum / Uhrzeit synchronisieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Report to Clipboard ...</source>
        <translation>Bericht in die Zwischenablage kopieren ...</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>vorn::Ttriggerdetailsform</name>
    <message>
        <source>VORN - Triggers</source>
        <translation>VORN - Auslöser</translation>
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
        <translation>Klicken Sie auf eine Option, um Impuls oder Schleife als Eingang zu wählen</translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation>IMPULS</translation>
    </message>
    <message>
        <source>LOOP</source>
        <translation>SCHLEIFE</translation>
    </message>
</context>
<context>
    <name>vorn::Tverifyform</name>
    <message>
        <source>&amp;Status Report</source>
        <translation>&amp;Statusbericht</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
</context>
<context>
    <name>vorn::Tweekviewform</name>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Next firings</source>
        <translation>Nächste Auslösungen</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Clock change</source>
        <translation>Zeitumstellung</translation>
    </message>
    <message>
        <source>No findings: every timer has a day, a sound and a minute of its own.</source>
        <translation>Keine Befunde: Jeder Zeitgeber hat einen Tag, eine Audiodatei und eine eigene Minute.</translation>
    </message>
    <message>
        <source>No timer fires.</source>
        <translation>Kein Zeitgeber löst aus.</translation>
    </message>
    <message>
        <source>From the PC&apos;s clock, %1:</source>
        <translation>Nach der Uhr des PCs, ab %1:</translation>
    </message>
    <message>
        <source>From the unit&apos;s clock, %1:</source>
        <translation>Nach der Uhr des Geräts, ab %1:</translation>
    </message>
    <message>
        <source>The unit did not answer, or has no clock. </source>
        <translation>Das Gerät hat nicht geantwortet oder hat keine Uhr. </translation>
    </message>
    <message>
        <source>%1  %2  Timer %3</source>
        <translation>%1  %2  Zeitgeber %3</translation>
    </message>
    <message>
        <source>From the &amp;unit&apos;s clock</source>
        <translation>Nach der &amp;Uhr des Geräts</translation>
    </message>
    <message>
        <source>Read the unit&apos;s clock and count the next firings from it.</source>
        <translation>Die Uhr des Geräts lesen und die nächsten Auslösungen ab ihr zählen.</translation>
    </message>
    <message>
        <source>Each block is a timer&apos;s sound, as long as it plays. Double-click a block (or press Enter on it) to open that timer in the trigger details.</source>
        <translation>Jeder Block ist die Audiodatei eines Zeitgebers, so lang, wie sie spielt. Doppelklicken Sie auf einen Block (oder drücken Sie auf ihm die Eingabetaste), um diesen Zeitgeber in den Auslöser-Details zu öffnen.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>&amp;Export Calendar ...</source>
        <translation>Kalender &amp;exportieren ...</translation>
    </message>
    <message>
        <source>Write the timers to an iCalendar file (.ics), one weekly event per timer, for a calendar program.</source>
        <translation>Die Zeitgeber in eine iCalendar-Datei (.ics) schreiben, ein wöchentliches Ereignis je Zeitgeber, für ein Kalenderprogramm.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
</context>
</TS>
