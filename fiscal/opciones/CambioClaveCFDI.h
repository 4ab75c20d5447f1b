#pragma once
#include <QString>

// The two password boxes of the electronic-invoice key file. The stored
// password changes only when both boxes hold the same non-empty text; two
// empty boxes leave it as it is, anything else is a typing mistake.
enum class CambioClaveCFDI { SinCambio, Cambiar, NoCoinciden };

CambioClaveCFDI DecidirCambioClaveCFDI(const QString& clave, const QString& repetida);
