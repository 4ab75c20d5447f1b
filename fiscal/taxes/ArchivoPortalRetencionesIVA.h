#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "taxes/QuincenaRetencion.h"

class clsDB;

// The text file of a fortnight's VAT withholdings that the tax portal
// takes: one line per purchase tax row with an amount withheld, sixteen
// fields separated by tabs, every line ended by CR LF, in Windows-1252 and
// without a byte-order mark.
class ArchivoPortalRetencionesIVA {
 public:
  struct Resultado {
    bool escrito = false;
    QString ruta;
    qint32 lineas = 0;
    Monto totalRedondeado;  // the amounts withheld as written
    Monto totalGuardado;    // the amounts withheld as stored
    QString error;          // why nothing was written
  };

  // "03" for a credit note (6), "01" for every other type.
  static QString TipoDocumentoPortal(qint32 tipoDocumento);
  // Retenciones_<company>_<AAAAMM>_<half>.txt; the company code loses every
  // character a file name cannot hold, so the file stays in its folder.
  static QString NombreArchivo(const QString& idCompania, const QuincenaRetencion& q);
  // Rounded to the currency's decimals, then written with a point and two
  // decimals, no grouping ("1234.50").
  static QString FormatoMonto(const Monto& m, qint32 decimales);

  // The lines of the rows of the voucher query (the numbered vouchers of
  // the fortnight, in their order); false when the query failed.
  static bool Construir(clsDB& db, const QString& consulta, qint32 decimales, QByteArray& texto, Resultado& r);
  // Builds and writes the file at ruta, replacing an older one only once the
  // new one is complete.
  static Resultado Generar(clsDB& db, const QString& consulta, qint32 decimales, const QString& ruta);
};
