// Every text the compile and download workflow shows, in one place. The
// dialog, vornctl and the core all take them from here.
#pragma once

#include "base/translatable.h"

#include <string_view>

namespace vorn::texts {

// Between a count and its whole ("12 of 40").
inline constexpr std::string_view kOf = VORN_TR_NOOP("vorn", " of ");
// After the time a transfer still needs ("0:12 left").
inline constexpr std::string_view kTimeLeft = VORN_TR_NOOP("vorn", " left");

// Dialog frame and controls.
inline constexpr std::string_view kCompileCaption = VORN_TR_NOOP("vorn", "Compile and Download Data");
inline constexpr std::string_view kCompileHeading = VORN_TR_NOOP("vorn", "Compile and Download");
inline constexpr std::string_view kDownloadCaption = VORN_TR_NOOP("vorn", "Download!");
// Goes with leadsToTriggerDetails, which downloadActions sets in the Incomplete phase alone. A
// read-only project that fails the pre-check is not led there, because its events cannot be
// mended.
inline constexpr std::string_view kTriggerDetailsCaption = VORN_TR_NOOP("vorn", "Trigger Details");
inline constexpr std::string_view kCloseCaption = VORN_TR_NOOP("vorn", "CLOSE");
// Goes with closeAborts, true in the Running phase alone; kCloseCaption fits the other phases.
inline constexpr std::string_view kAbortCaption = VORN_TR_NOOP("vorn", "Abort");
// Goes with clockUpdateOffered. The workflow offers it whenever the unit's clock was read at the
// end of a download, even if the clocks agree, and also after a file error, so the offer by itself
// does not mean that the clocks differ.
inline constexpr std::string_view kUpdateCaption = VORN_TR_NOOP("vorn", "Synchronize Date / Time");
inline constexpr std::string_view kDownloadHint =
    VORN_TR_NOOP("vorn", "Download the current Project settings, configuration & audio files to the VORN Hardware");
inline constexpr std::string_view kCloseHint =
    VORN_TR_NOOP("vorn", "Click CLOSE to return to the VORN-Console desktop");
inline constexpr std::string_view kUpdateHint = VORN_TR_NOOP(
    "vorn",
    "Selecting this option will synchronize the VORN Hardware's time with the time of your PC's BIOS");
inline constexpr std::string_view kTip1 = VORN_TR_NOOP(
    "vorn",
    "The current Project settings, configuration && audio files will be downloaded to the connected VORN "
    "Hardware. The Status Report will provide visual/text details during this process, showing the most "
    "important steps and their progress. You do not need to interact with this process, unless and error "
    "has occurred, upon which an appropriate message will be displayed.");
inline constexpr std::string_view kTip1Second = VORN_TR_NOOP(
    "vorn",
    "The Synchronize Date/Time Option is used to ensure that the VORN Hardware's onboard clock is "
    "synchronized with your PC's current BIOS date/time.");
inline constexpr std::string_view kTip3 = VORN_TR_NOOP(
    "vorn",
    "Do not assume your PC's clock is accurate or correct. Always verify that the time on your PC is in "
    "fact correct before using the Synchronize Date/Time option. Inaccuracy might have unintended "
    "consequences in time critical/safety applications.");

// Pre-checks.
inline constexpr std::string_view kTriggerWithoutAudio = VORN_TR_NOOP(
    "vorn",
    "One or more trigger(s) do not have an associated audio file selected, please delete the trigger or "
    "choose an audio file to associate with this trigger!");
// runPrechecks picks among the three "without audio" texts by the event's kind, through a table
// ordered trigger, timer, RS485. That is not the order of the declarations here, so moving these
// lines changes nothing, while reordering the table would show the wrong text.
inline constexpr std::string_view kRs485WithoutAudio = VORN_TR_NOOP(
    "vorn",
    "One or more RS485 trigger(s) do not have an associated audio file selected, please delete the RS485 "
    "trigger or choose an audio file to associate with this RS485 trigger!");
inline constexpr std::string_view kTimerWithoutAudio = VORN_TR_NOOP(
    "vorn",
    "One or more schedule(s) do not have an associated audio file selected, please delete the scheduled "
    "trigger or choose an audio file to associate with this trigger!");
// Decided by the audio entries, not by the events: it appears when no audio slot has a path.
// Events that lack a file are reported before this test is reached.
inline constexpr std::string_view kNothingToDownload =
    VORN_TR_NOOP("vorn", "No Trigger(s) or Schedule(s) has been generated, there is nothing to download!");
// Missing files end the pre-check before the MPEG and capacity tests, which run only when every
// file to send is there or can be made.
inline constexpr std::string_view kFilesNotFound = VORN_TR_NOOP("vorn", "One or more audio files have not been found!");
// Followed by one path per line. For a WAV entry the recording itself is named, not the MP3 that
// would be sent; a WAV whose MP3 still has to be made is not listed here but goes to the list of
// files to compress.
inline constexpr std::string_view kFollowingMissing = VORN_TR_NOOP("vorn", "The following files are missing:");
inline constexpr std::string_view kNotMp3 =
    VORN_TR_NOOP("vorn", "One or more files are not MP3 compatible audio files!");
// Under kNotMp3, followed by one line per file that is not MPEG audio.
inline constexpr std::string_view kFollowingNotMpeg =
    VORN_TR_NOOP("vorn", "The following files are not MPEG audio, the VORN Hardware cannot play them:");
inline constexpr std::string_view kCapacityExceeded = VORN_TR_NOOP(
    "vorn",
    "There are not enough memory available on the VORN Hardware, the capacity are exceeded by approx. ");
// Not marked for translation, like kEllipsis. The leading space parts the unit from the number
// before it.
inline constexpr std::string_view kKByte = " kByte";
// The project fits the memory but not its 10 kByte reserve: the difference
// above would be zero or negative, so the reserve is named instead.
inline constexpr std::string_view kReserveNeeded = VORN_TR_NOOP(
    "vorn",
    "There are not enough memory available on the VORN Hardware, the project leaves less than the "
    "required 10 kByte free (approx. ");
// Closes the parenthesis that kReserveNeeded opens; the number goes between the two, so a
// translation has to keep the pair matched.
inline constexpr std::string_view kReserveNeededEnd = VORN_TR_NOOP("vorn", " kByte free)");
// Limits of the setup file's table: a 24-bit size and a 16-bit start block.
inline constexpr std::string_view kFileTooLargeStart = VORN_TR_NOOP("vorn", "The audio file ");
// The end of a sentence built as kFileTooLargeStart, path, end. A 24-bit size reaches 16777215 at
// most, so a file of exactly 16777216 bytes is already refused.
inline constexpr std::string_view kFileTooLargeEnd =
    VORN_TR_NOOP("vorn", " is too large: the VORN Hardware takes audio files below 16 MByte (16777216 bytes) only!");
// The other end for kFileTooLargeStart. The size is tested first, so a file that breaks both
// limits gets the size text. A 16-bit start block over 32 MByte means blocks of 512 bytes: the
// last possible start, block 65535, lies at byte 33553920.
inline constexpr std::string_view kStartBlockEnd = VORN_TR_NOOP(
    "vorn",
    " would start beyond the first 32 MByte of the flash memory, where the VORN Hardware cannot place "
    "a file; please use fewer or smaller audio files!");

// Download.
inline constexpr std::string_view kEstablishing = VORN_TR_NOOP("vorn", "Establishing a Connection . . .");
// Used when connecting fails, but also when the status cannot be read for the clock comparison
// after a good download, so it may follow kSuccessful. A failed erase uses the text of the same
// name in linktext instead.
inline constexpr std::string_view kNoConnection =
    VORN_TR_NOOP("vorn", "VORN-Console was unable to Establish a Connection . . .");
// Tested before the timer option: a project that needs both on a unit that has neither gets this
// message only. The test comes before the erase, so the unit keeps its project.
inline constexpr std::string_view kNoRs485Option = VORN_TR_NOOP(
    "vorn",
    "You have assigned RS-485 triggers, but the connected VORN Hardware does not have the RS-485 Hardware "
    "options installed. Please remove all RS-485 assigned triggers before downloading your project "
    "schedule.");
inline constexpr std::string_view kNoTimerOption = VORN_TR_NOOP(
    "vorn",
    "You have assigned Scheduled timers, but the connected VORN Hardware does not have the Programmable "
    "Timer Hardware option installed. Please remove all the assigned timer events before downloading your "
    "project schedule.");
// First of three pieces with two numbers between them: the kByte needed, then the kByte the unit
// has. The need is rounded up, so an image of 1048577 bytes on a 1024 kByte unit reads 1025
// against 1024; rounded down, both numbers would be 1024 and the refusal would make no sense.
inline constexpr std::string_view kImageExceedsUnitStart = VORN_TR_NOOP("vorn", "The flash image needs ");
// The number after this comes from unitMemoryBytes, which takes a reported size of 0xFFFF as 65536
// kByte, so 65536 is printed and not 65535.
inline constexpr std::string_view kImageExceedsUnitMiddle =
    VORN_TR_NOOP("vorn", " kByte, but the connected VORN Hardware has only ");
// The unit holds another project (the notice says which) and the user kept it.
inline constexpr std::string_view kOtherProjectKept =
    VORN_TR_NOOP("vorn", "The unit keeps its project; nothing has been erased.");
// The compile dialog's question after the notice.
inline constexpr std::string_view kOtherProjectQuestion =
    VORN_TR_NOOP("vorn", "Erase it and download this project instead?");
// The promise that nothing was erased holds because buildStep refuses the image before eraseStep
// runs. Moving the check behind the erase would make this text untrue.
inline constexpr std::string_view kImageExceedsUnitEnd =
    VORN_TR_NOOP("vorn", " kByte of memory; nothing has been erased.");
inline constexpr std::string_view kCompressing = VORN_TR_NOOP("vorn", "Compressing ");
inline constexpr std::string_view kEllipsis = ". . .";
inline constexpr std::string_view kPreparing = VORN_TR_NOOP("vorn", "Preparing Flash Image . . .");
// Added just before the unit counts as erased. From there on a download that does not succeed also
// reports kUnitIncomplete, even if the erase command itself got no answer.
inline constexpr std::string_view kErasing = VORN_TR_NOOP("vorn", "Erasing Flash Memory . . .");
inline constexpr std::string_view kDownloadingSetup = VORN_TR_NOOP("vorn", "Downloading Setup File . . .");
// Followed by the name of the file really sent, which for a WAV entry is its MP3.
inline constexpr std::string_view kDownloadingFile = VORN_TR_NOOP("vorn", "Downloading File: ");
// Shared by a failed transfer, an aborted one and a mismatch in the comparison. kUnitIncomplete is
// added after it, and since downloadAnnouncement takes the last report line of a failure, that
// line is the one announced.
inline constexpr std::string_view kUnsuccessful = VORN_TR_NOOP("vorn", "Downloading was unsuccessful!");
// Covers the start of the image only: the setup blocks are read back and their first
// kVerifiedBytes compared with what was sent. The audio files are not read back here; that is the
// work of a verify.
inline constexpr std::string_view kTesting = VORN_TR_NOOP("vorn", "Testing downloaded data . . .");
// After a download that failed or was aborted once the erase had begun.
inline constexpr std::string_view kUnitIncomplete =
    VORN_TR_NOOP("vorn", "The VORN Hardware no longer holds a complete project: a new download is needed.");
// Asked when Escape or the window's close button would stop a download that
// runs; No is the default. The Abort button stops it without asking.
inline constexpr std::string_view kAbortQuestion = VORN_TR_NOOP(
    "vorn",
    "Stop the download now? The VORN Hardware will then hold no complete project until a new download.");
// Besides being a report line, this is what downloadAnnouncement returns for a successful result,
// because the clock lines that may follow it would otherwise be announced as the last line.
inline constexpr std::string_view kSuccessful = VORN_TR_NOOP("vorn", "Download Successful!");
inline constexpr std::string_view kUnitDateTime = VORN_TR_NOOP("vorn", "VORN date/time: ");
// The extra spaces belong to the text: they lengthen the shorter label so that the two dates,
// shown one under the other, start at about the same place.
inline constexpr std::string_view kPcDateTime = VORN_TR_NOOP("vorn", "PC date/time:     ");
// Followed by the weekday as a number, not as a name.
inline constexpr std::string_view kDay = VORN_TR_NOOP("vorn", " day ");
// Also shown when only the weekdays differ, even if date and time agree to the second.
inline constexpr std::string_view kClockDiffers =
    VORN_TR_NOOP("vorn", "The Date / Time difference between your PC && the VORN Hardware's clock exceeds 1 minute.");

// Setup file.
inline constexpr std::string_view kReadOnlyStamp = VORN_TR_NOOP(
    "vorn",
    "The file attributes for the project setup file (.psf) is Read Only, thus the time stamp cannot be "
    "written back to the project file!");

// Verify: every block of the image read back and compared with the project.
inline constexpr std::string_view kVerifyCaption = VORN_TR_NOOP("vorn", "Verify Unit against Project");
inline constexpr std::string_view kVerifyCommand = VORN_TR_NOOP("vorn", "Verify Unit against Project ...");
inline constexpr std::string_view kVerifyButton = VORN_TR_NOOP("vorn", "Verify");
inline constexpr std::string_view kVerifyHint = VORN_TR_NOOP(
    "vorn",
    "Read the whole flash image back from the VORN Hardware and compare every byte with the open project");
inline constexpr std::string_view kVerifyAdvancedTip = VORN_TR_NOOP(
    "vorn",
    "Verify Unit against Project reads the whole flash image back and compares every byte with the open "
    "project.");
// The 2092 is written out here, while compareStep goes by kVerifiedBytes; a change of that
// constant has to be carried into this text and its translations.
inline constexpr std::string_view kVerifyTip = VORN_TR_NOOP(
    "vorn",
    "Verify reads every block of the flash image back from the VORN Hardware (the setup file and all audio "
    "files) and compares it byte by byte with the image that the open project and its audio files give. "
    "The download itself checks the first 2092 bytes only.");
inline constexpr std::string_view kVerifyNoProject = VORN_TR_NOOP(
    "vorn",
    "Open a project first: verify compares the VORN Hardware "
    "with the open project.");
inline constexpr std::string_view kVerifyStart = VORN_TR_NOOP("vorn", "Verifying the VORN Hardware against ");
inline constexpr std::string_view kVerifyMatch =
    VORN_TR_NOOP("vorn", "Verify Successful! All blocks match the project: ");
inline constexpr std::string_view kVerifyDiffers =
    VORN_TR_NOOP("vorn", "Verify failed! Blocks that differ from the project: ");
inline constexpr std::string_view kVerifyFirstTen =
    VORN_TR_NOOP("vorn", "First differing byte of each block (ten at most):");
inline constexpr std::string_view kVerifyNoSetupFile =
    VORN_TR_NOOP("vorn", "The VORN Hardware holds no setup file: its flash is erased or it was never downloaded.");
// The stamp can tell downloads apart because storeDownloadStamp saves it into the project as well.
// A read-only project gets it in memory only, so its file keeps the earlier stamp.
inline constexpr std::string_view kVerifyOtherStamp =
    VORN_TR_NOOP("vorn", "The VORN Hardware holds another download: its stamp is ");
inline constexpr std::string_view kVerifyReadFailed =
    VORN_TR_NOOP("vorn", "The VORN Hardware did not answer the read of block ");
inline constexpr std::string_view kVerifyAborted = VORN_TR_NOOP("vorn", "Verify aborted after block ");

// Station mode: the same project onto unit after unit.
inline constexpr std::string_view kNextUnitCaption = VORN_TR_NOOP("vorn", "Program Next Unit");
inline constexpr std::string_view kNextUnitHint = VORN_TR_NOOP(
    "vorn",
    "Program this project onto more units: connect them one after another; each is downloaded and verified");
inline constexpr std::string_view kStationCaption = VORN_TR_NOOP("vorn", "Station: Program Unit after Unit");
inline constexpr std::string_view kStationWaiting = VORN_TR_NOOP("vorn", "WAITING");
inline constexpr std::string_view kStationPass = VORN_TR_NOOP("vorn", "PASS");
inline constexpr std::string_view kStationFail = VORN_TR_NOOP("vorn", "FAIL");
inline constexpr std::string_view kStationSkipped = VORN_TR_NOOP("vorn", "SKIPPED");
inline constexpr std::string_view kStationStopped = VORN_TR_NOOP("vorn", "STOPPED");
inline constexpr std::string_view kStationBusy = VORN_TR_NOOP("vorn", "PROGRAMMING");
inline constexpr std::string_view kStationEndCaption = VORN_TR_NOOP("vorn", "End Run");
// An abort is a flag that the link asks for through the observer while it sends. The erase gets an
// observer that does not pass the flag on, so a stop asked for during the erase takes effect only
// once sending starts.
inline constexpr std::string_view kStationEndHint =
    VORN_TR_NOOP("vorn", "End the run (Esc); a download under way stops after its block");
inline constexpr std::string_view kStationEnded = VORN_TR_NOOP("vorn", "Station ended. ");

}  // namespace vorn::texts
