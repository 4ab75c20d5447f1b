#pragma once
// the name of another floor's folder, not this floor's header
#include "pos/Otro.h"
