/*
 * Holds the fixed asset paths used to load pictures: the numbered sprite list (indices 0 to 269,
 * each path tagged with its index), the animation sprites, single pictures such as the pointer,
 * title and pitch, and the skin tables. The skin tables hold formats and names that put the skin
 * folder's name in place of %s, with kStandardSkinName as the one fixed name given here. Player
 * pictures are the only part built from data at run time: playerPictureFile copies a player's name
 * fields, cleans them and formats them with the birth date into one of two path patterns. Every
 * other table is constant and is read by index.
 */
#include "gui/picture_files.h"

#include <cstdio>

#include "people/player.h"
#include "platform/platform.h"

// The numbered sprite list, in list order. Entries 57 and 58 name the same
// file, and so do 78 and 85: each keeps its own index.
const char* const kSpriteListFiles[kSpriteListSize] = {
    "graphics/tiles/ball/BALL-new.bmp", // 0
    "graphics/tiles/ball/BALL-newish.bmp", // 1
    "graphics/tiles/ball/BALL-ave.bmp", // 2
    "graphics/tiles/ball/BALL-oldish.bmp", // 3
    "graphics/tiles/ball/BALL-old.bmp", // 4
    "graphics/tiles/ball/BALL-dead.bmp", // 5
    "graphics/sprites/stadiumc.png", // 6
    "graphics/sprites/pitch/default.png", // 7
    "graphics/sprites/face.png", // 8
    "graphics/sprites/icon_isl.bmp", // 9
    "graphics/pics/flags/13.bmp", // 10
    "graphics/pics/flags/13s.bmp", // 11
    "graphics/sprites/stadiuma.png", // 12
    "graphics/sprites/stadiumb.png", // 13
    "graphics/pics/flags/cay.png", // 14
    "graphics/pics/flags/cay_s.png", // 15
    "graphics/pics/flags/arg.bmp", // 16
    "graphics/pics/flags/jersey.png", // 17
    "graphics/pics/flags/jersey_s.png", // 18
    "graphics/pics/flags/ger.bmp", // 19
    "graphics/pics/flags/gers.bmp", // 20
    "graphics/pics/flags/gib.bmp", // 21
    "graphics/pics/flags/gibs.bmp", // 22
    "graphics/pics/flags/hkg.bmp", // 23
    "graphics/pics/flags/hkgs.bmp", // 24
    "graphics/pics/flags/guernsey.png", // 25
    "graphics/pics/flags/guernsey_s.png", // 26
    "graphics/pics/flags/ita.bmp", // 27
    "graphics/pics/flags/itas.bmp", // 28
    "graphics/pics/flags/mal.bmp", // 29
    "graphics/pics/flags/mals.bmp", // 30
    "graphics/pics/flags/oman.png", // 31
    "graphics/pics/flags/oman_s.png", // 32
    "graphics/pics/flags/nep.bmp", // 33
    "graphics/sprites/icon_ball.bmp", // 34
    "graphics/sprites/icon_bat.bmp", // 35
    "graphics/tiles/outcomes/RUN0.bmp", // 36
    "graphics/tiles/outcomes/RUN1.bmp", // 37
    "graphics/tiles/outcomes/RUN2.bmp", // 38
    "graphics/tiles/outcomes/RUN3.bmp", // 39
    "graphics/tiles/outcomes/RUN4.bmp", // 40
    "graphics/tiles/outcomes/RUN5.bmp", // 41
    "graphics/tiles/outcomes/RUN6.bmp", // 42
    "graphics/pics/flags/1.bmp", // 43
    "graphics/pics/flags/2.bmp", // 44
    "graphics/pics/flags/3.bmp", // 45
    "graphics/pics/flags/4.bmp", // 46
    "graphics/pics/flags/5.bmp", // 47
    "graphics/pics/flags/6.bmp", // 48
    "graphics/pics/flags/7.bmp", // 49
    "graphics/pics/flags/8.bmp", // 50
    "graphics/pics/flags/9.bmp", // 51
    "graphics/pics/flags/10.bmp", // 52
    "graphics/pics/flags/11.bmp", // 53
    "graphics/pics/flags/up.bmp", // 54
    "graphics/pics/flags/down.bmp", // 55
    "graphics/pics/flags/same.bmp", // 56
    "graphics/sprites/icon_ar.bmp", // 57
    "graphics/sprites/icon_ar.bmp", // 58
    "graphics/sprites/icon_wk.bmp", // 59
    "graphics/tiles/outcomes/runnb.bmp", // 60
    "graphics/tiles/outcomes/runwlbw.bmp", // 61
    "graphics/tiles/outcomes/runwb.bmp", // 62
    "graphics/tiles/outcomes/runwct.bmp", // 63
    "graphics/tiles/outcomes/runwide.bmp", // 64
    "graphics/tiles/outcomes/runbye.bmp", // 65
    "graphics/tiles/outcomes/runst.bmp", // 66
    "graphics/tiles/outcomes/runruno.bmp", // 67
    "graphics/tiles/balltypesl/btlen_gl.bmp", // 68
    "graphics/tiles/balltypesl/btlen_sh.bmp", // 69
    "graphics/tiles/balltypesl/btlen_yo.bmp", // 70
    "graphics/tiles/balltypesl/btlen_bo.bmp", // 71
    "graphics/tiles/balltypesm/btmov_st.bmp", // 72
    "graphics/tiles/balltypesm/btmov_in.bmp", // 73
    "graphics/tiles/balltypesm/btmov_out.bmp", // 74
    "graphics/tiles/balltypesm/btmov_offcut.bmp", // 75
    "graphics/tiles/balltypesm/btmov_legcut.bmp", // 76
    "graphics/tiles/balltypesm/btmov_slow.bmp", // 77
    "graphics/tiles/shots/SHOT_DRIVE.bmp", // 78
    "graphics/tiles/shots/SHOT_HOOK.bmp", // 79
    "graphics/tiles/shots/SHOT_PULL.bmp", // 80
    "graphics/tiles/shots/SHOT_CUT.bmp", // 81
    "graphics/tiles/shots/SHOT_SWEEP.bmp", // 82
    "graphics/tiles/shots/SHOT_LEGGLANCE.bmp", // 83
    "graphics/tiles/shots/SHOT_ONDRIVE.bmp", // 84
    "graphics/tiles/shots/SHOT_DRIVE.bmp", // 85
    "graphics/pics/flags/neps.bmp", // 86
    "graphics/tiles/form/bat_up3.bmp", // 87
    "graphics/tiles/form/bat_up2.bmp", // 88
    "graphics/tiles/form/bat_up1.bmp", // 89
    "graphics/tiles/form/bat_norm.bmp", // 90
    "graphics/tiles/form/bat_down1.bmp", // 91
    "graphics/tiles/form/bat_down2.bmp", // 92
    "graphics/tiles/form/bat_down3.bmp", // 93
    "graphics/tiles/form/bowl_up3.bmp", // 94
    "graphics/tiles/form/bowl_up2.bmp", // 95
    "graphics/tiles/form/bowl_up1.bmp", // 96
    "graphics/tiles/form/bowl_norm.bmp", // 97
    "graphics/tiles/form/bowl_down1.bmp", // 98
    "graphics/tiles/form/bowl_down2.bmp", // 99
    "graphics/tiles/form/bowl_down3.bmp", // 100
    "graphics/sprites/icon_bat_o.bmp", // 101
    "graphics/sprites/icon_int.bmp", // 102
    "graphics/sprites/icon_world.bmp", // 103
    "graphics/sprites/icon_inj.bmp", // 104
    "graphics/tiles/weather/norm/1-VCLOUDY.bmp", // 105
    "graphics/tiles/weather/norm/2-OVERCAST.bmp", // 106
    "graphics/tiles/weather/norm/3-MODERATE.bmp", // 107
    "graphics/tiles/weather/norm/4-SUNNY.bmp", // 108
    "graphics/tiles/weather/norm/5-HOT.bmp", // 109
    "graphics/tiles/weather/norm/6-TROPICAL.bmp", // 110
    "graphics/tiles/weather/norm/RAIN_LIGHT.bmp", // 111
    "graphics/tiles/weather/norm/RAIN_MID.bmp", // 112
    "graphics/tiles/weather/norm/RAIN_HEAVY.bmp", // 113
    "graphics/tiles/weather/small/1-VCLOUDY.bmp", // 114
    "graphics/tiles/weather/small/2-OVERCAST.bmp", // 115
    "graphics/tiles/weather/small/3-MODERATE.bmp", // 116
    "graphics/tiles/weather/small/4-SUNNY.bmp", // 117
    "graphics/tiles/weather/small/5-HOT.bmp", // 118
    "graphics/tiles/weather/small/6-TROPICAL.bmp", // 119
    "graphics/tiles/weather/small/RAIN_LIGHT.bmp", // 120
    "graphics/tiles/weather/small/RAIN_MID.bmp", // 121
    "graphics/tiles/weather/small/RAIN_HEAVY.bmp", // 122
    "graphics/tiles/bounce/pitchsurface_1.bmp", // 123
    "graphics/tiles/bounce/pitchsurface_2.bmp", // 124
    "graphics/tiles/bounce/pitchsurface_3.bmp", // 125
    "graphics/tiles/bounce/pitchsurface_4.bmp", // 126
    "graphics/tiles/bounce/pitchsurface_5.bmp", // 127
    "graphics/tiles/turn/turn5.bmp", // 128
    "graphics/tiles/turn/turn4.bmp", // 129
    "graphics/tiles/turn/turn3.bmp", // 130
    "graphics/tiles/turn/turn2.bmp", // 131
    "graphics/tiles/turn/turn1.bmp", // 132
    "graphics/tiles/balltypesm/btmov_offb.bmp", // 133
    "graphics/tiles/balltypesm/btmov_legb.bmp", // 134
    "graphics/tiles/balltypesm/btmov_stra.bmp", // 135
    "graphics/tiles/balltypesm/btmov_wro.bmp", // 136
    "graphics/tiles/balltypesm/btmov_spe.bmp", // 137
    "graphics/sprites/icon_arop.bmp", // 138
    "graphics/sprites/icon_wkop.bmp", // 139
    "graphics/sprites/icon_ballop.bmp", // 140
    "graphics/sprites/noplayer.bmp", // 141
    "graphics/sprites/Selection/1.bmp", // 142
    "graphics/sprites/Selection/2.bmp", // 143
    "graphics/sprites/Selection/3.bmp", // 144
    "graphics/sprites/Selection/4.bmp", // 145
    "graphics/sprites/Selection/5.bmp", // 146
    "graphics/sprites/Selection/6.bmp", // 147
    "graphics/sprites/Selection/7.bmp", // 148
    "graphics/sprites/Selection/8.bmp", // 149
    "graphics/sprites/Selection/9.bmp", // 150
    "graphics/sprites/Selection/10.bmp", // 151
    "graphics/sprites/Selection/11.bmp", // 152
    "graphics/sprites/Icons/central.bmp", // 153
    "graphics/sprites/Icons/international.bmp", // 154
    "graphics/sprites/Icons/contract.bmp", // 155
    "graphics/sprites/Icons/foreign.bmp", // 156
    "graphics/sprites/Icons/injured.bmp", // 157
    "graphics/sprites/Icons/transferred.bmp", // 158
    "graphics/tiles/outcomes/outline1.bmp", // 159
    "graphics/tiles/outcomes/outline2.bmp", // 160
    "graphics/tiles/shots/SHOT_FRDEF.bmp", // 161
    "graphics/tiles/shots/SHOT_BDEF.bmp", // 162
    "graphics/tiles/shots/SHOT_CUT_L.bmp", // 163
    "graphics/tiles/shots/SHOT_DRIVE_L.bmp", // 164
    "graphics/tiles/shots/SHOT_HOOK_L.bmp", // 165
    "graphics/tiles/shots/SHOT_LEGGLANCE_L.bmp", // 166
    "graphics/tiles/shots/SHOT_ONDRIVE_L.bmp", // 167
    "graphics/tiles/shots/SHOT_PULL_L.bmp", // 168
    "graphics/tiles/shots/SHOT_SWEEP_L.bmp", // 169
    "graphics/tiles/shots/SHOT_LEAVE.bmp", // 170
    "graphics/tiles/shots/SHOT_LEAVE_L.bmp", // 171
    "graphics/tiles/shots/SHOT_STRDRV.bmp", // 172
    "graphics/tiles/shots/SHOT_CDRIVE.bmp", // 173
    "graphics/tiles/shots/SHOT_CDRIVE_L.bmp", // 174
    "graphics/tiles/ball/WBALL-new.bmp", // 175
    "graphics/tiles/ball/WBALL-newish.bmp", // 176
    "graphics/tiles/ball/WBALL-ave.bmp", // 177
    "graphics/tiles/ball/WBALL-oldish.bmp", // 178
    "graphics/pics/flags/1s.bmp", // 179
    "graphics/pics/flags/2s.bmp", // 180
    "graphics/pics/flags/3s.bmp", // 181
    "graphics/pics/flags/4s.bmp", // 182
    "graphics/pics/flags/5s.bmp", // 183
    "graphics/pics/flags/6s.bmp", // 184
    "graphics/pics/flags/7s.bmp", // 185
    "graphics/pics/flags/8s.bmp", // 186
    "graphics/pics/flags/9s.bmp", // 187
    "graphics/pics/flags/10s.bmp", // 188
    "graphics/pics/flags/11s.bmp", // 189
    "graphics/pics/flags/12s.bmp", // 190
    "graphics/pics/flags/14s.bmp", // 191
    "graphics/pics/flags/15s.bmp", // 192
    "graphics/pics/flags/16s.bmp", // 193
    "graphics/pics/flags/18s.bmp", // 194
    "graphics/pics/flags/12.bmp", // 195
    "graphics/pics/flags/14.bmp", // 196
    "graphics/pics/flags/15.bmp", // 197
    "graphics/pics/flags/16.bmp", // 198
    "graphics/pics/flags/18.bmp", // 199
    "graphics/tiles/outcomes/CEL.bmp", // 200
    "graphics/tiles/outcomes/CHA.bmp", // 201
    "graphics/sprites/bat.bmp", // 202
    "graphics/sprites/thirdump.bmp", // 203
    "graphics/sprites/thirdump_son.bmp", // 204
    "graphics/sprites/thirdump_off.bmp", // 205
    "graphics/sprites/scoreb.bmp", // 206
    "graphics/sprites/umpire/idle.png", // 207
    "graphics/sprites/umpire/four1.png", // 208
    "graphics/sprites/umpire/four2.png", // 209
    "graphics/sprites/umpire/bye.png", // 210
    "graphics/sprites/umpire/newball.png", // 211
    "graphics/sprites/umpire/legbye.png", // 212
    "graphics/sprites/umpire/noball.png", // 213
    "graphics/sprites/umpire/out.png", // 214
    "graphics/sprites/umpire/six.png", // 215
    "graphics/sprites/umpire/wide.png", // 216
    "graphics/sprites/umpire/noright.png", // 217
    "graphics/sprites/umpire/noright2.png", // 218
    "graphics/sprites/thirdump_batpitch.bmp", // 219
    "graphics/pics/flags/png.bmp", // 220
    "graphics/pics/flags/pngs.bmp", // 221
    "graphics/pics/flags/sin.bmp", // 222
    "graphics/pics/flags/sins.bmp", // 223
    "graphics/pics/flags/uga.bmp", // 224
    "graphics/pics/flags/ugas.bmp", // 225
    "graphics/pics/flags/usa.bmp", // 226
    "graphics/pics/flags/usas.bmp", // 227
    "graphics/pics/flags/uae.bmp", // 228
    "graphics/pics/flags/uaes.bmp", // 229
    "graphics/pics/flags/afg.bmp", // 230
    "graphics/pics/flags/van.png", // 231
    "graphics/sprites/umpire/umpbg.png", // 232
    "graphics/sprites/icon_ball_spin.bmp", // 233
    "graphics/pics/flags/def.bmp", // 234
    "graphics/pics/flags/defs.bmp", // 235
    "graphics/tiles/bounce/pitchsurface_6.bmp", // 236
    "graphics/tiles/bounce/pitchsurface_7.bmp", // 237
    "graphics/tiles/bounce/pitchsurface_8.bmp", // 238
    "graphics/tiles/bounce/pitchsurface_9.bmp", // 239
    "graphics/pics/flags/args.bmp", // 240
    "graphics/pics/flags/den.bmp", // 241
    "graphics/pics/flags/dens.bmp", // 242
    "graphics/pics/flags/fijs.bmp", // 243
    "graphics/pics/flags/fij.bmp", // 244
    "graphics/pics/flags/nigeria.png", // 245
    "graphics/pics/flags/nigeria_s.png", // 246
    "graphics/pics/flags/afgs.bmp", // 247
    "graphics/pics/flags/tan.png", // 248
    "graphics/pics/flags/tan_s.png", // 249
    "graphics/pics/flags/kuwait.png", // 250
    "graphics/pics/flags/kuwait_s.png", // 251
    "graphics/pics/flags/norway.png", // 252
    "graphics/pics/flags/norway_s.png", // 253
    "graphics/pics/flags/van_s.png", // 254
    "graphics/pics/flags/bot.png", // 255
    "graphics/pics/flags/bot_s.png", // 256
    "graphics/pics/flags/jap.bmp", // 257
    "graphics/pics/flags/japs.bmp", // 258
    "graphics/pics/flags/bah.bmp", // 259
    "graphics/pics/flags/bahs.bmp", // 260
    "graphics/pics/flags/zamibia.png", // 261
    "graphics/pics/flags/zamibia_s.png", // 262
    "graphics/pics/flags/suriname.png", // 263
    "graphics/pics/flags/suriname_s.png", // 264
    "graphics/pics/flags/eng.png", // 265
    "graphics/pics/flags/eng_s.png", // 266
    "graphics/sprites/scoreb2.bmp", // 267
    "graphics/pics/flags/world.bmp", // 268
    "graphics/pics/flags/worlds.bmp", // 269
};

