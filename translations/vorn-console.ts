<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>vorn</name>
    <message>
        <location filename="../src/project/makerinfo.h" line="+9"/>
        <source>VORN Hardware, makers of stand-alone audio players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/newprojectform.h" line="+32"/>
        <source>Please select your VORN Hardware installed Memory Size, as<byte value="xd"/>
knowledge of the target hardware memory capacity ensures that<byte value="xd"/>
VORN-Console cannot exceed the VORN Hardware&apos;s installed memory during setup. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/programlanguage.h" line="+26"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new language takes effect when VORN-Console is started next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The language of VORN-Console&apos;s windows. The help pages are in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/project/summarytext.h" line="+25"/>
        <source>This text cannot be stored in the project file: it contains a character outside the Windows-1252 character set (Western European letters, digits and signs).<byte value="xd"/>
Please use other characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::HelpWindow</name>
    <message>
        <location filename="../src/ui/helpwindow.cpp" line="+103"/>
        <location line="+42"/>
        <source>VORN-Console Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The help pages are in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;ontents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Taboutform</name>
    <message>
        <location filename="../src/app/aboutform.cpp" line="+33"/>
        <source>About: VORN-Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Enable/Show Welcome Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable to see the Welcome Dialog again at Program Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Program Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tconvertprogressform</name>
    <message>
        <location filename="../src/convert/convertprogressform.cpp" line="+64"/>
        <source>Converting %1 to %2 . . .</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorn::Tnewprojectform</name>
    <message>
        <location filename="../src/project/newprojectform.cpp" line="+43"/>
        <source>The summary describes your project: its title, subject, author and the other fields appear on the project report and help you find the project later. The title is proposed as the name of the project file.

Select the memory size installed in your VORN Hardware, or connect the hardware and use Auto Detect. VORN-Console uses it to make sure that your triggers and audio files never need more memory than the hardware has.

The copy choice is made once, when the project is created: when ticked, every audio file you choose is copied into the project&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Project Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click to open drop-down list and select the default memory capacity of your VORN Hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto &amp;Detect ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto Detect will search the default port &quot;as configured&quot; to search for the VORN Hardware, and detect the installed memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Audio &amp;Files to Project Folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable to Copy all associated Audio Files to the default Project Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VORN Memory Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>More info ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+86"/>
        <source>&amp;NEXT &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Click NEXT &gt; to open the File Save As dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The CANCEL option will close this dialog AND discard any changes you made to this Project&apos;s properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>C&amp;LOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
