/*
 * Adapts the line serial collection to the calls a sale makes, passing edits on to the base class
 * and adding the renumbering that follows a removed line. It also looks up a serial's category in
 * InfoSeriales through the collection's own database.
 */
#include "seriales/ColeccionSerialesVenta.h"

#include <QList>
#include <QVariant>

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"

ColeccionSerialesVenta::ColeccionSerialesVenta() = default;

ColeccionSerialesVenta::ColeccionSerialesVenta(std::unique_ptr<IVentanaSeriales> ventana)
    : clsRenglonSeriales(std::move(ventana)) {}

ColeccionSerialesVenta::~ColeccionSerialesVenta() = default;

bool ColeccionSerialesVenta::EditarRenglon(qint32 renglon, qint32 cantidad, const QString& deposito,
                                           bool quitarNumeroMI) {
  // The empty texts stand for no serial and no component. The result is true whatever the base
  // class did, so it does not tell whether the line exists.
  clsRenglonSeriales::EditarRenglon(renglon, cantidad, deposito, QString(), quitarNumeroMI, QString());
  return true;
}

bool ColeccionSerialesVenta::EditarRenglonSerial(qint32 renglon, qint32 cantidad, const QString& deposito,
                                                 const QString& serial, bool quitarNumeroMI,
                                                 const QString& idItemComponente) {
  clsRenglonSeriales::EditarRenglon(renglon, cantidad, deposito, serial, quitarNumeroMI, idItemComponente);
  return true;
}

void ColeccionSerialesVenta::QuitarRenglon(qint32 renglon) {
  clsRenglonSeriales::QuitarRenglon(renglon);
  // In increasing order each number one less is already free.
  QList<qint32> siguientes;
  for (const typeRenglonSeriales& r : Renglones())
    if (r.Renglon > renglon && !siguientes.contains(r.Renglon)) siguientes << r.Renglon;
  std::sort(siguientes.begin(), siguientes.end());
  for (qint32 n : siguientes) CambiarRenglonItem(n, n - 1);
}

QString ColeccionSerialesVenta::CategoriaSerial(const QString& serial) const {
  clsDB* db = ClaseDB();
  if (!db || serial.isEmpty()) return {};
  // A serial is found by its number, else by its hexadecimal form.
  for (const char* columna : {"Serial", "Hex"}) {
    // Hex is tried only when no row matches by Serial; a failed query ends the search with an
    // empty text. V03 counts as the category only where its caption T03 says so.
    clsRecordset rs;
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT V03 FROM InfoSeriales WHERE ") + QLatin1String(columna) +
                              QStringLiteral(" = ? AND T03 = ?"),
                          {db->Sintaxis().ValorStrg(serial, false), QStringLiteral("Categoria")},
                          {.avisarError = false}))
      return {};
    if (!rs.Eof()) return rs.Texto(QStringLiteral("V03"));
  }
  return {};
}
