// CurtainDialog.h -- the curtain dialog: registered with the others, though no flow of the game shows it.
#pragma once
#include "game/ui/BaseDialog.h"

class CurtainDialog : public BaseDialog<CurtainDialog> {};
