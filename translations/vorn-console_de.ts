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
        <source>Hardware Triggers</source>
        <translation>Hardware-Auslöser</translation>
    </message>
    <message>
        <source>Scheduled Triggers</source>
        <translation>Zeitgesteuerte Auslöser</translation>
    </message>
    <message>
        <source>RS485 Triggers</source>
        <translation>RS485-Auslöser</translation>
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
        <source>Time</source>
        <translation>Zeit</translation>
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
        <source>Polarity</source>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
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
        <source>no day</source>
        <translation>kein Tag</translation>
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
        <source>Priority:</source>
        <translation>Priorität:</translation>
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
        <source>it is not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file became shorter while it was being copied</source>
        <translation>die Datei wurde während des Kopierens kürzer</translation>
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
    <name>vorn::Ttriggerdetailsform</name>
    <message>
        <source>VORN - Triggers</source>
        <translation>VORN - Auslöser</translation>
    </message>
</context>
</TS>