// The array size comes from the header: with fewer initialisers than kAnimSpriteCount the
// remaining entries are null pointers, and with more the file would not compile. Here there are
// 18, in the order shown, so any index into this table depends on that order.
const char* const kAnimSpriteFiles[kAnimSpriteCount] = {
    "graphics/sprites/playerbowler.bmp",
    "graphics/sprites/playerb1.bmp",
    "graphics/sprites/playerb2.bmp",
    "graphics/sprites/playerwk.bmp",
    "graphics/sprites/player.bmp",
    "graphics/sprites/ball1.bmp",
    "graphics/sprites/ball2.bmp",
    "graphics/sprites/ball3.bmp",
    "graphics/sprites/ball4.bmp",
    "graphics/sprites/wball1.bmp",
    "graphics/sprites/wball2.bmp",
    "graphics/sprites/wball3.bmp",
    "graphics/sprites/wball4.bmp",
    "graphics/sprites/ballshadow.bmp",
    "graphics/sprites/umpwi.bmp",
    "graphics/sprites/stumps_intact.bmp",
    "graphics/sprites/stumps_broken.bmp",
    "graphics/sprites/umpsl.bmp",
};
// The same path appears in two kSkinFiles entries further down, the only entries in that table
// whose text is a full path from the graphics folder.
const char* const kBadPictureFile = "graphics/bad.bmp";
// Plain paths with no format fields, each naming one picture.
const char* const kPitchPictureFile = "graphics/pics/pitchSF.bmp";
const char* const kMousePointerFile = "graphics/mouse/mousepointer.bmp";
const char* const kMousePointerBusyFile = "graphics/mouse/mousepointerld.bmp";
const char* const kWindowIconFile = "graphics/sprites/icon09.bmp";
const char* const kTitlePictureFile = "graphics/pics/title.png";
// Its only conversion is one %d, so whatever fills this format must pass exactly one int, which
// replaces the number in farewell%d.png.
const char* const kExitPictureFormat = "graphics/pics/farewell%d.png";

