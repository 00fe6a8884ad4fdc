#pragma once

#include "core/Prelude.h"

// TODO(promotion): its node is a button, with a child "AdObj".
class BlockAdWidget : public Script {};
