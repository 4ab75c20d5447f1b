#pragma once
#include <QString>
#include <QtGlobal>

// The workstation's settings of the BMC / HKA driver, read once when a
// driver is made (sections "IFBMC" and "Impresora Fiscal").
struct AjustesBMC {
  static constexpr qint32 kClaveCajeroPredeterminada = 5813;

  qint32 LineasRenglon = 6;         // extra text lines under a sale line (0: none)
  QString ClaveCajero = QStringLiteral("05813");  // as sent; empty: no identification
  qint32 Modelo = 0;                // 4 or 5: extended information layout
  QString Pais = QStringLiteral("ve");  // "ve" or "pa"
  bool ImprimirCodigoItem = false;
  bool ForzarNoACK = false;
  qint32 NoIncluido = 0;            // 0 as reported, 1 all not included, 2 all included
  qint32 PunteroTotal = 0;          // line of the document status with the total; 0: by maker
  qint32 Copias = 0;
  bool ReconoceDatosCliente = false;
  qint32 ColumnasDisplay = 20;

  // A number from 0 to 99998, zero-padded to five digits; any other: empty.
  static QString ClaveDesdeNumero(qint64 numero);
  // The stored settings; defaults where none are stored, or outside a
  // running program.
  static AjustesBMC Leer();
};
