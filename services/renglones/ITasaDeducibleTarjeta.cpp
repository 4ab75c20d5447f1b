/*
 * Answers that no deductible rate is known unless an implementation overrides it.
 */
#include "renglones/ITasaDeducibleTarjeta.h"

std::optional<TasaImpuesto> ITasaDeducibleTarjeta::TasaDeducible(const QString&, clsDB&) { return std::nullopt; }
