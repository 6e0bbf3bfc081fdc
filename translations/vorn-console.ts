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
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Code</source>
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
        <source>Last Project</source>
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
        <source> of </source>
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
        <source>CLOSE</source>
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
        <source>The history could not be written to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no folder)</source>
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
</TS>
