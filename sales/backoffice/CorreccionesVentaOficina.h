#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "backoffice/CorreccionVentaGuardada.h"

class clsDB;

// The corrections the office sales windows make on a stored sale, each
// through the one rule of CorreccionVentaGuardada (its right first, then
// one transaction: the stamp, the change, the event; the caller's copy
// after the commit). The rights come from the existing permission tree:
//  - the customer branch, the customer and the notes of a stored sale:
//    290, the right to change a stored sale's header (the document's
//    PermitirCambiarBorrador);
//  - the category: 335;
//  - the numbers of an issued document: 26174, the right of the window of
//    documents by totals, where such numbers are typed;
//  - removing an issued document and its number: the user DEF only.
class CorreccionesVentaOficina {
 public:
  using Resultado = CorreccionVentaGuardada::Resultado;
  static constexpr qint32 kPermisoCorregirEncabezado = 290;
  static constexpr qint32 kPermisoCategoria = 335;
  static constexpr qint32 kPermisoNumerosDocumento = 26174;

  // Asks right `permiso` for the session user (may prompt a supervisor);
  // true when granted, with who authorised it.
  using VerificarPermiso = std::function<bool(qint32 permiso, QString& autorizadoPor)>;

  CorreccionesVentaOficina(clsDB& db, VerificarPermiso verificar, QString usuario)
      : db_(db), verificar_(std::move(verificar)), usuario_(std::move(usuario)) {}

  // The sale's customer branch, one of its customer's branches
  // (ClientesSedes) at the time of the change.
  Resultado CambiarSede(qint32 idVenta, qint64 sello, const QString& anterior, const QString& nueva, qint64& selloNuevo,
                        const std::function<void()>& alConfirmar = {});
  // The sale's customer. A sale with an issued invoice, debit or credit
  // note, or with a receivable, keeps its customer unless conDocumentos.
  Resultado CambiarCliente(qint32 idVenta, qint64 sello, const QString& anterior, const QString& nuevo,
                           bool conDocumentos, qint64& selloNuevo, const std::function<void()>& alConfirmar = {});
  // The note as typed becomes its trimmed first 255 characters; an empty
  // note is stored as NULL. notaGuardada receives what was stored.
  Resultado CambiarNotas(qint32 idVenta, qint64 sello, const QString& anterior, const QString& tecleada,
                         qint64& selloNuevo, QString& notaGuardada, const std::function<void()>& alConfirmar = {});
  // The sale's category (a picked one: a cancelled pick is no change and
  // never reaches here).
  Resultado CambiarCategoria(qint32 idVenta, qint64 sello, const QString& anterior, const QString& nueva,
                             qint64& selloNuevo, const std::function<void()>& alConfirmar = {});

  // The numbers of the sale's issued document of kind `tipo`. numero is a
  // whole number above 0; a control number of 0 leaves the row's control
  // number and prefix as they were; an empty prefix is stored as NULL.
  struct Numeros {
    qint64 numero = 0;
    QString prefijoControl;
    qint64 numeroControl = 0;
    // From the header boxes of a document: each number a whole number
    // (0 when empty or not one, leading zeros dropped), the control
    // prefix followed by "-" (empty when its box is empty).
    static Numeros DesdeCajas(const QString& documento, const QString& prefijoControl, const QString& control);
  };
  Resultado CorregirNumerosDocumento(qint32 idVenta, qint64 sello, qint32 tipo, const Numeros& anteriores,
                                     const Numeros& nuevos, qint64& selloNuevo,
                                     const std::function<void()>& alConfirmar = {});

  // Removes the sale's issued documents of kind `tipo` with their numbers,
  // emptying the account movements' links to them. numeroMostrado is the
  // number as the window showed it, for the event.
  Resultado EliminarDocumentoYCorrelativo(qint32 idVenta, qint64 sello, qint32 tipo, const QString& numeroMostrado,
                                          qint64& selloNuevo, const std::function<void()>& alConfirmar = {});

  // Why the last correction was not kept (empty for SinCambio/SinPermiso).
  const QString& Motivo() const { return motivo_; }

  static constexpr qint32 kLargoNotas = 255;
  static QString NotaNormalizada(const QString& tecleada);

 private:
  Resultado Aplicar(CorreccionVentaGuardada::Permiso permiso, const CorreccionVentaGuardada::Cambio& c,
                    qint64& selloNuevo, const std::function<void()>& alConfirmar);
  CorreccionVentaGuardada::Permiso Derecho(qint32 permiso);

  clsDB& db_;
  VerificarPermiso verificar_;
  QString usuario_;
  QString motivo_;
};
