#pragma once
// The paragraph about a player that news texts show in place of his tag:
// CPlayer::describe (people/player.h). One to three sentences, each opening
// with his full-name tag, from his injury, his retirements from international
// cricket, his caps and his averages; which ones depends on the game mode and
// his role icon.

#include <cstdint>

// Role icon classes that read as batsmen, and the all-rounders among them.
bool isBattingRoleIcon(int icon);
bool isAllRounderRoleIcon(int icon);
