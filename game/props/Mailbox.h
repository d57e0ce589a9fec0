// Mailbox.h -- a mailbox: loose from the start, cleaned away 5 s after it rests.
#pragma once
#include "game/props/BaseImpactItem.h"

class Mailbox : public ImpactItemOf<false, 0.0f, 0.2f, 30.0f, 5.0f> {};
