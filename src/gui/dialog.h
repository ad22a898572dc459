#pragma once
// Dialogs: a framed panel with a title bar, child widgets placed relative to
// its body and a content callback; and the file dialog for naming an output
// file.

#include <string>
#include <vector>

#include "gui/buttons.h"
#include "gui/edit_text.h"
#include "gui/lists.h"

using DialogCallback = void (*)();

// The height of a dialog frame's bottom band: a dialog's content ends this
// far above its bottom edge.
constexpr int kDialogBottomBand = 22;

class CDialog : public CGUIObject {
public:
    void draw() override;
    void show() override;
    int handleMouse(int x, int y, int left, int right) override;
    void handleKeys(int key, int shift) override;
    void resetState(int left, int right) override;
    bool takeDirty() override;
    // Hides the dialog and puts it and its children back to normal.
    void reset();
    void addChild(CGUIObject* child);

    int32_t mi_dragMode = 1;
    int32_t mi_grabX = 0;
    int32_t mi_grabY = 0;
    int32_t mi_titleHeight = 25;
    uint8_t mb_fixed = 0;
    uint8_t mb_drawTitle = 1;
    uint8_t mb_closeArea = 1;
    uint8_t mb_drawFrame = 1;
    std::vector<CGUIObject*> mvp_children;
    DialogCallback mf_drawContent = nullptr;
    DialogCallback mf_other = nullptr;
};

class CFileDialogObject : public CGUIObject {
public:
    CFileDialogObject();
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void handleKeys(int key, int shift) override;
    void resetState(int, int) override {}
    bool takeDirty() override;

    char ms_fileName[255] = "";
    uint8_t mb_showList = 1;
    uint8_t mb_showEditText = 1;
    CButton m_okButton;
    CButton m_cancelButton;
    CListBox m_list;
    CEditText m_nameField;
    DialogCallback mf_onConfirm = nullptr;
};

// Fills a list with the entries of a folder that match the pattern, in name
// order; folders are marked with tag 1. The list owns nothing: the rows live
// in the vector, which must outlive the list's use of them.
void listFolder(const char* folder, const char* pattern, std::vector<CListItem>& rows, CListBox& list);
