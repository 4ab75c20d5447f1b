#include "IIntervalos.h"

IIntervalos::~IIntervalos() = default;
