#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "stock/typeDatosImportacion.h"

class clsRenglonESInventario;
struct DocumentoEntradaSalida;

// What the import-cost window gave back: accepted or not, the edited
// settlement and settlement number, and whether the supplier's and the
// customs agent's invoices are to be posted as purchases (with the agent's
// invoice number, control number and date).
struct RespuestaCostosImportacion {
  bool Aceptado = false;
  typeDatosImportacion Datos;
  QString NumeroPlanilla;
  bool GeneraCompraProveedor = false;
  bool GeneraCompraAduana = false;
  QString FacturaAgente;
  QString ControlAgente;
  QDateTime FechaFacturaAgente;
};

// The import step of saving a goods entry, run before the posting's
// transaction: in import mode it checks that every line is of one tax
// class, offers the document's import costs (summed from the lines) to the
// import-cost window and, once accepted, spreads them over the lines. It
// asks everything before BEGIN and writes nothing to the database.
class PasoImportacion {
 public:
  // Shows the import-cost window with the settlement proposed and the
  // lines' tax class.
  using PedirCostos = std::function<RespuestaCostosImportacion(const typeDatosImportacion& propuesta, qint32 clase)>;

  struct Resultado {
    // The save may go on.
    bool Continuar = false;
    // The settlement for the posting: empty in national mode and when the
    // step stopped.
    typeDatosImportacion Datos;
    bool GeneraCompraProveedor = false;
    bool GeneraCompraAduana = false;
    // Empty unless the agent's invoice is to be posted.
    QString FacturaAgente;
    QString ControlAgente;
    QDateTime FechaFacturaAgente;
    // The settlement number the window accepted (the one typed otherwise).
    QString NumeroPlanilla;
    // Why the step stopped when it was not the user's choice (shown).
    QString Error;
  };

  // National mode: goes on with nothing to do. Import mode: lines of more
  // than one tax class or exempt flag stop with the warning naming the
  // first one in conflict; a window closed without accepting stops without
  // a word, lines unchanged; accepted, the settlement is spread over the
  // lines. Distributing figures out of range stops with the message shown,
  // lines unchanged.
  static Resultado ValidarImportacion(clsRenglonESInventario& c, bool modoImportado, const QString& planilla,
                                      const PedirCostos& pedir);

  // The posting header of an import entry: the settlement's totals as the
  // document's import record (currency and conversion factor included,
  // marked imported), and the ordinary entry kind 0 when the supplier's
  // invoice is to be posted as a purchase. National mode leaves it as it is.
  static void CompletarEncabezado(const Resultado& r, bool modoImportado, DocumentoEntradaSalida& d);
};
