#pragma once
#include <QString>
#include <QtGlobal>

#include "mercancia/PermisosMercancia.h"

class clsDB;

// Corrects the document, control and order numbers of a saved goods
// document and, in the same transaction, of the purchases that point to it
// (ComprasInventario, or the purchase's idEntrada / idSalida). The ledger
// rows and the link table are not touched.
class CorreccionNumerosMercancia {
 public:
  struct Numeros {
    QString Documento;
    QString NumeroControl;
    QString NumeroPedido;
  };

  explicit CorreccionNumerosMercancia(clsDB& db,
                                      PermisosMercancia::Verificar permiso = PermisosMercancia::DelUsuarioActual())
      : db_(db), permiso_(std::move(permiso)) {}

  // A number field's text as it is stored: trimmed, upper case.
  static QString Normalizar(const QString& texto);
  static Numeros Normalizar(const Numeros& n);

  // Stores the numbers, normalised, on document id of that direction while
  // it still carries the row version read (rwvsLeido), is not annulled and
  // does not come from a transfer, and the user holds the annul right of
  // its direction. False with the reason when nothing was changed; the
  // reason starts with "Conflicto de concurrencia" when another station
  // changed the document or its purchase meanwhile.
  bool Corregir(bool entrada, qint32 id, qint32 rwvsLeido, const Numeros& numeros, QString& error);

  // The purchases corrected by the last successful call.
  qint32 ComprasCorregidas() const { return compras_; }

 private:
  clsDB& db_;
  PermisosMercancia::Verificar permiso_;
  qint32 compras_ = 0;
};
