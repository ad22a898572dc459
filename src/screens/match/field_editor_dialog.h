#pragma once
// The match screen's field editor: the nine fielders of a working copy of a
// field setup dragged about a picture of the ground, the names of the
// positions on demand, "Create New Field" and "Done", which keeps a changed
// field as a user field and returns to the bowl plan editor. The rules are
// the simulation's (match/field_editing.h); this file owns the dialog, its
// drawing and its input.

#include <cstdint>
#include <vector>

#include "data/places.h"

class CButton;
class CDialog;
class CEditText;
class CGUIObject;
class CTickBox;

// The place of the full-height editors (field, bowl plan): their top below
// the match header's third line (its subtitle, in the 15-point font at the
// most), their bottom frame ending where the footer bar and the main button
// begin (y 723). Their bottom row of controls (at this y below the title
// bar, 23 pixels high) stands just above the bottom frame (22 pixels).
constexpr int kMatchEditorDialogY = 71;
constexpr int kMatchEditorDialogHeight = 652;
constexpr int kMatchEditorBottomRowY = 581;

extern CDialog* g_fieldEditorDialog;
extern CTickBox* g_fieldNamesBox;
extern CEditText* g_fieldEditorNameEdit;
extern CButton* g_fieldEditorDoneButton;
extern CButton* g_fieldEditorNewButton;

// The editor's state: the working copy, the slot under the mouse or being
// dragged (-1 none), the drag flag, the names box, whether the working copy
// differs from the stored field, and the latch of the dump key.
extern CFieldSetup g_editedFieldSetup;
extern int g_fieldSelectedSlot;
extern int g_fieldDragging;
extern uint8_t g_fieldShowNames;
extern uint8_t g_fieldModified;
extern uint8_t g_fieldDumpKeyLatch;
// The id of the field the editor made or changed since the bowl plan editor
// was opened on its plan; -1 for none.
extern int32_t g_fieldMadeInPlanEditor;

// Makes the dialog hidden, appending every widget made to `created` (the
// screen deletes them on leave).
CDialog* createFieldEditorDialog(std::vector<CGUIObject*>& created);
// Forgets the widgets (after the screen deleted them).
void forgetFieldEditorDialog();
// Opens the editor on a copy of a setup, its name in the name box. The copy's
// user mark is cleared, so that a changed field is kept as a new one, unless
// `inPlace` asks for a user field to be changed where it stands.
void openFieldEditor(const CFieldSetup& setup, bool inPlace = false);
// The content callback: the ground, the fielders and the texts.
void drawFieldEditorDialog();
// The empty-place picture under the mouse while a fielder is dragged.
void drawFieldEditorDragMarker();
// One tick while the editor is open.
void handleFieldEditor();
