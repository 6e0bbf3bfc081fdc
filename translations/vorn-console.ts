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
        <source>Hardware Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 Triggers</source>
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
        <source>Time</source>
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
        <source>Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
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
        <source>no day</source>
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
        <source>Priority:</source>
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
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file became shorter while it was being copied</source>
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
    <name>vorn::Ttriggerdetailsform</name>
    <message>
        <source>VORN - Triggers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
