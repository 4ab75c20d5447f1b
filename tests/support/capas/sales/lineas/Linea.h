#pragma once
#include "pos/Caja.h"
