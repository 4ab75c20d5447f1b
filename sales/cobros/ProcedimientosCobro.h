#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "clsSQLSyntaxEngine.h"
#include "lineas/ListaCodigosLinea.h"
#include "venta/PagosVenta.h"

class clsDB;

// Small procedures around the save of documents: the payment form proposed
// for a restaurant ambient, the question after a document is saved, the
// customer's withholding scheme and the company context stamped on new
// document rows.
class ProcedimientosCobro {
 public:
  explicit ProcedimientosCobro(clsDB& db) : db_(db) {}

  // For an ambient of kind 5, the payment form the user picks (cash
  // preselected; the system's forms and "VUE" are not offered); empty for
  // any other ambient, an unknown one or a cancelled list.
  QString FormaDePagoSugeridaAmbiente(const QString& idAmbiente);

  // The customer has a withholding scheme other than the default.
  bool ClienteTieneEsquemaRetencion(const QString& idCliente);

  // Some line is paid with a form that takes a card; false without lines
  // and when the forms cannot be read.
  bool HuboPagoConTarjeta(const PagosVenta* pagos);

  // The kitchen areas a line added by program goes to: the one area given,
  // or none (an empty list, like ListaCodigosLinea{}).
  static ListaCodigosLinea ComanderasDestinoDesdeTexto(const QString& idArea);

  // The question after a document is saved, opened on the option stored
  // as the default (0 when none). `predeterminada` is set when the user made
  // the choice the new default, for the caller to store.
  struct Accion {
    qint32 Opcion = 0;
    bool Cancelado = true;
    bool Predeterminar = false;
  };
  static Accion PreguntarAccionDespuesDeGuardar(qint32 opcionGuardada, bool permitirEspera, bool permitirAbandonar);

  // The company, branch and stock context of a new document row, added to
  // the columns of its insert; an empty one is left to the column's default.
  struct ContextoDocumento {
    QString idCompania;
    QString idSedeCompania;
    QString Inv;
  };
  static void EstamparContextoDocumento(QList<clsSQLSyntaxEngine::ColumnaValor>& columnas, QVariantList& valores,
                                        const ContextoDocumento& contexto);

 private:
  clsDB& db_;
};
