#pragma once
#include "lineas/Linea.h"
