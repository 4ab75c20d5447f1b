#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "DocumentoEntradaSalida.h"
#include "mercancia/EncabezadoMercanciaLeido.h"
#include "mercancia/PermisosMercancia.h"

class QWidget;
class clsDB;
class ServiciosEntradaSalidaInventario;

// Reverses a posted goods entry or exit: its stored lines, read again from
// the ledger with their pattern cells and serials, are posted the other way
// as a new document of the opposite kind, in the same inventory, with the
// stored charges, discount and totals, and the reversed document (and the
// companion of its opposite lines) is marked annulled with the new
// document's id, all in one transaction. Only one station can reverse a
// document: the mark is written while the row still carries the version
// read and is not annulled.
//
// The reversing document never records a purchase, comes from no scanner
// batch and is no import; the window's lines are not touched, so a failed
// reversal leaves the window as it was.
class ReversionMercancia {
 public:
  struct Entorno {
    PermisosMercancia::Verificar Permiso;
    // The posting the reversing document goes to; null: the installed one.
    ServiciosEntradaSalidaInventario* Posteo = nullptr;
    QWidget* Dueno = nullptr;
    static Entorno Actual();
  };

  struct Resultado {
    bool ok = false;
    // Nothing was shown and nothing needs to be: the user said no.
    bool cancelado = false;
    qint32 idReverso = 0;
    QString mensaje;
  };

  explicit ReversionMercancia(clsDB& db, Entorno entorno = Entorno::Actual());

  // The document that reverses document id: the header copied from it with
  // the direction turned, its lines turned the other way. False with the
  // reason when it cannot be reversed (not posted, annulled, from a
  // transfer, archived lines, no right).
  bool Preparar(bool entrada, qint32 id, DocumentoEntradaSalida& reverso, EncabezadoMercanciaLeido& leido,
                QString& error);

  // Checks, then asks `confirmar` (before any transaction; unset: yes),
  // then posts. The success message is for the caller to show after it.
  Resultado Reversar(bool entrada, qint32 id, const std::function<bool(const QString& pregunta)>& confirmar = {});

  static QString Pregunta();
  static QString MensajeExito();

 private:
  bool leerRenglones(bool entrada, qint32 id, bool invertir, QList<RenglonEntradaSalida>& renglones, QString& error);

  clsDB& db_;
  Entorno entorno_;
};
