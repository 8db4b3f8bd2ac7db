#pragma once

// What the rest of the program may use of the amount-in-words component and its wording.
#include "english_text.h"
#include "label.h"
#include "n2w_money.h"
#include "thai_text.h"
