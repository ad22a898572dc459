#pragma once
// The GUI skin: the pictures of one folder under "graphics/gui/" that give
// the widgets and the screens their look.

#include "gui/picture_files.h"
#include "gui/sprite.h"

// Image slots of a skin, in loading order.
enum SkinImage {
    kSkinBackground,
    kSkinSimUpdate,
    kSkinDialogTopMiddle,
    kSkinDialogTopLeft,
    kSkinDialogTopRight,
    kSkinDialogMiddleMiddle,
    kSkinDialogMiddleLeft,
    kSkinDialogMiddleRight,
    kSkinDialogBottomMiddle,
    kSkinDialogBottomLeft,
    kSkinDialogBottomRight,
    kSkinDropDownLeft,
    kSkinDropDownMiddle,
    kSkinDropDownRight,
    kSkinMinorLeft,
    kSkinMinorMiddle,
    kSkinMinorRight,
    kSkinMajorLeft,
    kSkinMajorMiddle,
    kSkinMajorRight,
    kSkinGeneralOverLeft,
    kSkinGeneralOverMiddle,
    kSkinGeneralOverRight,
    kSkinGeneralLeft,
    kSkinGeneralMiddle,
    kSkinGeneralRight,
    kSkinGeneralClickedLeft,
    kSkinGeneralClickedMiddle,
    kSkinGeneralClickedRight,
    kSkinNavOverLeft,
    kSkinNavOverMiddle,
    kSkinNavOverRight,
    kSkinNavLeft,
    kSkinNavMiddle,
    kSkinNavRight,
    kSkinNavClickedLeft,
    kSkinNavClickedMiddle,
    kSkinNavClickedRight,
    kSkinNewsNormal,
    kSkinJobsNormal,
    kSkinTeamNormal,
    kSkinWorldNormal,
    kSkinOptionsNormal,
    kSkinSaveNormal,
    kSkinCompsNormal,
    kSkinSearchNormal,
    kSkinNewsOver,
    kSkinJobsOver,
    kSkinTeamOver,
    kSkinWorldOver,
    kSkinOptionsOver,
    kSkinSaveOver,
    kSkinCompsOver,
    kSkinSearchOver,
    kSkinContNormal,
    kSkinContOver,
    kSkinContClicked,
    kSkinBowlDisabled,
    kSkinContDisabled,
    kSkinScrollLeftButton,
    kSkinScrollRightButton,
    kSkinScrollLeft,
    kSkinScrollMid,
    kSkinScrollRight,
    kSkinScrollScroller,
    kSkinScrollHorizontalMid,
    kSkinScrollTopButton,
    kSkinScrollBottomButton,
    kSkinScrollLeft2,
    kSkinScrollVerticalMid,
    kSkinScrollRight2,
    kSkinTickbox,
    kSkinTickboxOver,
    kSkinTickboxChecked,
    kSkinTickboxCheckedOver,
    kSkinRadioChecked,
    kSkinRadioCheckedOver,
    kSkinTickboxDisabled,
    kSkinTickboxCheckedDisabled,
    kSkinRadioCheckedDisabled,
    kSkinPlaceholder1,
    kSkinPlaceholder2,
    kSkinBowlNormal,
    kSkinBowlOver,
    kSkinBowlDown,
    kSkinImageCount
};

static_assert(kSkinImageCount == kSkinFileCount);

class CSkinSet {
public:
    CSprite mao_images[kSkinImageCount];
    CSprite& image(SkinImage which) { return mao_images[which]; }
};

// Loads the skin folder "graphics/gui/<name>/" file by file; at the first
// file that fails returns its code (above 0) and loads nothing more; 0 when
// every file loaded. Images already loaded stay in the set.
int loadSkin(CSkinSet* set, const char* name);
// Frees every image of the set.
void freeSkin(CSkinSet* set);
