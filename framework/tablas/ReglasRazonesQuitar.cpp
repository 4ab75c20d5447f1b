/*
 * Checks the code typed for a removal reason and builds the SQL that saves the reason. NumeroRazon
 * belongs before TextoGuardar, which writes idRazon without checking it.
 */
#include "tablas/ReglasRazonesQuitar.h"

#include "clsSQLSyntaxEngine.h"

bool ReglasRazonesQuitar::NumeroRazon(const QString& codigo, qint32& numero) {
  bool ok = false;
  const qint32 n = codigo.trimmed().toInt(&ok);
  // Negative numbers pass, since -1 is a reason in use. Zero is refused; it is also what an
  // unfilled DatosRazonQuitar holds.
  if (!ok || n == 0) return false;
  numero = n;
  return true;
}

QString ReglasRazonesQuitar::TextoNumeroInvalido() {
  return QStringLiteral("El código de la razón debe ser un número entero distinto de cero");
}

QString ReglasRazonesQuitar::TextoGuardar(const clsSQLSyntaxEngine& s, const DatosRazonQuitar& d, bool nuevo) {
  const QString numero = QString::number(d.idRazon);
  // A new reason is stored with Sistema false, while the UPDATE below does not name that column,
  // so editing a reason keeps whatever mark it has.
  if (nuevo)
    return QStringLiteral("INSERT INTO RazonesQuitarRenglonVenta (idRazon, Descripcion, AplicaRenglon, AplicaVenta, "
                          "Sistema) VALUES (") +
           numero + QStringLiteral(", ") + s.Strg(d.Descripcion) + QStringLiteral(", ") + s.Logico(d.AplicaRenglon) +
           QStringLiteral(", ") + s.Logico(d.AplicaVenta) + QStringLiteral(", ") + s.Logico(false) +
           QStringLiteral(")");
  return QStringLiteral("UPDATE RazonesQuitarRenglonVenta SET Descripcion=") + s.Strg(d.Descripcion) +
         QStringLiteral(", AplicaRenglon=") + s.Logico(d.AplicaRenglon) + QStringLiteral(", AplicaVenta=") +
         s.Logico(d.AplicaVenta) + QStringLiteral(" WHERE idRazon = ") + numero;
}
