<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn</name>
    <message>
        <source>VORN Hardware, makers of stand-alone audio players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your VORN Hardware installed Memory Size, as<byte value="xd"/>
knowledge of the target hardware memory capacity ensures that<byte value="xd"/>
VORN-Console cannot exceed the VORN Hardware&apos;s installed memory during setup. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new language takes effect when VORN-Console is started next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of VORN-Console&apos;s windows. The help pages are in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text cannot be stored in the project file: it contains a character outside the Windows-1252 character set (Western European letters, digits and signs).<byte value="xd"/>
Please use other characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Project from Unit ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare with Unit ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command was ended by an unexpected error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subject can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The author can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manager can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The company can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keywords can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comments can hold at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> characters, not </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> characters (a line break counts two), not </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file was damaged and has been reset to the default settings.<byte value="xd"/>
Please check the port choice (Options, Ports).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This description cannot be stored in the project file: it contains a character outside the Windows-1252 character set (Western European letters, digits and signs).<byte value="xd"/>
Please use other characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This description is too long: at most 254 characters (a line break counts two) can be stored in the project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware trigger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 trigger: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected trigger already exists, do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected RS485 trigger already exists, do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a trigger number from 1 to 16: the VORN Hardware has 16 trigger inputs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose an RS485 trigger number from 1 to 62.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not set up: there is nothing to reassign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hardware trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 trigger </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have entered text that does not appear to be a valid time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the time as HH:MM, 00:00 to 23:59.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is Not a valid VORN-Console project (.psf) file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Project file was not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Project Setup File is Read Only! The project can only be viewed &quot;as is&quot;, and cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It seems that the original location (folder) where this Project Setup File (.psf) was created, or the original location of the associated audio files has changed. The implication is that all the file locations for the associated audio files have also changed, and the VORN Project Setup File (.psf) cannot accommodate these changes, i.e. for practical reasons it cannot automatically track the locations if you have moved/renamed or deleted some or all of the audio files. This project will have to be re-created or moved back to the location from which it was originally created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program settings could not be saved in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Your choices stay in force until the program ends, but will be forgotten then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN project setup file (*.psf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN project setup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was not found, so it cannot be shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could be started to show this page. Please open it by hand, for example in your web browser:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No e-mail program could be started. Please write to this address by hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could be started to open this link. Please open it by hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN - Tips!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of the project file is too long: at most 255 characters can be remembered.<byte value="xd"/>
Please choose a shorter folder or file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8, 16, 32 or 64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory size of this project (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kByte) is not one the VORN Hardware has; please choose </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MByte in the project&apos;s properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was deleted or moved away while it was being saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a settings file of this program; left unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project is busy: another program is changing it; try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> RS485 Serial Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 Trigger Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer fires in this week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROJECT SUMMARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITLE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBJECT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTHOR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANAGER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPANY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMENTS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOAD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report cannot be written over the project file.<byte value="xd"/>
Please choose another file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so the report cannot be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be sent to the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be sent to the printer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the report as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firings from this date run past the year 9999, which no date can show; choose an earlier date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit&apos;s clock has no time zone and keeps the old time: synchronise it after the change (Options &gt; Advanced).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clock change in the coming year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1 holds the time %2, which no clock has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1 holds the day bit 0x80, which is no day of the week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1 names audio file %2, beyond the %3 the unit holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1 has no sound file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1&apos;s sound file is missing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1 is programmed but has no day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1 starts at %2 on %3 while timer %4&apos;s sound (%5 from %6) is still playing (priorities %7 and %8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers %1 are both set to %2 on %3 (priorities %4); </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers %1 are all set to %2 on %3 (priorities %4); </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timer %1 plays, as priority %2 overrides a greater number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which one the unit plays first is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timers %1 share the highest priority, %2, and which of them the unit plays first is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1, %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: %1 (missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PC&apos;s time zone is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is not known on this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On %1 the clock goes forward from %2 to %3: the time from %4 to %5 is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On %1 the clock goes back from %2 to %3: the time from %4 to %5 comes twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer falls into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer %1 falls into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers %1 fall into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar written to %1 (%2 timer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar written to %1 (%2 timers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEEK PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priority </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: unit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, project </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; project </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same place and size, content not compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same place, size and content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same place and size, content differs from byte </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A setup file is too short to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the setup file cannot describe this file (16 MByte or more, or beyond block 65535).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit stopped answering at block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit&apos;s file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> starts at block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; a download of the recovered project places it at block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Restore the backup&apos;s image to get the unit back as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Project from Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup &amp;folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the &amp;files&apos; content too (reads their blocks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Read the unit now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is complete. Open the recovered project now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a project first: the unit is compared with the open project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup folder receives the unit&apos;s image, the recovered project with its sound files and a manifest, written last. A folder without a manifest is an incomplete backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says what a download of the open project would change on the unit, event by event and file by file. Nothing is written to the unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit&apos;s flash is erased: it holds no project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit did not answer: check that it is powered and connected to the port in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 s, in step with the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s ahead of the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s behind the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit&apos;s clock is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize it in Hardware &gt; Status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize the unit&apos;s clock with the PC&apos;s now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console was unable to establish a connection with your VORN Hardware!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VORN Hardware was detected on LPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VORN Hardware was detected on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the VORN Hardware is powered, and connected via the assigned communications port and attached communications cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VORN Hardware was not detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLASH memory erased successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console was unable to perform the &quot;Erase and Reset&quot; command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the whole flash memory of the VORN Hardware? It will hold no project until the next download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the clock of the VORN Hardware to zero? Every timer stops until the clock is set again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console cannot use </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can be used </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be used: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s NAME can be used: choose it under Options &gt; Ports, or with vornctl --port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC&apos;s NAME cannot be used either: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;vornctl ports&quot; and the Check Ports button of Options &gt; Ports list every port of this PC and what to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by direct port access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by direct port access (the PC lists no port at this address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>through PATH (Linux ppdev)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PC shows no port at this address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PC shows no port at this address, and kernel lockdown (/sys/kernel/security/lockdown) refuses direct port access even to root. Ports that the kernel shows still work through ppdev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH is missing: the ppdev driver is not loaded. Load it with &quot;sudo modprobe ppdev&quot;; to load it at every start, add the line &quot;ppdev&quot; to /etc/modules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you may not open PATH, which belongs to the group &quot;GROUP&quot;. The package&apos;s udev rule (70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote login, add your user to that group (&quot;sudo adduser $USER GROUP&quot;) and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you may not open PATH. The package&apos;s udev rule (70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote login, add your user to the group that owns it (&quot;ls -l PATH&quot; shows it) and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another copy of VORN-Console or vornctl is using it; try again when that program has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer driver lp holds it. Unload it now with &quot;sudo modprobe -r lp&quot;; to keep it from loading at start, add the line &quot;blacklist lp&quot; to a file in /etc/modprobe.d (for example /etc/modprobe.d/no-lp.conf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver HOLDER holds it. Close the program that uses it, or unload that driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another driver or program holds it, often the printer driver lp. Close that program, or unload the driver with &quot;sudo modprobe -r lp&quot;; to keep lp from loading at start, add the line &quot;blacklist lp&quot; to a file in /etc/modprobe.d (for example /etc/modprobe.d/no-lp.conf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH cannot be opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB printer adapter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a USB printer adapter speaks only the printer protocol and cannot drive the unit&apos;s handshake lines. Connect the unit to the PC&apos;s own parallel port or to a PCI or PCIe parallel port card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCI parallel card </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (vendor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no driver has taken this card. Load one with &quot;sudo modprobe parport_pc&quot; (&quot;sudo modprobe parport_serial&quot; for a card that also has serial ports), then &quot;sudo modprobe ppdev&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC shows no parallel port: the kernel lists none under /proc/sys/dev/parport, and there is no PCI parallel card and no USB printer adapter. If it has a port, load its drivers with &quot;sudo modprobe parport_pc ppdev&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Ports ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists every parallel port of this PC and says whether VORN-Console can use it, and if not, why and what to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parallel ports of this PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console can use the ports that say &quot;can be used&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console can use none of these ports; each line says why and what to do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other address ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Port Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base address of the port (hexadecimal, for example D010); its control register is at base + 2 and its status register at base + 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kernel shows no such port (nothing under /proc/sys/dev/parport gives its base address). &quot;vornctl ports&quot; lists the ports of this PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The base address must be a hexadecimal number such as 0xD010.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The base address must be from 0x1 to 0xFFFD, so that the port&apos;s three registers fit below 0x10000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, direct port access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> through </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Linux ppdev)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: no /dev/parport device for this port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: no access to the parallel port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Sent and Received OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comms ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsuccessfull!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Command ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data read ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communications Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit date/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onboard Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no active day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> with all its settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggers Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By using the options available in the &quot;Hardware Triggers&quot;, &quot;Scheduled Triggers&quot; or &quot;RS485 Triggers&quot; Tabbed dialog you are able to quickly configure new triggers, or change existing triggers.<byte value="xd"/>
<byte value="xd"/>
Double-click within the grid, next to the number of the targeted trigger that you would like to change or create. A mouse &quot;right-click&quot; within the grid next to the targeted trigger number will display a context menu allowing you to reset/clear a configured trigger. Additionally, this context menu provides an option for immediate playback of the associated file for audible verification.<byte value="xd"/>
<byte value="xd"/>
The Browse Icon below allows you to select or change the associated audio file.<byte value="xd"/>
<byte value="xd"/>
The New… Icon will open the New Trigger Wizard Dialog, which allows a step-by-step configuration  of new triggers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the amount &amp; percentage of memory used by configured triggers &amp; associated audio files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new trigger by opening the Trigger Setup Wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Week ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the timers as a week: clashes, the next firings and clock changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting Close will return you to the VORN - Console Home screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure any one of up to 16 Hardware triggers to program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure any one of up to 62 Timers to program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Polarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVERTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Polarity = NORMAL, a 24 volt potential will activate the Hardware trigger, whereas with Polarity = INVERTED, a continuous 24 voltage is maintained with a voltage potential drop to ZERO activating the Hardware trigger;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Input = PULSE, an activated Hardware trigger will result in playback of associated audio file. Input = LOOP will result in playback as long as the Hardware trigger remains activated, if the signal returns to NORMAL/INVERTED playback will stop;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the start time, in HOUR:MINUTE e.g. 03:15 will imply 3:15 AM, whereas 15:15 will mean 3:15 PM - +1 second accuracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s) Active:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable this day for the selected timer to activate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the priority level, from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, with Priority = 1 the highest, meaning a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1, and with any two or more events of say Priority = 1 will be activated first-in-first-out;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter information or details describing this unique event. Details entered will be used in the Printed report as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the audio file associated with this trigger. Click Browse to change or associate a new audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse to select or change the associated audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Playback on VORN Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reassign Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, priority %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, priority %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current open project, and the project stored on the VORN Hardware differs,<byte value="xd"/>
thus the files used for playback might not be the same!<byte value="xd"/>
Please re-download your open project, or open the project originally<byte value="xd"/>
downloaded to the VORN Hardware. The original Project File name downloaded <byte value="xd"/>
to the VORN Hardware can be found in the Hardware Status Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> on the unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has no audio file: there is nothing to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has not been downloaded to the VORN Hardware yet, so the unit cannot play its files.<byte value="xd"/>
Download the project first (Download!), then test the playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to another Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to another RS485 Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggers Available:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggers Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Open and select an alternative trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click APPLY to close and return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click CLOSE to cancel and return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more files are not compatible audio files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kB used, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kB used; memory size unknown: set it in the Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is incomplete, please follow the steps required to complete this trigger configuration,or alternatively delete this trigger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is incomplete, please follow the steps required to complete this timer configuration,or alternatively delete this timer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is incomplete, please follow the steps required to complete this RS-485 trigger configuration,or alternatively delete this RS-485 trigger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is incomplete, but the VORN Hardware has only 16 trigger inputs, so it cannot be shown or completed here (the project file may be damaged).<byte value="xd"/>
<byte value="xd"/>
Do you want to clear trigger </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file became shorter while it was being copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project holds an event that is not complete, so it cannot be downloaded yet:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Close the project all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Quit all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY takes 0 to 62</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are already 62 Audio files assigned to triggers!<byte value="xd"/>
The VORN Hardware can only accomodate 62 downloaded files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists.<byte value="xd"/>
 This project&apos;s option was set to copy all audio files to the project  directory from the source directory. The audio file shown above already exist in the project directory. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of this audio file is too long to be stored in the project: at most 255 characters can be stored.<byte value="xd"/>
Please choose a file with a shorter path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of this audio file cannot be stored in the project: it contains a character outside the Windows-1252 character set (Western European letters, digits and signs).<byte value="xd"/>
Please rename the file or its folder, or choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio file could not be copied into the project folder. The event keeps the audio file it had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; does not exist.<byte value="xd"/>
Type or paste the path of an existing folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Priority was selected for this trigger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trigger Is Not enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected timer Is Not enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more Active Days must be selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be decoded: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: it holds samples that are not numbers (NaN or infinity)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is cut short: it ends after </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of its </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sample frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a recording that can be decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> channels at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the sample rate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz; recordings below </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz; sounds below </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz are not converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no sound (0 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is cut short: its header announces more sound than the file holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged or cut short: its last Ogg page is missing or incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is the recording being converted; choose another name for the MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too long for the unit: its MP3 would take </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kByte, and one file may take at most </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds only silence below </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 encoder failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 encoder refused </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kbit/s at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be resampled: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be decoded at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is longer than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kByte, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of the project&apos;s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MByte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> channel, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> channels, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too quiet to be levelled (below the meter&apos;s -70 LUFS gate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too short to measure its loudness (under 1 ms of sound)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: its MPEG frames cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged or cut short: it holds no whole MPEG frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged or cut short: its last MPEG frame is incomplete (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes after frame </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 decoder cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its frames change their sample rate or channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speech data cannot be loaded (is the espeak-ng-data package installed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the synthesiser failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the synthesiser gave no sound for the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is no valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no voice &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; (vornctl speak --voices lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is longer than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speed must lie between </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text takes longer than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> minutes to speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable bit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample rate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console could not read the MP3 tag information, the file might be corrupted or may not be a valid MP3 Audio file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no text to speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not fit for the VORN Hardware: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert it with &quot;Import Sound ...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 250</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit&apos;s clock differs from the PC&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit did not answer the clock read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checks before the download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit lacks the RS-485 or timer option the project uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image does not fit the unit&apos;s memory or the setup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the erase failed: the unit stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file was not stored: the unit stopped answering or refused a block; the unit is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by the user; the unit is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit holds another project, which was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the read-back of the setup file differs from what was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a unit . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> done: connect the next unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> was already programmed in this run: skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASS: unit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> programmed and verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL: unit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file was changed since the station started; unit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> was not programmed and the station stops. Start it again to program the changed project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, failed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, skipped </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the verify failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; blocks that differ so far: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the setup file&apos;s blocks only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> blocks (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the project&apos;s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, offset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>): expected </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, found </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setup file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be written to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory (kByte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image SHA-256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Drift (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a serial number has 1 to 24 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a serial number has only digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is longer than </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unit registry: neither XDG_STATE_HOME nor HOME names a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit registry could not be written to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Seen (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These recordings will be compressed to MP3 (speech preset) before the download:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download stopped before erasing: the VORN Hardware keeps its project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile and Download Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile and Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the current Project settings, configuration &amp; audio files to the VORN Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click CLOSE to return to the VORN-Console desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting this option will synchronize the VORN Hardware&apos;s time with the time of your PC&apos;s BIOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current Project settings, configuration &amp;&amp; audio files will be downloaded to the connected VORN Hardware. The Status Report will provide visual/text details during this process, showing the most important steps and their progress. You do not need to interact with this process, unless and error has occurred, upon which an appropriate message will be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Synchronize Date/Time Option is used to ensure that the VORN Hardware&apos;s onboard clock is synchronized with your PC&apos;s current BIOS date/time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not assume your PC&apos;s clock is accurate or correct. Always verify that the time on your PC is in fact correct before using the Synchronize Date/Time option. Inaccuracy might have unintended consequences in time critical/safety applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more trigger(s) do not have an associated audio file selected, please delete the trigger or choose an audio file to associate with this trigger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more RS485 trigger(s) do not have an associated audio file selected, please delete the RS485 trigger or choose an audio file to associate with this RS485 trigger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more schedule(s) do not have an associated audio file selected, please delete the scheduled trigger or choose an audio file to associate with this trigger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Trigger(s) or Schedule(s) has been generated, there is nothing to download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more audio files have not been found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files are missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more files are not MP3 compatible audio files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files are not MPEG audio, the VORN Hardware cannot play them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are not enough memory available on the VORN Hardware, the capacity are exceeded by approx. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are not enough memory available on the VORN Hardware, the project leaves less than the required 10 kByte free (approx. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kByte free)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is too large: the VORN Hardware takes audio files below 16 MByte (16777216 bytes) only!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> would start beyond the first 32 MByte of the flash memory, where the VORN Hardware cannot place a file; please use fewer or smaller audio files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishing a Connection . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console was unable to Establish a Connection . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have assigned RS-485 triggers, but the connected VORN Hardware does not have the RS-485 Hardware options installed. Please remove all RS-485 assigned triggers before downloading your project schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have assigned Scheduled timers, but the connected VORN Hardware does not have the Programmable Timer Hardware option installed. Please remove all the assigned timer events before downloading your project schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flash image needs </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kByte, but the connected VORN Hardware has only </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit keeps its project; nothing has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase it and download this project instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kByte of memory; nothing has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing Flash Image . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing Flash Memory . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Setup File . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading was unsuccessful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing downloaded data . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VORN Hardware no longer holds a complete project: a new download is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the download now? The VORN Hardware will then hold no complete project until a new download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN date/time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC date/time:     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> day </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Date / Time difference between your PC &amp;&amp; the VORN Hardware&apos;s clock exceeds 1 minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file attributes for the project setup file (.psf) is Read Only, thus the time stamp cannot be written back to the project file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Unit against Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Unit against Project ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the whole flash image back from the VORN Hardware and compare every byte with the open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Unit against Project reads the whole flash image back and compares every byte with the open project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify reads every block of the flash image back from the VORN Hardware (the setup file and all audio files) and compares it byte by byte with the image that the open project and its audio files give. The download itself checks the first 2092 bytes only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a project first: verify compares the VORN Hardware with the open project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying the VORN Hardware against </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Successful! All blocks match the project: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify failed! Blocks that differ from the project: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First differing byte of each block (ten at most):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VORN Hardware holds no setup file: its flash is erased or it was never downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VORN Hardware holds another download: its stamp is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VORN Hardware did not answer the read of block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify aborted after block </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Next Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program this project onto more units: connect them one after another; each is downloaded and verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station: Program Unit after Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIPPED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the run (Esc); a download under way stops after its block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station ended. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the simulated unit, not real hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: nothing there (the simulated unit hangs on LPT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::EventSetupPage</name>
    <message>
        <source>Event Type &amp; Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the priority level, from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter information or details describing this unique event. Details entered will be used in the Printed report as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NEXT &gt; option allows you to select a specific audio file to associate with this unique event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to CLOSE and return. Any changes or options selected will be shown in the Trigger Details dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset/Clear Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Event Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Audio File to play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NEXT &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.  Start by selecting a unique RS-485 Trigger number. Picking a number programs that trigger, and a &quot;&gt;&quot; at the end of a row shows a trigger that has already been programmed, e.g. &quot;RS-485 trigger: 12 &gt;&quot;.
2.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated first-in-first-out.
3.  You can optionally add a unique description, which will appear in the printed Project Report file;
4.  Selecting NEXT &gt; will allow you to choose a unique audio file to associate with this trigger, which the VORN Hardware plays when a device connected to its RS-485 interface fires the trigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 Trigger Event Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RS-485 Trigger #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select any one of up to 62 RS-485 triggers to program. A &quot;&gt;&quot; marks a trigger that is programmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset will clear/remove the configuration of the displayed RS-485 Trigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Event Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.  Start by selecting a unique Schedule number, then enter the time at which it fires. A &quot;&gt;&quot; at the end of a row shows a timer that has already been programmed; it is also marked so in the Trigger Details dialog.
2.  Select one or more days of the week on which the timer is active.
3.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated first-in-first-out.
4.  You can optionally add a unique description, which will appear in the printed Project Report file;
5.  Selecting NEXT &gt; will allow you to choose a unique audio file to associate with this timer;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Event Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Schedule Number, and Set the Trigger Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select any one of up to 62 Timers to program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset will clear/remove the configuration of the displayed Scheduled Trigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Schedule Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.  Start by selecting a unique Hardware Trigger number. A &quot;&gt;&quot; at the end of a row shows a trigger that has already been programmed, e.g. &quot;Hardware trigger: 5 &gt;&quot; means that Hardware Trigger 5 is programmed.
2.  Select the Hardware Trigger polarity as hardwired to the VORN Hardware.
3.  Select a PULSE or LOOP Hardware trigger: a PULSE signal starts the playback once for every pulse, whereas a continuous ON signal under LOOP plays the audio file over and over until the signal returns to OFF.
4.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated first-in-first-out.
5.  You can optionally add a unique description, which will appear in the printed Project Report file;
6.  Selecting NEXT &gt; will allow you to choose a unique audio file to associate with this trigger;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Trigger Event Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Hardware Trigger #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select any one of up to 16 Hardware triggers to program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset will clear/remove the configuration of the displayed Hardware Trigger.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::FolderBrowser</name>
    <message>
        <source>Open to select a Hard-drive or Network path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to open, close or explore folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::HelpWindow</name>
    <message>
        <source>VORN-Console Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages are in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::HistorySlices</name>
    <message>
        <source>Reading the history . . . %1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the history . . .</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::PortChoiceDialog</name>
    <message>
        <source>Detect will search all the installed/configured ports on your PC to find the VORN Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the Port to which the VORN Hardware is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select the Port to which the VORN Hardware is connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::PreviewPlayer</name>
    <message>
        <source>Click to Play, Pause or Stop playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound output was found: the preview cannot be heard on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview cannot play: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paus&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::StartTimeEdit</name>
    <message>
        <source>HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::THistoryform</name>
    <message>
        <source>All operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial number, project, result or reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the operations shown, in the order shown, to a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be read to its end: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; some lines could not be read (details in the tip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::TStartupForm</name>
    <message>
        <source>Before you continue, please select the default hardware port that will be used to communicate with the VORN Hardware (This setting can always be changed again, by selecting the Options Menu, and Ports);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are not sure to which Port your Hardware is connected to, please use the Detect option provided below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN-Console sets up, configures and programs your VORN Hardware. Working with it takes three steps:

1. Create a new project file (&quot;.psf&quot;). It holds your whole configuration and can be re-opened later to edit and reconfigure it.

2. Use the Trigger Setup Wizard to create hardware triggers, scheduled (timed) triggers or RS-485 triggered playback, each with its own MP3 file.

3. When you are satisfied, download the project to the VORN Hardware.

Projects can be prepared without the VORN Hardware connected and downloaded later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to CLOSE and return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show Welcome Dialog again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog can be shown again at Startup, if enabled from the Help Menu: About VORN - Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN Hardware Interface Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::TUnitsform</name>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial number, name, site, project or notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history could not be read to its end: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit registry cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; some lines could not be read (details in the tip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit %1 was not changed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Taboutform</name>
    <message>
        <source>About: VORN-Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Show Welcome Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to see the Welcome Dialog again at Program Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tadvancedform</name>
    <message>
        <source>This dialog serves distribution partners and technical support, to prepare VORN Hardware before it is shipped.

Synchronize Date / Time sets the VORN Hardware&apos;s clock from your PC&apos;s date and time.

Zero Date / Time resets the VORN Hardware&apos;s clock to zero.

Erase and Reset VORN clears the VORN Hardware&apos;s flash memory: every trigger set-up and audio file on it is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Advanced Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN Tests &amp;&amp; Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase and Reset VORN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parport Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tchoosesoundform</name>
    <message>
        <source>Sound File Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on an MP3 audio file to associate with this trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the associated audio file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click APPLY to close and open the Trigger Details Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click CANCEL to return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or paste the path of a folder, then press Enter to go there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent folder: the folder above the one shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro&amp;ject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project folder: the folder of the open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last audio folder: the folder of the last file applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a MP3 audio file to associate with this trigger. The file should comply with the &quot;MP3 Standardized&quot; restrictions and optimizations, so that the VORN Hardware plays it as intended: a constant sample rate and bit rate, and no other audio format inside an .mp3 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Audio Compression Quality: the sample rate and bit rate of a file decide both its sound and the memory it takes in the VORN Hardware. See &quot;More info&quot; below for the sample rates and bit rates appropriate for MP3 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Info on Working with .MP3 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Sound ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert a recording (WAV, AIFF, FLAC, Ogg, Opus or MP3) into an MP3 file the VORN Hardware plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make an announcement from typed text into an MP3 file the VORN Hardware plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder pat&amp;h:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;olders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 &amp;files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Sound ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak &amp;Text ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kByte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:MM:SS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tchoosetriggertypeform</name>
    <message>
        <source>Select Trigger Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Set-up Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Trigger Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to activate the Hardware Trigger Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this option to start the Hardware Trigger Set-up Wizard. This will provide you with step-by-step options to guide you through the various settings available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Timer Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to activate the Schedule Timer Setup dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this option to start the Schedule Timer Set-up Wizard. This will provide you with step-by-step options to guide you through the various settings available and schedule triggers based on timed (H:M) events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-485 Serial Triggers Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to activate the RS-485 Trigger Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this option to start the RS-485 Serial Trigger Set-up Wizard. This will provide you with step-by-step options to guide you through the various settings available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from either a Hardware Trigger, Schedule Timer or RS-485 Trigger Setup to configure. Hardware Triggers are activated for audio playback by being hardwired to the VORN Hardware, whereas Scheduled Timers are events that are activated at a specific time at specified day(s) for audio playback. 16 Hardware Triggers offer various options such as Normal/Inverted hardware signals, Pulse/Loop playback activation as well up to 250 Priority Levels. 

62 Scheduled Timers offer options for playback at a specific time, at specific selected day(s). Up to 250 Priority Levels can also be assigned to each Scheduled Timer trigger.

62 RS485 Triggers can be assigned by interfacing to the VORN Hardware via a RS485 compatible connection. External triggers can then activate playback as required.

A maximum of 62 Audio files can be downloaded to the VORN Hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to CANCEL and return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tcompileform</name>
    <message>
        <source>Status Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tconvertprogressform</name>
    <message>
        <source>Converting %1 to %2 . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Timportsoundform</name>
    <message>
        <source>Import Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Chime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with the converted sound?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech: 32000 Hz, 64 kbit/s, mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music: 44100 Hz, 128 kbit/s, joint stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High quality: 44100 Hz, 192 kbit/s, joint stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample &amp;rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hannels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trim silence below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level to loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recor&amp;ding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Voice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi&amp;me:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spea&amp;k Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s of silence first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead-&amp;in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tmainform</name>
    <message>
        <source>&amp;Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... New Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... New Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... New Serial RS-485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trigger Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Units ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About VORN - Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Existing Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Current Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Current Project Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Print Project Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Project Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Trigger(s) Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile and Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Project ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an Existing Project ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the New Trigger Wizard ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and shows Trigger Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile and Download ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolBar1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Read Only)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tmyfilecopyform</name>
    <message>
        <source>Copying file to VORN project directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tnewprojectform</name>
    <message>
        <source>The summary describes your project: its title, subject, author and the other fields appear on the project report and help you find the project later. The title is proposed as the name of the project file.

Select the memory size installed in your VORN Hardware, or connect the hardware and use Auto Detect. VORN-Console uses it to make sure that your triggers and audio files never need more memory than the hardware has.

The copy choice is made once, when the project is created: when ticked, every audio file you choose is copied into the project&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open drop-down list and select the default memory capacity of your VORN Hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto &amp;Detect ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Detect will search the default port &quot;as configured&quot; to search for the VORN Hardware, and detect the installed memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Audio &amp;Files to Project Folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to Copy all associated Audio Files to the default Project Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN Memory Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NEXT &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click NEXT &gt; to open the File Save As dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CANCEL option will close this dialog AND discard any changes you made to this Project&apos;s properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;LOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tparportform</name>
    <message>
        <source>Strobe H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strobe L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RW H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RW L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Test Comms Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strobe Speed Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send File addr 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase all Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read File addr 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init MP3 chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tportcheckform</name>
    <message>
        <source>&amp;CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tprogramoptionsform</name>
    <message>
        <source>The VORN Hardware is connected to one of your PC&apos;s parallel (printer) ports with a standard printer cable. Choosing the right port lets VORN-Console communicate with the VORN Hardware; with the wrong port every attempt to reach it ends with an error message. Use Detect to check that the VORN Hardware is connected and powered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are not sure to which port your Hardware is connected to, please use the Detect option provided below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OK option will close this dialog and return to the VORN-Console desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN Hardware Interface Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Treadunitform</name>
    <message>
        <source>Unit %1, project %2, %3 files: an image of %4 blocks (%5), %6 to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup in %1 is incomplete (it has no manifest).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup complete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovered project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A download would change the unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit and project are equal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tschedulesetupform</name>
    <message>
        <source>Enter the start time, in HOUR:MINUTE e.g. 03:15 will imply 3:15 AM, whereas 15:15 will mean 3:15 PM - +1 second accuracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable this day for the selected timer to activate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Day(s) of week Active:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tstationform</name>
    <message>
        <source>Unit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying: block %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tstatusform</name>
    <message>
        <source>The Hardware Status dialog provides information by communicating with your connected VORN Hardware. All the details are read from the VORN Hardware, and by using the &quot;Copy to Clipboard&quot; Icon you can conveniently copy it&apos;s contents to the clipboard and paste it into a fault report or e-mail for support at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Synchronize Date Time Option is used to make sure that the VORN Hardware&apos;s onboard clock is synchronized with your PC&apos;s current BIOS date/time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not assume your PC&apos;s clock is accurate or correct. Always verify that the time on your PC is in fact correct, before using the Synchronize Date/Time option. Inaccuracy might have unintended consequences in time critical/safety &apos;applications&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VORN Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Status Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Report to Clipboard ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Ttriggerdetailsform</name>
    <message>
        <source>VORN - Triggers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Ttriggersetupform</name>
    <message>
        <source>Select Input Polarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click an option to select a Input Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVERTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Input Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click an option to select Pulse or Loop Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PULSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOOP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tverifyform</name>
    <message>
        <source>&amp;Status Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tweekviewform</name>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next firings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No findings: every timer has a day, a sound and a minute of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timer fires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the PC&apos;s clock, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the unit&apos;s clock, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit did not answer, or has no clock. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2  Timer %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the &amp;unit&apos;s clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the unit&apos;s clock and count the next firings from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each block is a timer&apos;s sound, as long as it plays. Double-click a block (or press Enter on it) to open that timer in the trigger details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Calendar ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the timers to an iCalendar file (.ics), one weekly event per timer, for a calendar program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
