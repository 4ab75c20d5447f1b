#include "IManejadorRespaldo.h"

IManejadorRespaldo::~IManejadorRespaldo() = default;
