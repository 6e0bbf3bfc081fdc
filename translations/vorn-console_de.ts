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
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Produktcode</translation>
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
        <source>Last Project</source>
        <translation>Letztes Projekt</translation>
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
        <source> of </source>
        <translation> von </translation>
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
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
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
        <source>The history could not be written to </source>
        <translation>Der Verlauf konnte nicht in diese Datei geschrieben werden: </translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(kein Ordner)</translation>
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
</TS>
