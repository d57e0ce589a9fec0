// AdDialog.h -- the advertisement animation dialog: registered with the others, though no flow of the game shows it.
#pragma once
#include "game/ui/BaseDialog.h"

class AdDialog : public BaseDialog<AdDialog> {};
