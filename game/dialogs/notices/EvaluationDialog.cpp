// EvaluationDialog.cpp -- joins the dialog registry.
#include "game/dialogs/notices/EvaluationDialog.h"

#include "game/ui/UIContent.h"

RD_REGISTER_DIALOG(EvaluationDialog, UIDialogType::Evaluation);
