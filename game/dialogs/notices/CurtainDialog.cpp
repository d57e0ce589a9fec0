// CurtainDialog.cpp -- joins the dialog registry.
#include "game/dialogs/notices/CurtainDialog.h"

#include "game/ui/UIContent.h"

RD_REGISTER_DIALOG(CurtainDialog, UIDialogType::Curtain);
