#pragma once
#include <QtGlobal>

// Record cards are known by number everywhere in the program (the ribbon,
// browse lists, documents, libraries). Valid numbers run from 0 to 97.
namespace NumeroFicha {
constexpr qint32 kPrimera = 0;
constexpr qint32 kUltima = 97;
constexpr bool EsValido(qint32 numero) { return numero >= kPrimera && numero <= kUltima; }
}  // namespace NumeroFicha
