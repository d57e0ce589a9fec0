// EvaluationDialog.h -- the rating request dialog: registered with the others, though no flow of the game shows it.
#pragma once
#include "game/ui/BaseDialog.h"

class EvaluationDialog : public BaseDialog<EvaluationDialog> {};