// Six panel formats, each pairing a number with a path that takes the skin name once through %s.
// The numbers run 2, 3, 4, 5, 6, 1, not in entry order, so code that needs a given panel must
// match on the number and not on the position. The navbar, footer and header are .png files; the
// three sidebars are .bmp.
const SkinPanelFile kSkinPanelFiles[kSkinPanelCount] = {
    {2, "graphics/gui/%s/Panels/sidebar2.bmp"},   {3, "graphics/gui/%s/Panels/sidebar_bat.bmp"},
    {4, "graphics/gui/%s/Panels/sidebar_bowl.bmp"}, {5, "graphics/gui/%s/Panels/navbar.png"},
    {6, "graphics/gui/%s/Panels/footer.png"},     {1, "graphics/gui/%s/Panels/header.png"},
};
// Names the .png form of the bowling sidebar, while entry 4 of kSkinPanelFiles names
// sidebar_bowl.bmp; both take the skin name through the one %s.
const char* const kSkinChangeBowlSidebarFormat = "graphics/gui/%s/Panels/sidebar_bowl.png";

const SkinFile kSkinFiles[kSkinFileCount] = {
    {"background.png", 1, false},
    {"Panels/simupdate.png", 1, false},
    {"Dialog/top_middle.bmp", 1, false},
    {"Dialog/top_left.bmp", 2, false},
    {"Dialog/top_right.bmp", 3, false},
    {"Dialog/middle_middle.bmp", 4, false},
    {"Dialog/middle_left.bmp", 5, false},
    {"Dialog/middle_right.bmp", 6, false},
    {"Dialog/bottom_middle.bmp", 7, false},
    {"Dialog/bottom_left.bmp", 8, false},
    {"Dialog/bottom_right.bmp", 9, false},
    {"DropDown/dropdown_left.bmp", 10, false},
    {"DropDown/dropdown_middle.bmp", 11, false},
    {"DropDown/dropdown_right.bmp", 12, false},
    {"Header/minor_left.bmp", 15, false},
    {"Header/minor_middle.bmp", 16, false},
    {"Header/minor_right.bmp", 17, false},
    {"Header/major_left.bmp", 18, false},
    {"Header/major_middle.bmp", 19, false},
    {"Header/major_right.bmp", 20, false},
    {"Buttons/general_over_left.bmp", 21, false},
    {"Buttons/general_over_middle.bmp", 22, false},
    {"Buttons/general_over_right.bmp", 23, false},
    {"Buttons/general_left.bmp", 24, false},
    {"Buttons/general_middle.bmp", 25, false},
    {"Buttons/general_right.bmp", 26, false},
    {"Buttons/general_clicked_left.bmp", 27, false},
    {"Buttons/general_clicked_middle.bmp", 28, false},
    {"Buttons/general_clicked_right.bmp", 29, false},
    {"Buttons/navbutton_leftover.bmp", 30, false},
    {"Buttons/navbutton_middleover.bmp", 31, false},
    {"Buttons/navbutton_rightover.bmp", 32, false},
    {"Buttons/navbutton_left.bmp", 33, false},
    {"Buttons/navbutton_middle.bmp", 34, false},
    {"Buttons/navbutton_right.bmp", 35, false},
    {"Buttons/navbutton_leftclicked.bmp", 36, false},
    {"Buttons/navbutton_middleclicked.bmp", 37, false},
    {"Buttons/navbutton_rightclicked.bmp", 38, false},
    {"Buttons/news_normal.bmp", 39, false},
    {"Buttons/jobs_normal.bmp", 40, false},
    {"Buttons/team_normal.bmp", 41, false},
    {"Buttons/world_normal.bmp", 42, false},
    {"Buttons/options_normal.bmp", 43, false},
    {"Buttons/save_normal.bmp", 44, false},
    {"Buttons/comps_normal.bmp", 45, false},
    {"Buttons/search_normal.bmp", 46, false},
    {"Buttons/news_over.bmp", 47, false},
    {"Buttons/jobs_over.bmp", 48, false},
    {"Buttons/team_over.bmp", 49, false},
    {"Buttons/world_over.bmp", 50, false},
    {"Buttons/options_over.bmp", 51, false},
    {"Buttons/save_over.bmp", 52, false},
    {"Buttons/comps_over.bmp", 53, false},
    {"Buttons/search_over.bmp", 54, false},
    {"Buttons/cont_normal.bmp", 55, false},
    {"Buttons/cont_over.bmp", 56, false},
    {"Buttons/cont_clicked.bmp", 57, false},
    {"Buttons/sp_bowl_dis.bmp", 57, false},
    {"Buttons/cont_disabled.bmp", 57, false},
    {"Scrollbar/scrollb_leftbut.bmp", 58, false},
    {"Scrollbar/scrollb_rightbut.bmp", 59, false},
    {"Scrollbar/scrollb_left.bmp", 60, false},
    {"Scrollbar/scrollb_mid.bmp", 61, false},
    {"Scrollbar/scrollb_right.bmp", 62, false},
    {"Scrollbar/scrollb_scroller.bmp", 63, false},
    {"Scrollbar/scroll_bh_mid.bmp", 64, false},
    {"Scrollbar/scrollb_topbut.bmp", 65, false},
    {"Scrollbar/scrollb_botbut.bmp", 66, false},
    {"Scrollbar/scrollb_left.bmp", 67, false},
    {"Scrollbar/scroll_bv_mid.bmp", 68, false},
    {"Scrollbar/scrollb_right.bmp", 69, false},
    {"Tickbox/tickbox.bmp", 70, false},
    {"Tickbox/tickbox_over.bmp", 71, false},
    {"Tickbox/tickbox_checked.bmp", 72, false},
    {"Tickbox/tickbox_checked_over.bmp", 73, false},
    {"Tickbox/radiobutton_checked.bmp", 74, false},
    {"Tickbox/radiobutton_checked_over.bmp", 75, false},
    {"Tickbox/tickbox_disabled.bmp", 76, false},
    {"Tickbox/tickbox_checked_disabled.bmp", 77, false},
    {"Tickbox/radiobutton_checked_disabled.bmp", 78, false},
    {"graphics/bad.bmp", 76, true},
    {"graphics/bad.bmp", 77, true},
    {"Buttons/sp_bowl_norm.bmp", 80, false},
    {"Buttons/sp_bowl_over.bmp", 82, false},
    {"Buttons/sp_bowl_down.bmp", 84, false},
};
// The skin name that fills %s in the panel formats above, giving paths such as
// graphics/gui/std/Panels/navbar.png.
const char* const kStandardSkinName = "std";

