/*
 * Builds the print position, width and font of one cheque field from a built-in table, then lays
 * the bank's database row over it. Both queries are asked not to warn on error, so a failed read
 * ends in the built-in values just as a missing row does.
 */
#include "DisposicionCheque.h"

#include "ChequesPredeterminados.h"
#include "clsDB.h"
#include "clsRecordset.h"

DisposicionCheque::Campo DisposicionCheque::Predeterminado(int idCampo) {
  Campo c;
  // The index goes straight into kCamposCheque, so this check has to come first. An index of -1 or
  // kCampos returns a field with no name, zero position and width, and 10 points.
  if (idCampo < 0 || idCampo >= kCampos) return c;
  const auto& d = ChequesPredeterminados::kCamposCheque[idCampo];
  c.nombre = QString::fromLatin1(d.nombre);
  c.x = d.x;
  c.y = d.y;
  c.ancho = d.ancho;
  c.fuente = QStringLiteral("Arial");
  c.puntos = ChequesPredeterminados::kPuntos;
  return c;
}

DisposicionCheque::Campo DisposicionCheque::Leer(clsDB* db, const QString& banco, int idCampo) {
  Campo c = Predeterminado(idCampo);
  const QString codigo = banco.trimmed();
  if (!db || codigo.isEmpty()) return c;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs,
                        QStringLiteral("SELECT X, Y, Ancho, NombreFuente, TamanoFuente FROM FormatosCheques WHERE "
                                       "idBanco = ? AND idCampo = ?"),
                        {codigo, idCampo}, {.avisarError = false}) ||
      rs.Eof())
    return c;
  // From here the row wins outright: an X, Y or Ancho of 0 replaces the built-in value, while the
  // font name and size are tested before they are taken.
  c.x = rs.Entero(QStringLiteral("X"));
  c.y = rs.Entero(QStringLiteral("Y"));
  c.ancho = rs.Entero(QStringLiteral("Ancho"));
  const QString fuente = rs.Texto(QStringLiteral("NombreFuente")).trimmed();
  if (!fuente.isEmpty()) c.fuente = fuente;
  // A size no font can have keeps the built-in one.
  const double puntos = rs.Doble(QStringLiteral("TamanoFuente"));
  // The upper limit is included: 1000 is taken, while 0, -8 and 1200 leave the size as it was.
  if (puntos > 0 && puntos <= 1000) c.puntos = puntos;
  return c;
}

QString DisposicionCheque::Ciudad(clsDB* db) {
  if (!db) return CiudadPredeterminada();
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT ValorTexto FROM Valores WHERE idVariable = ?"),
                        {QString::fromLatin1(kVariableCiudad)}, {.avisarError = false}) ||
      rs.Eof())
    return CiudadPredeterminada();
  const QString ciudad = rs.Texto(QStringLiteral("ValorTexto")).trimmed();
  return ciudad.isEmpty() ? CiudadPredeterminada() : ciudad;
}
