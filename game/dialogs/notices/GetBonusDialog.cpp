// GetBonusDialog.cpp -- joins the dialog registry.
#include "game/dialogs/notices/GetBonusDialog.h"

#include "game/ui/UIContent.h"

RD_REGISTER_DIALOG(GetBonusDialog, UIDialogType::GetBonus);
