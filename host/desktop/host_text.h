// SPDX-License-Identifier: MIT
// Every text the desktop host shows over the game, in one place: what a child and a parent read.
#pragma once

#include <string_view>

namespace wardrova::desktop::host_text {

inline constexpr std::string_view kMoreGamesTitle = "More games";
inline constexpr std::string_view kComingSoon = "More games are coming soon!";
inline constexpr std::string_view kLeaveTitle = "Leave Wardrova?";
inline constexpr std::string_view kLeaveText = "Your outfits will not be kept.";
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";
inline constexpr std::string_view kOk = "OK";

// The main menu's picture and the princess's photo; the path follows in small print.
inline constexpr std::string_view kPictureSaved = "Picture saved!";
inline constexpr std::string_view kPictureNotSaved = "The picture could not be saved.";
inline constexpr std::string_view kPhotoSaved = "Photo saved!";
inline constexpr std::string_view kPhotoNotSaved = "The photo could not be saved.";

// The dressing room's saved looks.
inline constexpr std::string_view kLookSaved = "Look saved!";
inline constexpr std::string_view kLookReplaced = "Look replaced!";
inline constexpr std::string_view kLookNotSaved = "The look could not be saved on this computer.";
inline constexpr std::string_view kChooseLookToReplace =
    "Six looks are saved. Tap the one to replace.";
inline constexpr std::string_view kDeleteLookTitle = "Delete this look?";
inline constexpr std::string_view kDeleteLookText = "It cannot be brought back.";

// The grown-ups' gate.
inline constexpr std::string_view kGateTitle = "For grown-ups";
inline constexpr std::string_view kGatePrompt = "Tap this number:";
inline constexpr std::string_view kGateDelete = "\u232b";  // erase to the left
inline constexpr std::string_view kGateCancel = "\u00d7";

// The grown-ups' corner.
inline constexpr std::string_view kCornerTitle = "What Wardrova keeps here";
inline constexpr std::string_view kCornerGateOn = "Grown-ups' question: on";
inline constexpr std::string_view kCornerGateOff = "Grown-ups' question: off";
inline constexpr std::string_view kCornerDelete = "Delete everything";
inline constexpr std::string_view kCornerClose = "Close";
inline constexpr std::string_view kCornerBadge = "\u2699";  // a gear
inline constexpr std::string_view kDeleteTitle = "Delete everything?";
inline constexpr std::string_view kDeleteText =
    "Settings, saved looks and the shared picture are deleted, and the game starts again as new.";
inline constexpr std::string_view kDeleteFailed = "Some files could not be deleted.";

// The house card.
inline constexpr std::string_view kCardTitle = "Wardrova";
inline constexpr std::string_view kCardTagline = "the princess dress-up game";
inline constexpr std::string_view kCardBody =
    "Six princesses, six dressing rooms.\nHair, make-up, jewels, dresses and shoes: dress them up "
    "your way!";
inline constexpr std::string_view kCardFootnote =
    "You are already playing it. Close this card to go on.";
inline constexpr std::string_view kBanner = "Banner space (placeholder)";

}  // namespace wardrova::desktop::host_text
