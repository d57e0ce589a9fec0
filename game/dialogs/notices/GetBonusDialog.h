// GetBonusDialog.h -- the bonus dialog: registered with the others, though no flow of the game shows it.
#pragma once
#include "game/ui/BaseDialog.h"

class GetBonusDialog : public BaseDialog<GetBonusDialog> {};
