#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <any>

class clsDB;

// The posting engine's registration of a sale's issued document, numbered
// from the kind's numbering master of the current company and branch, as
// the fiscal number assignment needs it. The sales documents install the
// real one; until then the registration says it is not available here.
//
// Two steps, so that no question waits inside a transaction: Preparar asks
// whatever the numbering master needs (the series, a number typed by hand)
// and keeps it in the request; Registrar writes the row inside the
// caller's transaction and never asks.
class IRegistroDocumentoAsignado {
 public:
  struct Solicitud {
    qint32 idVenta = 0;
    // 0 invoice, 6 credit note.
    qint32 Tipo = 0;
    // The document is dated so.
    QDateTime Fecha;
    // What the preparation settled, for the registration.
    std::any Preparacion;
  };

  virtual ~IRegistroDocumentoAsignado() = default;
  // Before the transaction. False with the reason, or with an empty one
  // when the user cancelled a question.
  virtual bool Preparar(Solicitud& solicitud, QString& motivo);
  // Inside the caller's transaction on db; the printer data is the
  // caller's. False with the reason.
  virtual bool Registrar(clsDB& db, const Solicitud& solicitud, QString& motivo);
};
