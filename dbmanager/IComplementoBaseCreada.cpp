/*
 * Defines the destructor outside the class, giving its virtual table a home.
 */
#include "IComplementoBaseCreada.h"

IComplementoBaseCreada::~IComplementoBaseCreada() = default;
