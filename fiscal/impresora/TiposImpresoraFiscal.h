#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The value types the driver contracts use.
#include "impresora/EncabezadoDocumentoFiscal.h"
#include "impresora/EncabezadoVentaFiscal.h"
#include "impresora/LineaDocumentoFiscal.h"

// Printer families as the workstation's settings store them.
namespace TipoImpresoraFiscal {
inline constexpr qint32 kNinguna = -1;          // every sale goes to the print queue
inline constexpr qint32 kEpson = 0;             // Epson / PnP / Hasar
inline constexpr qint32 kBMC = 1;               // BMC / The Factory HKA
inline constexpr qint32 kNPF542 = 2;
inline constexpr qint32 kBematech = 3;
inline constexpr qint32 kVMAX = 4;
inline constexpr qint32 kFacturaElectronica = 5;  // Mexican electronic invoice
}  // namespace TipoImpresoraFiscal

// The payments of a document: entry i is the printer's payment medium i + 1.
// The sale fills 0 with cash, 4 with cheques, 5 with the other forms and the
// withholdings, 8 with debit cards and 12 with credit cards.
inline constexpr int kMediosDePagoFiscales = 16;
using PagosFiscales = std::array<Monto, kMediosDePagoFiscales>;
