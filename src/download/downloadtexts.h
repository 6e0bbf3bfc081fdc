// Every text the compile and download workflow shows, in one place. The
// dialog, vornctl and the core all take them from here.
#pragma once

#include <string_view>

namespace vorn::texts {

// Dialog frame and controls.
inline constexpr std::string_view kCompileCaption = "Compile and Download Data";
inline constexpr std::string_view kCompileHeading = "Compile and Download";
inline constexpr std::string_view kDownloadCaption = "Download!";
inline constexpr std::string_view kTriggerDetailsCaption = "Trigger Details";
inline constexpr std::string_view kCloseCaption = "CLOSE";
inline constexpr std::string_view kAbortCaption = "Abort";
inline constexpr std::string_view kUpdateCaption = "Synchronize Date / Time";
inline constexpr std::string_view kDownloadHint =
    "Download the current Project settings, configuration & audio files to the VORN Hardware";
inline constexpr std::string_view kCloseHint = "Click CLOSE to return to the VORN-Console desktop";
inline constexpr std::string_view kUpdateHint =
    "Selecting this option will synchronize the VORN Hardware's time with the time of your PC's BIOS";
inline constexpr std::string_view kTip1 =
    "The current Project settings, configuration && audio files will be downloaded to the connected VORN "
    "Hardware. The Status Report will provide visual/text details during this process, showing the most "
    "important steps and their progress. You do not need to interact with this process, unless and error "
    "has occurred, upon which an appropriate message will be displayed.";
inline constexpr std::string_view kTip1Second =
    "The Synchronize Date/Time Option is used to ensure that the VORN Hardware's onboard clock is "
    "synchronized with your PC's current BIOS date/time.";
inline constexpr std::string_view kTip3 =
    "Do not assume your PC's clock is accurate or correct. Always verify that the time on your PC is in "
    "fact correct before using the Synchronize Date/Time option. Inaccuracy might have unintended "
    "consequences in time critical/safety applications.";

// Pre-checks.
inline constexpr std::string_view kTriggerWithoutAudio =
    "One or more trigger(s) do not have an associated audio file selected, please delete the trigger or "
    "choose an audio file to associate with this trigger!";
inline constexpr std::string_view kRs485WithoutAudio =
    "One or more RS485 trigger(s) do not have an associated audio file selected, please delete the RS485 "
    "trigger or choose an audio file to associate with this RS485 trigger!";
inline constexpr std::string_view kTimerWithoutAudio =
    "One or more schedule(s) do not have an associated audio file selected, please delete the scheduled "
    "trigger or choose an audio file to associate with this trigger!";
inline constexpr std::string_view kNothingToDownload =
    "No Trigger(s) or Schedule(s) has been generated, there is nothing to download!";
inline constexpr std::string_view kFilesNotFound = "One or more audio files have not been found!";
inline constexpr std::string_view kFollowingMissing = "The following files are missing:";
inline constexpr std::string_view kNotMp3 = "One or more files are not MP3 compatible audio files!";
// Under kNotMp3, followed by one line per file that is not MPEG audio.
inline constexpr std::string_view kFollowingNotMpeg =
    "The following files are not MPEG audio, the VORN Hardware cannot play them:";
inline constexpr std::string_view kCapacityExceeded =
    "There are not enough memory available on the VORN Hardware, the capacity are exceeded by approx. ";
inline constexpr std::string_view kKByte = " kByte";
// The project fits the memory but not its 10 kByte reserve: the difference
// above would be zero or negative, so the reserve is named instead.
inline constexpr std::string_view kReserveNeeded =
    "There are not enough memory available on the VORN Hardware, the project leaves less than the "
    "required 10 kByte free (approx. ";
inline constexpr std::string_view kReserveNeededEnd = " kByte free)";
// Limits of the setup file's table: a 24-bit size and a 16-bit start block.
inline constexpr std::string_view kFileTooLargeStart = "The audio file ";
inline constexpr std::string_view kFileTooLargeEnd =
    " is too large: the VORN Hardware takes audio files below 16 MByte (16777216 bytes) only!";
inline constexpr std::string_view kStartBlockEnd =
    " would start beyond the first 32 MByte of the flash memory, where the VORN Hardware cannot place "
    "a file; please use fewer or smaller audio files!";

// Download.
inline constexpr std::string_view kEstablishing = "Establishing a Connection . . .";
inline constexpr std::string_view kNoConnection = "VORN-Console was unable to Establish a Connection . . .";
inline constexpr std::string_view kNoRs485Option =
    "You have assigned RS-485 triggers, but the connected VORN Hardware does not have the RS-485 Hardware "
    "options installed. Please remove all RS-485 assigned triggers before downloading your project "
    "schedule.";
inline constexpr std::string_view kNoTimerOption =
    "You have assigned Scheduled timers, but the connected VORN Hardware does not have the Programmable "
    "Timer Hardware option installed. Please remove all the assigned timer events before downloading your "
    "project schedule.";
inline constexpr std::string_view kImageExceedsUnitStart = "The flash image needs ";
inline constexpr std::string_view kImageExceedsUnitMiddle =
    " kByte, but the connected VORN Hardware has only ";
// The unit holds another project (the notice says which) and the user kept it.
inline constexpr std::string_view kOtherProjectKept = "The unit keeps its project; nothing has been erased.";
// The compile dialog's question after the notice.
inline constexpr std::string_view kOtherProjectQuestion = "Erase it and download this project instead?";
inline constexpr std::string_view kImageExceedsUnitEnd = " kByte of memory; nothing has been erased.";
inline constexpr std::string_view kCompressing = "Compressing ";
inline constexpr std::string_view kEllipsis = ". . .";
inline constexpr std::string_view kPreparing = "Preparing Flash Image . . .";
inline constexpr std::string_view kErasing = "Erasing Flash Memory . . .";
inline constexpr std::string_view kDownloadingSetup = "Downloading Setup File . . .";
inline constexpr std::string_view kDownloadingFile = "Downloading File: ";
inline constexpr std::string_view kUnsuccessful = "Downloading was unsuccessful!";
inline constexpr std::string_view kTesting = "Testing downloaded data . . .";
// After a download that failed or was aborted once the erase had begun.
inline constexpr std::string_view kUnitIncomplete =
    "The VORN Hardware no longer holds a complete project: a new download is needed.";
// Asked when Escape or the window's close button would stop a download that
// runs; No is the default. The Abort button stops it without asking.
inline constexpr std::string_view kAbortQuestion =
    "Stop the download now? The VORN Hardware will then hold no complete project until a new download.";
inline constexpr std::string_view kSuccessful = "Download Successful!";
inline constexpr std::string_view kUnitDateTime = "VORN date/time: ";
inline constexpr std::string_view kPcDateTime = "PC date/time:     ";
inline constexpr std::string_view kDay = " day ";
inline constexpr std::string_view kClockDiffers =
    "The Date / Time difference between your PC && the VORN Hardware's clock exceeds 1 minute.";

// Setup file.
inline constexpr std::string_view kReadOnlyStamp =
    "The file attributes for the project setup file (.psf) is Read Only, thus the time stamp cannot be "
    "written back to the project file!";

// Verify: every block of the image read back and compared with the project.
inline constexpr std::string_view kVerifyCaption = "Verify Unit against Project";
inline constexpr std::string_view kVerifyCommand = "Verify Unit against Project ...";
inline constexpr std::string_view kVerifyButton = "Verify";
inline constexpr std::string_view kVerifyHint =
    "Read the whole flash image back from the VORN Hardware and compare every byte with the open project";
inline constexpr std::string_view kVerifyAdvancedTip =
    "Verify Unit against Project reads the whole flash image back and compares every byte with the open "
    "project.";
inline constexpr std::string_view kVerifyTip =
    "Verify reads every block of the flash image back from the VORN Hardware (the setup file and all audio "
    "files) and compares it byte by byte with the image that the open project and its audio files give. "
    "The download itself checks the first 2092 bytes only.";
inline constexpr std::string_view kVerifyNoProject = "Open a project first: verify compares the VORN Hardware "
                                                     "with the open project.";
inline constexpr std::string_view kVerifyStart = "Verifying the VORN Hardware against ";
inline constexpr std::string_view kVerifyMatch = "Verify Successful! All blocks match the project: ";
inline constexpr std::string_view kVerifyDiffers = "Verify failed! Blocks that differ from the project: ";
inline constexpr std::string_view kVerifyFirstTen = "First differing byte of each block (ten at most):";
inline constexpr std::string_view kVerifyNoSetupFile =
    "The VORN Hardware holds no setup file: its flash is erased or it was never downloaded.";
inline constexpr std::string_view kVerifyOtherStamp = "The VORN Hardware holds another download: its stamp is ";
inline constexpr std::string_view kVerifyReadFailed = "The VORN Hardware did not answer the read of block ";
inline constexpr std::string_view kVerifyAborted = "Verify aborted after block ";

// Station mode: the same project onto unit after unit.
inline constexpr std::string_view kNextUnitCaption = "Program Next Unit";
inline constexpr std::string_view kNextUnitHint =
    "Program this project onto more units: connect them one after another; each is downloaded and verified";
inline constexpr std::string_view kStationCaption = "Station: Program Unit after Unit";
inline constexpr std::string_view kStationWaiting = "WAITING";
inline constexpr std::string_view kStationPass = "PASS";
inline constexpr std::string_view kStationFail = "FAIL";
inline constexpr std::string_view kStationSkipped = "SKIPPED";
inline constexpr std::string_view kStationStopped = "STOPPED";
inline constexpr std::string_view kStationBusy = "PROGRAMMING";
inline constexpr std::string_view kStationEndCaption = "End Run";
inline constexpr std::string_view kStationEndHint = "End the run (Esc); a download under way stops after its block";
inline constexpr std::string_view kStationEnded = "Station ended. ";

}  // namespace vorn::texts
