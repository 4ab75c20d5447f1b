#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>

// The report library's parameter dialogs (clsZelIntervalos), which return an
// SQL condition and a readable description of what was chosen. The report
// library installs its FabricaIntervalos; until then the dialogs say they
// are not available and nothing is chosen. A member whose dialog is not
// built yet declines (false, nothing written) and logs that it did.
class IIntervalos {
 public:
  // The columns the services filter composes its condition on (defaults as
  // the services reports use them).
  struct CamposServicios {
    QString CampoServicio = QStringLiteral("D.idItem");
    QString CampoPersonal = QStringLiteral("P.idPersonal");
    QString CampoRol = QStringLiteral("P.idRol");
    QString CampoIDServicioDetalleSub;
    bool FiltroFechaCampoCuotas = false;
    QString CampoCuotaIdVenta = QStringLiteral("OC.idVenta");
    QString CampoCuotaIdMovimientoCuenta = QStringLiteral("OC.idMovimientoCuenta");
    QString CampoOSDPUIdPagoComision = QStringLiteral("P.idPagoComision");
    QString Preset;
    QString CampoFechaOrden = QStringLiteral("O.FechaCreacion");
    QString CampoFechaCuotaVenta = QStringLiteral("V2.FechaValidacion");
    QString CampoFechaCuotaRecibo = QStringLiteral("MC.Fecha");
  };

  virtual ~IIntervalos();

  // Express mode: members that honour it show no window and answer their
  // dialog's defaults; the others decline.
  virtual void ModoReporteExpreso(bool valor) { expreso_ = valor; }
  virtual bool ModoReporteExpreso() const { return expreso_; }

  // The customers filter over the customers table aliased Tabla (balances
  // under "S"): Checks always comes back with two elements (show address,
  // order index).
  virtual bool form_qryCliente(const QString& Tabla, QString& Condicion, QString& Descriptor, QList<qint16>& Checks);

  // The date-interval dialog over column Campo: true when the user accepted,
  // with the period's condition on the column in Condicion, its description
  // in Descriptor and its dates in rFInicio and rFFin; false when declined.
  // TextoCancelar captions the cancel button when not empty; PosicionLista
  // is the preset period offered first; ModoMensual asks one month instead.
  virtual bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor,
                                 const QString& TextoCancelar, int PosicionLista, const QString& TituloVentana,
                                 QDateTime& rFInicio, QDateTime& rFFin, bool ModoMensual,
                                 bool ModoMensualMesAnterior) = 0;

  // The items and warehouses filter: true when accepted (or in express
  // mode, with the defaults), with whether nothing restricts, the readable
  // restrictions, the nine list values and the four boxes; EsGrupo tells
  // whether the warehouse chosen is a group. HabilitarListas (9) and
  // HabilitarChk (4) enable the lists and boxes, ValoresChk sets the boxes
  // first. SoloPreparar only gives the arrays their shape (all enabled,
  // values empty, boxes ticked) and opens nothing.
  virtual bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                            QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk,
                            bool SoloPreparar = false, bool IncluirGruposDepositos = false, bool* EsGrupo = nullptr);

  // The sales listing options.
  virtual bool fQryListadoVentas(qint32& Agrupar, qint32& Ordenar, bool& Categoria, bool& SoloResumen,
                                 bool BloquearAgrupar, bool BloquearResumen, bool BloquearAgruparCategoria,
                                 QString& Ambiente);

  // The item restriction matching the list values of formQryItems, as a
  // subquery to put after "IN"; empty when nothing restricts.
  virtual QString CadenaRestriccionItems(bool ReporteLibre, const QVariantList& ValListas);

  // The services filter of a report period; when accepted
  // campos.FiltroFechaCampoCuotas tells whether the period applies to the
  // sale or receipt dates of the instalments.
  virtual bool FormQueryServicios(QString& Descriptor, QString& CadenaSQL, const QDateTime& FechaDesde,
                                  const QDateTime& FechaHasta, CamposServicios& campos);

 private:
  bool expreso_ = false;
};