// Two fixed player pictures, followed by the two patterns that playerPictureFile fills.
const char* const kDefaultPlayerPicture = "graphics/pics/players/default.bmp";
const char* const kGeneratedPlayerPicture = "graphics/pics/players/borningame.bmp";
// Both patterns take first name, surname, then three ints for day, month and year, and differ only
// in the extension. playerPictureFile passes its arguments in exactly that order.
const char* const kPlayerPictureBmpFormat = "graphics/pics/players/%s %s %d %d %d.bmp";
const char* const kPlayerPicturePngFormat = "graphics/pics/players/%s %s %d %d %d.png";
// Builds the picture path for one player from a pattern whose conversions are %s %s %d %d %d, such
// as the two above. The name fields are first copied into bounded, terminated buffers and then
// cleaned. Then they are formatted with the player's birth day, month and year. For a player with
// first name A, surname B and birth date 3, 7, 1980, the bmp pattern gives graphics/pics/players/A
// B 3 7 1980.bmp, provided sanitiseFileName leaves A and B as they are.
std::string playerPictureFile(const char* format, const CPlayer& player)
{
    // One byte larger than the field, so a name that fills its field with no terminator still fits
    // together with the '\0' that snprintf writes.
    char first[sizeof player.ms_firstName + 1];
    char surname[sizeof player.ms_surname + 1];
    // The precision %.*s stops at the first '\0' or after sizeof bytes, whichever comes first, so
    // the read never runs past the field even when it holds no terminator. The two copies are
    // independent and may be done in either order.
    snprintf(first, sizeof first, "%.*s", static_cast<int>(sizeof player.ms_firstName), player.ms_firstName);
    snprintf(surname, sizeof surname, "%.*s", static_cast<int>(sizeof player.ms_surname), player.ms_surname);
    // Names come from the data: keep them to one file name.
    const std::string firstSafe = sanitiseFileName(first);
    const std::string surnameSafe = sanitiseFileName(surname);
    // A path longer than 319 characters is cut short by snprintf, which still writes the
    // terminator. A very long name therefore gives a shortened path rather than an overrun, and
    // the cut may remove the extension.
    char path[320];
    // The format must take two C strings followed by three ints in this order; a pattern with
    // other conversions would read arguments of the wrong type. The c_str pointers stay valid here
    // because the two strings live until the function returns.
    snprintf(path, sizeof path, format, firstSafe.c_str(), surnameSafe.c_str(), player.mi_birthDay,
             player.mi_birthMonth, player.mi_birthYear);
    // Returning a std::string copies the text out of the local buffer, which ends with the call;
    // returning path itself would leave the caller a dangling pointer.
    return path;
}
// One %d, filled with an int, gives graphics/pics/teams/<n>.bmp.
const char* const kTeamPictureFormat = "graphics/pics/teams/%d.bmp";
// Fixed pictures for the three player types, with no format fields.
const char* const kBatsmanTypePicture = "graphics/pics/types/batsman.bmp";
const char* const kBowlerTypePicture = "graphics/pics/types/bowler.bmp";
const char* const kAllrounderTypePicture = "graphics/pics/types/allrounder.bmp";
