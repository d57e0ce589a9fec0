// AdDialog.cpp -- joins the dialog registry.
#include "game/dialogs/notices/AdDialog.h"

#include "game/ui/UIContent.h"

RD_REGISTER_DIALOG(AdDialog, UIDialogType::ADAnim);
