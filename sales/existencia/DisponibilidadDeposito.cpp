/*
 * Finds a warehouse that can supply an item by probing one warehouse at a time with read-only
 * queries. DepositoConExistencia tries the selected entry, then the others, and califica judges
 * each: stock first, and the serial only when one was typed. Nothing is kept between calls, so an
 * answer holds only for the moment it was read.
 */
#include "existencia/DisponibilidadDeposito.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

DisponibilidadDeposito::DisponibilidadDeposito(clsDB& db, ContextoAjusteSistema contexto)
    : db_(db), contexto_(std::move(contexto)) {}

bool DisponibilidadDeposito::TieneExistencia(const QString& idDeposito, const QString& idItem) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idItem FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND idItem = "
                                         "? AND Cantidad > 0"),
                          {contexto_.Inventario, idDeposito, idItem}) &&
         !rs.Eof();
}

bool DisponibilidadDeposito::SerialEnDeposito(const QString& idDeposito, const QString& idItem, const QString& serial) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT ME.Serial FROM MovimientoInventario_Seriales_A ME INNER JOIN "
                                         "MovimientoInventario_A M ON M.idMovimientoInventario = "
                                         "ME.idMovimientoInventario WHERE ME.Serial = ? AND ME.DepositoActual = ? "
                                         "AND ME.idItemCompuesto = ? AND M.Tipo IN (0, 3) AND ME.idCiclo IS NULL "
                                         "AND M.Valido = ") +
                              s.sTrue() + QStringLiteral(" AND M.Anulado <> ") + s.sTrue(),
                          {serial, idDeposito, idItem}) &&
         !rs.Eof();
}

// The serial query runs only after stock was found, so an item without a positive quantity fails
// here even if its serial would match.
bool DisponibilidadDeposito::califica(const QString& idDeposito, const QString& idItem, const QString& serial) {
  if (!TieneExistencia(idDeposito, idItem)) return false;
  return serial.isEmpty() || SerialEnDeposito(idDeposito, idItem, serial);
}

QString DisponibilidadDeposito::DepositoConExistencia(const QStringList& lista, int seleccionado, const QString& texto,
                                                      const QString& idItem, const QString& serial) {
  if (lista.isEmpty()) return QStringLiteral("DEF");
  // The position can be -1 or past the end, and at() must not be called with such an index.
  const bool haySeleccion = seleccionado >= 0 && seleccionado < lista.size();
  if (haySeleccion && califica(lista.at(seleccionado), idItem, serial)) return lista.at(seleccionado);
  // Then the whole list in its order, the first entry included: the
  // selected one was already examined.
  for (int i = 0; i < lista.size(); ++i)
    if (i != seleccionado && califica(lista.at(i), idItem, serial)) return lista.at(i);
  // With A, B, C and B selected, the order tried is B, A, C; texto comes back only after all three
  // failed.
  return texto;
}
