#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "cambios/CambiosGarantia.h"

class QWidget;

// What the warranty exchange window takes from the rest of the program.
// The running program fills it from its services (DeLaAplicacion); tests
// build their own. The serial look-ups answer for the window's inventory.
struct EntornoCambioGarantia {
  // The document's connection, session, rights and goods posting.
  CambiosGarantia::Entorno documento;
  QString tituloPrograma = QStringLiteral("Velmora");
  // The program's date mask, for the date of a stored exchange.
  QString mascaraFecha = QStringLiteral("dd-mmm-yy");

  // The items that carry a serial (by the serial, its hexadecimal form or
  // its first alternate), the user choosing among several: true with the
  // item and the serial as stored when it came to exactly one.
  std::function<bool(QWidget* dueno, const QString& serial, QString& idItem, QString& serialGuardado)>
      buscarItemPorSerial;
  // The serial is in stock for the item: true with its warehouse; false
  // with the check's code.
  std::function<bool(const QString& serial, const QString& idItem, QString& deposito, qint32& codigo)>
      verificarDisponible;
  // The serial may come in for the item (not carried by another item, not
  // in stock); false with the check's code.
  std::function<bool(const QString& serial, const QString& idItem, qint32& codigo)> verificarEntrada;
  // The serial rule of the item's department.
  std::function<qint32(const QString& idItem)> reglaDepartamento;
  // The text of a check's code.
  std::function<QString(qint32 codigo)> textoEstado;
  // The inventory's warehouses open for entries (of the user's own when he
  // has any).
  std::function<QStringList()> depositos;
  // The stored exchange the user picks from the review list (its query
  // given); 0 for none.
  std::function<qint32(QWidget* dueno, const QString& consulta)> elegirCambio;
  // Opens the supplier card on a code.
  std::function<void(QWidget* dueno, const QString& idProveedor)> abrirProveedor;
  // Opens a posted goods document read-only: the exit (card 29) or the
  // entry (card 19).
  std::function<void(QWidget* dueno, bool salida, qint32 numero)> abrirDocumento;

  static EntornoCambioGarantia DeLaAplicacion();
};
