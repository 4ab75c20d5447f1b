#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <QDate>

#include "preguntas/PeticionMonto.h"
#include "compuestos/OpcionGrupo.h"
#include "compuestos/SeleccionMultiple.h"
#include "numeros/Monto.h"
#include "precios/DescuentoPedido.h"
#include "precios/PeticionDescuentoRenglon.h"

// The dialogs of composing and validating a sale (choices, reasons, data
// entry), apart from plain messages and questions, which go through the
// message service. The floor's windows install them; without them every dialog
// answers as cancelled, so unattended runs never block.
class IDialogosVenta {
 public:
  virtual ~IDialogosVenta() = default;

  // ---- prices, currencies and discounts
  // The global discount: a percentage (with decimals, as a shop gives
  // 7,5 %), shown with `valor`, which receives the one accepted.
  virtual bool PedirDescuentoGlobal(Monto& valor) { return false; }
  // An amount of a line or of the whole sale (an exchange factor, a unit
  // cost), shown with `valor`, which receives the one accepted.
  virtual bool PedirMontoVenta(const QString& texto, Monto& valor) { return false; }
  // The discount of one line, as an amount, a percentage or a final price.
  virtual bool PedirDescuentoRenglon(const PeticionDescuentoRenglon& peticion, DescuentoPedido& respuesta) {
    return false;
  }
  // The system beep of a command with nothing to act on.
  virtual void AvisoSonoro() {}

  // ---- composite options, variants and kitchen areas

  // Composite options: the one alternative of group `grupo` a composite
  // line takes, from `alternativas` (two or more; a choice is required).
  // True with the chosen item in idItem.
  virtual bool ElegirOpcionCompuesto(const QString& grupo, const QList<OpcionGrupo>& alternativas,
                                     QString& idItem) {
    (void)grupo, (void)alternativas, (void)idItem;
    return false;
  }
  // The units of a group shared out among its alternatives: the rows of
  // `seleccion` come in with every count 0; true when the user accepted a
  // complete selection, with the counts set.
  virtual bool ElegirOpcionesMultiplesCompuesto(SeleccionMultiple& seleccion) {
    (void)seleccion;
    return false;
  }

  // ---- adding, editing and removing lines
  // The reason (and a comment) for removing a line (paraRenglon) or a whole
  // sale; false when the user cancelled.
  virtual bool PedirRazonQuitar(qint32& /*idRazon*/, QString& /*comentarios*/, bool /*paraRenglon*/) { return false; }
  // The line category of a new line of the item (in: the current one, out:
  // the chosen one), among those of the point of sale or of office sales;
  // false when nothing was chosen.
  virtual bool SeleccionarCategoriaRenglon(const QString& /*idItem*/, QString& /*categoria*/, bool /*esPOS*/) {
    return false;
  }

  // ---- layaways, serials and returns

  // ---- stock

  // ---- services, service orders, departments and restaurant lines
  // The open account of ambient `ambiente` a line of account `origen` moves
  // to ("Seleccione la cuenta destino"; `origen` itself is not offered); the
  // key of the chosen account.
  virtual bool SeleccionarCuentaDestino(const QString& ambiente, qint32 origen, QString& clave) {
    (void)ambiente;
    (void)origen;
    (void)clave;
    return false;
  }
  // The principal-variant picker of ambient `ambiente`.
  enum class EleccionVariante { NoPreparado, SinOpciones, Aceptado, Cancelado };
  virtual EleccionVariante SeleccionarVariantePrincipal(const QString& ambiente, QStringList& elegidas) {
    (void)ambiente;
    (void)elegidas;
    return EleccionVariante::NoPreparado;
  }

  // ---- controller: validation, annulment, withholdings

  // The salesperson of a sale, picked among the rows of sqlVendedores (key
  // idPersonal), "DEF" offered first. False when nothing was picked.
  virtual bool PedirVendedor(const QString& /*sqlVendedores*/, QString& /*idVendedor*/) { return false; }

  // ---- prompts shared by the document windows
  // The amount window: the request's in-part is shown, its out-part filled
  // when the user accepts. False when cancelled (nothing else changes).
  virtual bool PedirMontoDocumento(PeticionMonto& /*peticion*/) { return false; }
  // The date window, showing `fecha`, which receives the chosen date.
  virtual bool PedirFechaDocumento(QDate& /*fecha*/, const QString& /*prompt*/, bool /*forzarTouch*/) { return false; }
};
